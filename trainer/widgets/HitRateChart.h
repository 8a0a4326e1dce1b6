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

// How often Safe and Best were right, in per cent of the trials so far, against the trial
// number: Safe above on a scale of 0 to 100 %, Best below on a scale of its own, as its
// chance may be a few per cent. With the exact chances each chance is a line inside the
// band that the luck of n trials gives, so that the share is seen to settle on its chance.
// The trial axis spans this run and grows in steps of a fifth to a half; the last run's
// shares are drawn behind in its own colour, named in the key, as far as the axis goes.
class THitRateChart : public QWidget {
    Q_OBJECT
  public:
    explicit THitRateChart(QWidget* parent = nullptr);
    ~THitRateChart() override;

    void setPicture(const engine::OutcomeTally* tally, const engine::OutcomeSummary* summary);
    // A new trial: while the backdrop stays, only the lines' ends are repainted.
    void changed();

    QSize sizeHint() const override { return {480, 170}; }
    QSize minimumSizeHint() const override { return {260, 150}; }

    // The trial at the end of the axis for a run of `trials`: 10, 15, 20, 30, 40, 50, 60,
    // 80, 100, 150 ... at or beyond it.
    static int scaleEndFor(int trials);
    // The top of Best's scale: 1, 2, 5, 10, 20, 50 or 100 %, over Best's chance and its
    // share once the first trials are past.
    double bestTop() const;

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
        double bestTop = 1;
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
    RateLayout layoutNow() const;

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
