// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "first_show.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace frames {

namespace {

class FirstShow final : public QObject {
  public:
    FirstShow(QWidget& window, std::function<void()> step)
        : QObject(&window), window_(window), step_(std::move(step)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show) {
            window_.removeEventFilter(this);
            // Queued: the window is shown, and its first drawing waits for the display, which
            // answers after this round of the loop.
            QTimer::singleShot(0, &window_, std::move(step_));
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& window_;
    std::function<void()> step_;
};

}  // namespace

void runOnFirstShow(QWidget& window, std::function<void()> step) {
    new FirstShow(window, std::move(step));
}

}  // namespace frames
