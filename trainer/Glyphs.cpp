/*
 * Draws the three button pictures as vector shapes and keeps a store of pictures drawn ahead of
 * need. One painter callback serves both paths, so an icon that paints itself and a picture drawn
 * ahead run the same drawing code. Drawing ahead files a future under glyph, width and height and
 * then paints; an icon's lookup takes the picture from there, or gets an empty image when none was
 * begun.
 */
#include "Glyphs.h"

#include "InstalledFamily.h"
#include "PaintedIcon.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <future>
#include <map>
#include <mutex>
#include <tuple>

namespace {

// Draws `glyph` on a 16 x 16 grid scaled to fit `rect`.
void paintGlyph(QPainter& p, const QRect& rect, bool disabled, Glyph glyph) {
    // The shorter side sets the scale and the spare length is split evenly: in a 20 x 16 rect at
    // the origin s is 16, so the grid moves 2 to the right and keeps scale 1.
    const qreal s = std::min(rect.width(), rect.height());
    p.translate(rect.x() + (rect.width() - s) / 2.0, rect.y() + (rect.height() - s) / 2.0);
    p.scale(s / 16.0, s / 16.0);
    const auto colour = [disabled](const QColor& c) {
        return disabled ? QColor(160, 160, 160) : c;
    };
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
            p.setPen(QPen(colour(QColor(192, 0, 0)), 2.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
            p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
            break;
        case Glyph::Help: {
            p.setPen(Qt::NoPen);
            p.setBrush(colour(QColor(0, 0, 160)));
            p.drawEllipse(QRectF(1, 1, 14, 14));
            QFont font = p.font();
            font.setPixelSize(12);
            font.setBold(true);
            p.setFont(fonts::withInstalledFamily(font));
            p.setPen(Qt::white);
            p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
    }
}

IconPainter glyphPainter(Glyph glyph) {
    return [glyph](QPainter& p, const QRect& rect, bool disabled) {
        paintGlyph(p, rect, disabled, glyph);
    };
}

// Pictures drawn ahead, in their enabled look. A button asking for one still being drawn
// waits for it rather than drawing it again.
class DrawnAheadGlyphs {
  public:
    void draw(Glyph glyph, QSize size) {
        std::promise<QImage> picture;
        {
            // The future is filed before painting starts, so a button asking meanwhile finds it
            // and waits. Painting itself runs without the lock, which leaves other lookups free to
            // go on.
            const std::lock_guard lock(mutex_);
            pictures_[{glyph, size.width(), size.height()}] = picture.get_future().share();
        }
        picture.set_value(paintedImage(glyphPainter(glyph), size, false));
    }

    QImage find(Glyph glyph, QSize size, bool disabled) {
        // Only the enabled look is stored, so a disabled button gets no stored picture.
        if (disabled) {
            return {};
        }
        std::shared_future<QImage> picture;
        {
            const std::lock_guard lock(mutex_);
            const auto found = pictures_.find({glyph, size.width(), size.height()});
            if (found == pictures_.end()) {
                return {};
            }
            picture = found->second;
        }
        // This may block until the drawing thread delivers. The lock is released by then; held
        // here, it would stop lookups of finished pictures too.
        return picture.get();
    }

  private:
    std::mutex mutex_;
    std::map<std::tuple<Glyph, int, int>, std::shared_future<QImage>> pictures_;
};

DrawnAheadGlyphs& drawnAhead() {
    static DrawnAheadGlyphs pictures;
    return pictures;
}

}  // namespace

QIcon glyphIcon(Glyph glyph) {
    return paintedIcon(glyphPainter(glyph), {}, [glyph](QSize size, bool disabled) {
        return drawnAhead().find(glyph, size, disabled);
    });
}

void drawGlyphAhead(Glyph glyph, QSize size) {
    drawnAhead().draw(glyph, size);
}
