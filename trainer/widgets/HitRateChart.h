#pragma once

#include "binomial_band.h"

#include <QWidget>

#include <vector>

namespace engine {
class OutcomeTally;
struct OutcomeSummary;
}  // namespace engine

// How often Best and Safe were right, in per cent of the trials so far, against the trial
// number; with the exact chances each chance as a line inside the band that the luck of n
// trials gives, so that the share is seen to settle on its chance. The previous run's
// shares faint behind.
class THitRateChart : public QWidget {
    Q_OBJECT
  public:
    explicit THitRateChart(QWidget* parent = nullptr);
    ~THitRateChart() override;

    void setPicture(const engine::OutcomeTally* tally, const engine::OutcomeSummary* summary);
    void changed() { update(); }

    QSize sizeHint() const override { return {480, 130}; }
    QSize minimumSizeHint() const override { return {260, 110}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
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
};
