// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpinEdit.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include <cstdlib>

TSpinEdit::TSpinEdit(QWidget* parent, bool typingAllowed) : QAbstractSpinBox(parent) {
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(false);
    setKeyboardTracking(true);
    lineEdit()->setReadOnly(!typingAllowed);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TSpinEdit::textEdited);
}

void TSpinEdit::setShownText(const QString& text) {
    if (lineEdit()->text() != text) {
        lineEdit()->setText(text);
        QAccessibleValueChangeEvent changed(this, value());
        QAccessible::updateAccessibility(&changed);
    }
}

void TSpinEdit::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
}

int TSpinEdit::value() const {
    bool ok = false;
    const int number = shownText().toInt(&ok);
    return ok ? number : minimum_;
}

void TSpinEdit::stepToValue(int target) {
    // A greyed box takes no steps, from the arrows or from a screen reader.
    while (isEnabled() && value() != target) {
        const int before = value();
        const bool raise = target > before;
        emit stepped(raise != upArrowLowers_ ? 1 : -1);
        const int after = value();
        if (after == before || (raise ? after >= target : after <= target)) {
            return;
        }
    }
}

QString TSpinEdit::shownText() const {
    return lineEdit()->text();
}

void TSpinEdit::setArrowsEnabled(bool up, bool down) {
    upEnabled_ = up;
    downEnabled_ = down;
    update();
}

void TSpinEdit::stepBy(int steps) {
    const int direction = steps > 0 ? 1 : -1;
    for (int i = 0; i < std::abs(steps); ++i) {
        emit stepped(direction);
    }
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    StepEnabled flags = StepNone;
    if (upEnabled_) {
        flags |= StepUpEnabled;
    }
    if (downEnabled_) {
        flags |= StepDownEnabled;
    }
    return flags;
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    // Only a move to another control counts as leaving; a box opening, or the menu bar taking
    // the keys (Alt, F10, a menu's letter), does not.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
        reason != Qt::MenuBarFocusReason) {
        emit focusLeft();
    }
}

// One press of an arrow key is one step; Page Up and Page Down do not step at all.
void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

// The old spin edits ignored the wheel; a scroll over the window must not change an estimate.
void TSpinEdit::wheelEvent(QWheelEvent* event) {
    event->ignore();
}
