#include "FontConfigLoad.h"

#include <fontconfig/fontconfig.h>

FontConfigLoad::FontConfigLoad() : loading_([] { FcInit(); }) {}

FontConfigLoad::~FontConfigLoad() {
    wait();
}

void FontConfigLoad::wait() {
    // Two threads loading at once would each read the whole configuration.
    if (loading_.joinable()) {
        loading_.join();
    }
}
