#include "FontConfigLoad.h"

#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

// The stand-ins for the designed faces are found here too: the display connection takes
// longer than the configuration, and the first text then finds them.
FontConfigLoad::FontConfigLoad() {
    std::promise<void> loaded;
    loaded_ = loaded.get_future();
    loading_ = std::thread([loaded = std::move(loaded),
                            application = applicationMade_.get_future()]() mutable {
        FcInit();
        fonts::lookUpDesignedFaces();
        loaded.set_value();
        // The database lists every installed face; the main window's first label would
        // otherwise fill it while it builds the window.
        if (application.get()) {
            QFontDatabase::families();
        }
    });
}

FontConfigLoad::~FontConfigLoad() {
    try {
        applicationMade_.set_value(false);
    } catch (const std::future_error&) {
        // Told already.
    }
    finish();
}

void FontConfigLoad::applicationMade() {
    applicationMade_.set_value(true);
}

void FontConfigLoad::wait() {
    // Two threads loading at once would each read the whole configuration.
    loaded_.wait();
}

void FontConfigLoad::finish() {
    if (loading_.joinable()) {
        loading_.join();
    }
}
