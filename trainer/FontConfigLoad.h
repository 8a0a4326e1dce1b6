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

    void wait();

  private:
    std::thread loading_;
};
