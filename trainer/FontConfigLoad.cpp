#include "FontConfigLoad.h"

#include "AnotherCore.h"
#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>
#include <sys/resource.h>
#include <unistd.h>

// The stand-ins for the designed faces are found here too: the display connection takes
// longer than the configuration, and the first text then finds them.
FontConfigLoad::FontConfigLoad()
    : loading_(startOnAnotherCore([] {
          // The application's own start on the main thread is what the window waits for;
          // where the two share a core, this thread takes what the main thread leaves.
          setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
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
    filling_ = startOnAnotherCore([] { QFontDatabase::families(); });
}

void FontConfigLoad::finish() {
    for (std::jthread* thread : {&loading_, &filling_}) {
        if (thread->joinable()) {
            thread->join();
        }
    }
}
