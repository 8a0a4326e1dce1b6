#pragma once

#include "Panel.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <future>
#include <thread>

// The green table the dice are thrown on: shadow, four legs, rim and top, painted in
// that order, later over earlier. The dice are child controls lying above it.
class TDiceTable : public TPanel {
    Q_OBJECT
  public:
    explicit TDiceTable(QWidget* parent);

    // Starts drawing the table at its present size on another thread, so that the first
    // paint finds it drawn: its smooth curves are the costliest drawing of the main window.
    void drawAhead();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // What the picture depends on.
    struct Look {
        QSize size;
        Bevel outer;
        Bevel inner;
        QColor background;
        qreal pixelRatio;
        bool operator==(const Look&) const = default;
    };
    Look look() const;
    // Only an image is drawn, so any thread may draw it.
    static QImage drawTable(const Look& look);

    // The table, bevels and all, drawn once for each look and kept: the dice are drawn over
    // it many times a second during a run.
    const QImage& picture();

    std::future<QImage> ahead_;
    std::jthread drawing_;
    QImage picture_;
    Look drawn_{};
};
