#include "FontConfigLoad.h"

#include "Fonts.h"

#include <fontconfig/fontconfig.h>

// The stand-ins for the designed faces are found here too: the display connection takes
// longer than the configuration, and the first text then finds them.
FontConfigLoad::FontConfigLoad()
    : loading_([] {
          FcInit();
          fonts::lookUpDesignedFaces();
      }) {}

FontConfigLoad::~FontConfigLoad() {
    wait();
}

void FontConfigLoad::wait() {
    // Two threads loading at once would each read the whole configuration.
    if (loading_.joinable()) {
        loading_.join();
    }
}
