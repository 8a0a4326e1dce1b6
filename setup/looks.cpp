/*
 * Makes the window's fonts, text colours and button glyphs with Qt's own drawing classes. Text
 * colours are kept in the widget's palette alone: SetFontColour writes them there and FontColour
 * reads one back. GlyphIcon has PaintGlyph draw the same picture at three sizes and gathers them
 * in one icon.
 */
#include "looks.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

namespace looks {

QFont SansSerif(int pixelSize, bool bold, bool italic) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    // Used by the font matching when none of the families above is installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void SetFontColour(QWidget* widget, const QColor& colour, WhenDisabled whenDisabled) {
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Greyed text as the old platform drew it: readable, yet plainly not usable.
        const QColor shown = group == QPalette::Disabled && whenDisabled == WhenDisabled::Greyed
                                 ? QColor(128, 128, 128)
                                 : colour;
        // Qt widgets take their text colour from different roles: labels from WindowText, edits
        // from Text and buttons from ButtonText. Setting all three lets one function serve them
        // all.
        palette.setColor(group, QPalette::WindowText, shown);
        palette.setColor(group, QPalette::Text, shown);
        palette.setColor(group, QPalette::ButtonText, shown);
    }
    widget->setPalette(palette);
}

QColor FontColour(const QWidget* widget) {
    // Read from the Active group because the Disabled one may hold the grey instead of the colour
    // that was set.
    return widget->palette().color(QPalette::Active, QPalette::Text);
}

namespace {

// Draws `glyph` on a 16 x 16 grid.
void PaintGlyph(QPainter& painter, Glyph glyph) {
    painter.setRenderHint(QPainter::Antialiasing);
    switch (glyph) {
        case Glyph::Ok: {
            QPainterPath tick;
            tick.moveTo(2, 9);
            tick.lineTo(6, 13);
            tick.lineTo(14, 3);
            painter.setPen(
                QPen(QColor(0x00, 0x80, 0x00), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(tick);
            break;
        }
        case Glyph::Abort:
            painter.setPen(QPen(QColor(0xc0, 0x00, 0x00), 2.5));
            painter.drawEllipse(QRectF(2.5, 2.5, 11, 11));
            painter.drawLine(QPointF(4.5, 11.5), QPointF(11.5, 4.5));
            break;
        case Glyph::Help: {
            QFont font = SansSerif(14, true);
            painter.setFont(font);
            painter.setPen(QColor(0x00, 0x00, 0x80));
            painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
    }
}

}  // namespace

QIcon GlyphIcon(Glyph glyph) {
    // Drawn at one, two and three times the size, so the glyph stays sharp on dense screens.
    QIcon icon;
    for (const int scale : {1, 2, 3}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        // With the ratio set, the painter works in logical units: at scale 3 the pixmap is 48
        // pixels wide, but PaintGlyph still draws from 0 to 16.
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        PaintGlyph(painter, glyph);
        // Painting must be finished before the pixmap is handed on.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace looks
