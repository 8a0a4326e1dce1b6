#include "PaintedIcon.h"

#include <QIconEngine>
#include <QPainter>

#include <utility>

namespace {

class PaintedIconEngine final : public QIconEngine {
  public:
    explicit PaintedIconEngine(IconPainter painter) : painter_(std::move(painter)) {}

    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        painter_(*p, rect, mode == QIcon::Disabled);
        p->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

    QIconEngine* clone() const override { return new PaintedIconEngine(painter_); }

  private:
    IconPainter painter_;
};

}  // namespace

QIcon paintedIcon(IconPainter painter) {
    return QIcon(new PaintedIconEngine(std::move(painter)));
}
