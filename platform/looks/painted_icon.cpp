// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painted_icon.h"

#include <QCache>
#include <QIconEngine>
#include <QPainter>

#include <utility>

namespace {

// Turns a drawing function into a QIcon through an icon engine that calls it for whatever size Qt
// requests. Direct painting and rendering to an image both pass through paintWith, which switches
// antialiasing on and restores the painter's state, so a function may scale or move the painter
// freely. Rendered pixmaps are kept in a cache inside the engine.
void paintWith(const IconPainter& painter, QPainter* p, const QRect& rect, bool disabled) {
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    painter(*p, rect, disabled);
    p->restore();
}

class PaintedIconEngine final : public QIconEngine {
  public:
    PaintedIconEngine(IconPainter painter, QList<QSize> sizes)
        : painter_(std::move(painter)), sizes_(std::move(sizes)) {}

    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        paintWith(painter_, p, rect, mode == QIcon::Disabled);
    }

    // Each size is drawn once: a window's icon is asked for at several sizes, again for
    // every window that shows it.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        // The mode is part of the key because disabled pictures differ; the state is not, as the
        // drawing function never sees it.
        const QString key =
            QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(mode);
        if (const QPixmap* drawn = drawn_.object(key)) {
            return *drawn;
        }
        const QPixmap pm =
            QPixmap::fromImage(paintedImage(painter_, size, mode == QIcon::Disabled));
        // The cost is the pixel count against a limit of 65536: one 256 x 256 pixmap fills the
        // cache, and a 512 x 512 one is deleted by insert() at once. Hence pm is returned, not the
        // cached object.
        drawn_.insert(key, new QPixmap(pm), pm.width() * pm.height());
        return pm;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes_; }

    // The copy starts with an empty cache and draws its pixmaps anew.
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

QImage paintedImage(const IconPainter& painter, QSize size, bool disabled) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintWith(painter, &p, QRect(QPoint(0, 0), size), disabled);
    return image;
}
