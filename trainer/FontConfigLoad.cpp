#include "FontConfigLoad.h"

#include "Fonts.h"
#include "HelperThread.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

// The stand-ins for the designed faces are found here too: the display connection takes
// longer than the configuration, and the first text then finds them.
FontConfigLoad::FontConfigLoad()
    : loading_(startHelperThread([] {
          FcInit();
          fonts::lookUpDesignedFaces();
      })) {}

FontConfigLoad::~FontConfigLoad() {
    finish();
}

void FontConfigLoad::wait() {
    if (!loading_.joinable()) {
        return;
    }
    // Two threads loading at once would each read the whole configuration.
    loading_.join();
    // The database lists every installed face; the main window's first label would
    // otherwise fill it while it builds the window.
    filling_ = startHelperThread([] { QFontDatabase::families(); });
}

void FontConfigLoad::finish() {
    for (std::jthread* thread : {&loading_, &filling_}) {
        if (thread->joinable()) {
            thread->join();
        }
    }
}
