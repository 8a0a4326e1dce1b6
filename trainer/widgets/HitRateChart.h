// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "binomial_band.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>

#include <vector>

namespace chart {
class Grid;
}
namespace engine {
class OutcomeTally;
struct OutcomeSummary;
}  // namespace engine

// How often Best and Safe were right, in per cent of the trials so far, against the trial
// number; with the exact chances each chance as a line inside the band that the luck of n
// trials gives, so that the share is seen to settle on its chance. The trial axis spans
// this run; the previous run's shares faint behind, as far as the axis goes.
class THitRateChart : public QWidget {
    Q_OBJECT
  public:
    explicit THitRateChart(QWidget* parent = nullptr);
    ~THitRateChart() override;

    void setPicture(const engine::OutcomeTally* tally, const engine::OutcomeSummary* summary);
    // A new trial: while the backdrop stays, only the lines' ends are repainted.
    void changed();

    QSize sizeHint() const override { return {480, 130}; }
    QSize minimumSizeHint() const override { return {260, 110}; }

    struct RateLayout;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // What the kept backdrop was drawn for; the current run's lines are drawn over it.
    struct BackdropKey {
        QSize size;
        qreal dpr = 0;
        QFont font;
        int scale = 0;
        double bestChance = -1;  // -1 while not shown
        double safeChance = -1;
        std::size_t previousTrials = 0;
        bool empty = true;
        bool operator==(const BackdropKey&) const = default;
    };
    BackdropKey keyOf(const RateLayout& layout) const;
    // The trial at the end of the axis.
    int scaleEnd() const;
    void paintBackdrop(QPainter& p, const RateLayout& layout, const chart::Grid& grid,
                       const BackdropKey& key);

    // The band of one chance at evenly spaced trial numbers up to the scale's end, worked
    // out again only when the chance or the scale changes.
    struct Band {
        double chance = -1;
        int scale = 0;
        std::vector<int> trials;
        std::vector<engine::ShareBand> shares;
    };
    const Band& bandOf(Band& band, double chance, int scale);

    const engine::OutcomeTally* tally_ = nullptr;
    const engine::OutcomeSummary* summary_ = nullptr;
    Band bestBand_;
    Band safeBand_;
    QPixmap backdrop_;
    BackdropKey backdropKey_;
};
