// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixed_windows.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace frames {

namespace {

constexpr Qt::WindowStates kScreenSized = Qt::WindowMaximized | Qt::WindowFullScreen;
constexpr char kWatched[] = "kubosFixedWindowWatched";
constexpr int kAnswerWaitMs = 2000;

bool fixedSize(const QWidget& widget) {
    return widget.minimumSize() == widget.maximumSize();
}

// Keeps one fixed window out of the screen-sized states.
//
// Under X the request is simply undone. A Wayland compositor instead answers a maximise
// request with the screen's size, which the window must then take or be disconnected, and
// it takes no request back before the window has shown itself at that size (weston sends no
// new size otherwise). So the window's limits are lifted until the answer has been painted
// once and undone, then set again.
class FixedWindow : public QObject {
  public:
    FixedWindow(QWindow* window, QWidget* widget)
        : QObject(window),
          window_(window),
          widget_(widget),
          answersFirst_(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        connect(window, &QWindow::windowStateChanged, this, &FixedWindow::asked);
        window->installEventFilter(this);
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Paint && undoAfterPaint_) {
            // Queued: the painted frame reaches the compositor first.
            undoAfterPaint_ = false;
            QMetaObject::invokeMethod(this, &FixedWindow::undo, Qt::QueuedConnection);
        }
        // What the window system reports the window has become.
        if (watched == window_ && event->type() == QEvent::WindowStateChange &&
            event->spontaneous()) {
            if (window_->windowStates() & kScreenSized) {
                undoAfterPaint_ = limitsLifted_;
                answered_ = limitsLifted_;
            } else if (answered_) {
                restoreLimits();
            }
        }
        return false;
    }

  private:
    void undo() { window_->setWindowStates(window_->windowStates() & ~kScreenSized); }

    void restoreLimits() {
        if (limitsLifted_ && widget_ != nullptr) {
            limitsLifted_ = false;
            answered_ = false;
            window_->setMinimumSize(widget_->minimumSize());
            window_->setMaximumSize(widget_->maximumSize());
        }
    }

    void asked() {
        const Qt::WindowStates states = window_->windowStates();
        if (widget_ == nullptr || !(states & kScreenSized) || !fixedSize(*widget_) ||
            limitsLifted_) {
            return;
        }
        if (!answersFirst_) {
            undo();
            return;
        }
        limitsLifted_ = true;
        window_->setMinimumSize(QSize(0, 0));
        window_->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        // A compositor that refuses the request may never answer; the window stays fixed.
        QTimer::singleShot(kAnswerWaitMs, this, [this] {
            if (limitsLifted_ && !answered_) {
                undo();
                restoreLimits();
            }
        });
    }

    QWindow* window_;
    QPointer<QWidget> widget_;
    const bool answersFirst_;
    bool limitsLifted_ = false;
    bool undoAfterPaint_ = false;
    bool answered_ = false;
};

// Watches each top-level window as it is shown; a window's size may be fixed only later (a
// message box fixes its own when shown), so the size is looked at when a state is asked.
class FixedWindowGuard : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* widget = qobject_cast<QWidget*>(watched);
            QWindow* window =
                widget != nullptr && widget->isWindow() ? widget->windowHandle() : nullptr;
            if (window != nullptr && !window->property(kWatched).toBool()) {
                window->setProperty(kWatched, true);
                new FixedWindow(window, widget);
            }
        }
        return false;
    }
};

}  // namespace

void keepFixedWindowsNormal(QApplication& app) {
    app.installEventFilter(new FixedWindowGuard(&app));
}

}  // namespace frames
