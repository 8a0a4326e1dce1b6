// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "looks.h"

#include "painted_icon.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <array>

namespace looks {

namespace {

// What may stand in for each face, best first.
QStringList standIns(Face face) {
    switch (face) {
        case Face::MsSansSerif:
            return {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")};
        case Face::Arial:
            return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
        case Face::System:
            return {QStringLiteral("Liberation Sans")};
        case Face::HelpPicture:
            return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    }
    return {};
}

// The first installed stand-in alone, or all of them where none is installed, so that Qt's
// own fallback picks the nearest face. The installed families are read from the list Qt
// keeps: QFontDatabase::hasFamily() asks fontconfig to resolve each name as an alias, which
// costs as much as loading the configuration.
QStringList chosenFamilies(Face face, const QStringList& installed) {
    const QStringList families = standIns(face);
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            return {family};
        }
    }
    return families;
}

const QStringList& familiesOf(Face face) {
    // Chosen once, on the thread that draws the windows.
    static const std::array<QStringList, 4> chosen = [] {
        const QStringList installed = QFontDatabase::families();
        return std::array<QStringList, 4>{
            chosenFamilies(Face::MsSansSerif, installed), chosenFamilies(Face::Arial, installed),
            chosenFamilies(Face::System, installed), chosenFamilies(Face::HelpPicture, installed)};
    }();
    return chosen.at(static_cast<std::size_t>(face));
}

// Draws `glyph` on a 16 x 16 grid scaled to fit `rect`.
void paintGlyph(QPainter& p, const QRect& rect, bool disabled, Glyph glyph) {
    const qreal s = std::min(rect.width(), rect.height());
    p.translate(rect.x() + (rect.width() - s) / 2.0, rect.y() + (rect.height() - s) / 2.0);
    p.scale(s / 16.0, s / 16.0);
    const auto colour = [disabled](const QColor& c) {
        return disabled ? QColor(160, 160, 160) : c;
    };
    const QColor red(192, 0, 0);
    switch (glyph) {
        case Glyph::Ok: {
            QPainterPath tick;
            tick.moveTo(2.5, 8.5);
            tick.lineTo(6.5, 12.5);
            tick.lineTo(13.5, 3.5);
            p.setPen(
                QPen(colour(QColor(0, 128, 0)), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(tick);
            break;
        }
        case Glyph::Cancel:
            p.setPen(QPen(colour(red), 2.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
            p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
            break;
        case Glyph::Abort:
            p.setPen(QPen(colour(red), 2.5));
            p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
            p.drawLine(QPointF(4.5, 11.5), QPointF(11.5, 4.5));
            break;
        case Glyph::Help:
            p.setPen(Qt::NoPen);
            p.setBrush(colour(QColor(0, 0, 160)));
            p.drawEllipse(QRectF(1, 1, 14, 14));
            p.setFont(font(Face::HelpPicture, 12, true));
            p.setPen(Qt::white);
            p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
            break;
    }
}

}  // namespace

QFont font(Face face, int pixelSize, bool bold, bool italic) {
    const QStringList& families = familiesOf(face);
    QFont font(families.first());
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void setTextColour(QWidget* widget, const QColor& colour, WhenDisabled whenDisabled) {
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Greyed text as the old platform drew it: readable, yet plainly not usable.
        const QColor shown = group == QPalette::Disabled && whenDisabled == WhenDisabled::Greyed
                                 ? QColor(128, 128, 128)
                                 : colour;
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(group, role, shown);
        }
    }
    widget->setPalette(palette);
}

QColor textColour(const QWidget* widget) {
    return widget->palette().color(QPalette::Active, QPalette::Text);
}

QIcon glyphIcon(Glyph glyph) {
    return paintedIcon([glyph](QPainter& p, const QRect& rect, bool disabled) {
        paintGlyph(p, rect, disabled, glyph);
    });
}

}  // namespace looks
