// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Panel.h"

#include "looks.h"

#include <QPainter>

namespace {

// Bevels are drawn one ring at a time, the outer one first and the inner one inside it. The top
// and left lines come before the bottom and right ones, so the two corners where both colours meet
// take the second colour. Lowered swaps the two colours of Raised.
void drawRing(QPainter& p, QRect r, TPanel::Bevel bevel) {
    if (bevel == TPanel::Bevel::None) {
        return;
    }
    const QColor light = Qt::white;
    const QColor dark(128, 128, 128);
    const QColor topLeft = bevel == TPanel::Bevel::Raised ? light : dark;
    const QColor bottomRight = bevel == TPanel::Bevel::Raised ? dark : light;
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

TPanel::TPanel(QWidget* parent, Bevel outer, Bevel inner)
    : QWidget(parent), outer_(outer), inner_(inner) {
    // Qt fills the background from the palette before paintEvent runs, so painting only has to add
    // the rings.
    setAutoFillBackground(true);
}

void TPanel::setBackground(const QColor& colour) {
    // Changes a copy of the current palette, so the other roles, such as the text colour, stay as
    // they were.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::Button, colour);
    setPalette(pal);
}

void TPanel::setTextColour(const QColor& colour) {
    looks::setTextColour(this, colour);
}

QColor TPanel::textColour() const {
    return palette().color(QPalette::Active, QPalette::WindowText);
}

int TPanel::bevelWidth() const {
    return bevelWidth(outer_, inner_);
}

int TPanel::bevelWidth(Bevel outer, Bevel inner) {
    // One pixel for each ring present: Raised with None gives 1, Raised with Lowered gives 2.
    return (outer != Bevel::None ? 1 : 0) + (inner != Bevel::None ? 1 : 0);
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintBevels(p, rect(), outer_, inner_);
}

void TPanel::paintBevels(QPainter& p, QRect rect, Bevel outer, Bevel inner) {
    QRect r = rect.adjusted(0, 0, -1, -1);
    drawRing(p, r, outer);
    // Without an outer ring the inner one moves out to the edge, in step with bevelWidth.
    if (outer != Bevel::None) {
        r.adjust(1, 1, -1, -1);
    }
    drawRing(p, r, inner);
}

void setOwnTextColour(QWidget* widget, const QColor& colour) {
    looks::setTextColour(widget, colour);
}
