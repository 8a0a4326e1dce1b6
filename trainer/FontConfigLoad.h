#pragma once

#include <future>
#include <thread>

// Reads the font configuration (fontconfig's many XML files, a third of a start-up's work)
// on a thread of its own while the application connects to the display, then fills the
// application's font database there once the application exists. Call wait() before
// anything measures or draws text; the first text then finds the configuration loaded, and
// the installed faces that stand in for the designed ones already found.
class FontConfigLoad {
  public:
    FontConfigLoad();
    ~FontConfigLoad();
    FontConfigLoad(const FontConfigLoad&) = delete;
    FontConfigLoad& operator=(const FontConfigLoad&) = delete;

    // The application exists: its font database may be filled. Text asked for meanwhile
    // waits for the filling under the database's own lock.
    void applicationMade();

    // Until the configuration is loaded.
    void wait();

    // Until the thread has ended; the application must outlive the filling.
    void finish();

  private:
    std::promise<bool> applicationMade_;
    std::future<void> loaded_;
    std::thread loading_;
};
