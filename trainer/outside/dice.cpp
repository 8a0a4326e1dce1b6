// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dice.h"

#include <QColor>
#include <QWidget>

// Wraps a die control: the base class loads it, then the constructor sends the colours by property
// index and hides the widget. The face is written to and read from the control, place and
// visibility belong to its widget, and the enabled flag is kept here alone.
TMhDice::TMhDice(QWidget* parent)
    : TVbxControl(QStringLiteral("MHDC200.VBX"), QStringLiteral("MhDice"), parent) {
    const QColor table(192, 220, 192);
    setProperty(BackColorIndex, vbx::Value::fromColor(table));
    setProperty(FillColorIndex, vbx::Value::fromColor(table));
    setProperty(TopSideColorIndex, vbx::Value::fromColor(Qt::white));
    setProperty(RightSideColorIndex, vbx::Value::fromColor(Qt::white));
    setProperty(LeftSideColorIndex, vbx::Value::fromColor(QColor(192, 192, 192)));
    setProperty(AutoSizeIndex, vbx::Value::fromBool(true));
    setVisible(false);
}

void TMhDice::setValue(int v) {
    control().setInt16(ValueIndex, v);
}

int TMhDice::Value() const {
    return control().int16(ValueIndex);
}

void TMhDice::setVisible(bool visible) {
    widget()->setVisible(visible);
}

bool TMhDice::Visible() const {
    // Asked relative to the parent, so a die set visible counts as visible even while its window
    // is not yet shown.
    return widget()->isVisibleTo(widget()->parentWidget());
}

void TMhDice::setEnabled(bool enabled) {
    enabled_ = enabled;
}

bool TMhDice::Enabled() const {
    return enabled_;
}

void TMhDice::setLeft(int left) {
    widget()->move(left, widget()->y());
}

int TMhDice::Left() const {
    return widget()->x();
}
