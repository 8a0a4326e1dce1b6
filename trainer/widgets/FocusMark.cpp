// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FocusMark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

// The mark starts hidden and is shown first by follow(), which hears of focus changes anywhere in
// the application, also to controls of other windows or to none. Each marked control must be a
// descendant of `window`, since place() maps its position into the parent.
TFocusMark::TFocusMark(QWidget* window, std::initializer_list<QWidget*> marked) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    for (QWidget* control : marked) {
        marked_.insert(control);
    }
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

// Keeps the event filter on at most one control, the one in around_. Focus on an unmarked control,
// or on none, leaves around_ null, so that place() hides the mark.
void TFocusMark::follow(QWidget* focused) {
    if (focused == around_) {
        return;
    }
    if (around_ != nullptr) {
        around_->removeEventFilter(this);
    }
    around_ = marked_.contains(focused) ? focused : nullptr;
    if (around_ != nullptr) {
        around_->installEventFilter(this);
    }
    place();
}

// Only watches: the event goes on to the control, whatever place() did.
bool TFocusMark::eventFilter(QObject* watched, QEvent* event) {
    if (watched == around_) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                place();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFocusMark::place() {
    if (around_ == nullptr || !around_->isVisible()) {
        hide();
        return;
    }
    // One pixel outside the control, so the rectangle does not touch its text.
    const QRect control(around_->mapTo(parentWidget(), QPoint(0, 0)), around_->size());
    // A control of 100 by 20 at (10, 10) gives a mark of 104 by 22 at (8, 9).
    setGeometry(control.adjusted(-2, -1, 2, 1));
    // Siblings made or raised since would otherwise cover the mark.
    raise();
    show();
    update();
}

void TFocusMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}
