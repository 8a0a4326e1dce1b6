/*
 * Builds a QIcon whose pictures come from a caller's paint function instead of image files. Qt
 * calls the engine either to paint straight onto a painter or to hand over a pixmap, and the
 * pixmap route goes through the same painting and then a per-engine cache. The engine belongs to
 * the QIcon it is given to.
 */
#include "PaintedIcon.h"

#include <QCache>
#include <QIconEngine>
#include <QPainter>

#include <utility>

namespace {

class PaintedIconEngine final : public QIconEngine {
  public:
    PaintedIconEngine(IconPainter painter, QList<QSize> sizes)
        : painter_(std::move(painter)), sizes_(std::move(sizes)) {}

    // The state is ignored, which is why the cache key in pixmap() can leave it out.
    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        painter_(*p, rect, mode == QIcon::Disabled);
        p->restore();
    }

    // Each size is drawn once: a window's icon is asked for at several sizes, again for
    // every window that shows it.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QString key =
            QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(mode);
        if (const QPixmap* drawn = drawn_.object(key)) {
            return *drawn;
        }
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the pixmap is copied.
            QPainter p(&pm);
            paint(&p, QRect(QPoint(0, 0), size), mode, state);
        }
        // The cache owns its copy and deletes it at once if its area exceeds the whole budget, so
        // the local pixmap is what gets returned.
        drawn_.insert(key, new QPixmap(pm), pm.width() * pm.height());
        return pm;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes_; }

    // The copy starts with an empty cache and draws its sizes again.
    QIconEngine* clone() const override { return new PaintedIconEngine(painter_, sizes_); }

  private:
    IconPainter painter_;
    QList<QSize> sizes_;
    QCache<QString, QPixmap> drawn_{256 * 256};
};

}  // namespace

QIcon paintedIcon(IconPainter painter, QList<QSize> sizes) {
    return QIcon(new PaintedIconEngine(std::move(painter), std::move(sizes)));
}
