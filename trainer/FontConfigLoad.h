#pragma once

#include <thread>

// Reads the font configuration (fontconfig's many XML files, a third of a start-up's work)
// on a thread of its own while the application connects to the display. Call wait() before
// anything measures or draws text; the first text then finds the configuration loaded, and
// the installed faces that stand in for the designed ones already found.
class FontConfigLoad {
  public:
    FontConfigLoad();
    ~FontConfigLoad();
    FontConfigLoad(const FontConfigLoad&) = delete;
    FontConfigLoad& operator=(const FontConfigLoad&) = delete;

    // Until the configuration is loaded. The application must exist by then: its font
    // database is then filled on another thread while the caller goes on, and text asked
    // for meanwhile waits for the filling under the database's own lock.
    void wait();

    // Until both threads have ended; the application must outlive the filling.
    void finish();

  private:
    std::jthread loading_;
    std::jthread filling_;
};
