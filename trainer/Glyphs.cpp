#include "Glyphs.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

class GlyphEngine final : public QIconEngine {
  public:
    explicit GlyphEngine(Glyph glyph) : glyph_(glyph) {}

    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const qreal s = std::min(rect.width(), rect.height());
        p->translate(rect.x() + (rect.width() - s) / 2.0, rect.y() + (rect.height() - s) / 2.0);
        p->scale(s / 16.0, s / 16.0);
        const bool disabled = mode == QIcon::Disabled;
        const auto colour = [disabled](const QColor& c) {
            return disabled ? QColor(160, 160, 160) : c;
        };
        switch (glyph_) {
            case Glyph::Ok: {
                QPainterPath tick;
                tick.moveTo(2.5, 8.5);
                tick.lineTo(6.5, 12.5);
                tick.lineTo(13.5, 3.5);
                p->setPen(QPen(colour(QColor(0, 128, 0)), 2.6, Qt::SolidLine, Qt::RoundCap,
                               Qt::RoundJoin));
                p->drawPath(tick);
                break;
            }
            case Glyph::Cancel:
                p->setPen(QPen(colour(QColor(192, 0, 0)), 2.6, Qt::SolidLine, Qt::RoundCap));
                p->drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
                p->drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
                break;
            case Glyph::Help: {
                p->setPen(Qt::NoPen);
                p->setBrush(colour(QColor(0, 0, 160)));
                p->drawEllipse(QRectF(1, 1, 14, 14));
                QFont font = p->font();
                font.setPixelSize(12);
                font.setBold(true);
                p->setFont(font);
                p->setPen(Qt::white);
                p->drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
                break;
            }
            case Glyph::NewUser:
                p->setPen(QPen(colour(QColor(60, 60, 60)), 1));
                p->setBrush(colour(QColor(255, 220, 120)));
                p->drawEllipse(QRectF(5, 1.5, 6, 6));
                p->drawRoundedRect(QRectF(2.5, 8.5, 11, 6.5), 3, 3);
                break;
        }
        p->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

    QIconEngine* clone() const override { return new GlyphEngine(glyph_); }

  private:
    Glyph glyph_;
};

}  // namespace

QIcon glyphIcon(Glyph glyph) {
    return QIcon(new GlyphEngine(glyph));
}
