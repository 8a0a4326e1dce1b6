// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "OutcomeCanvas.h"

namespace outcome_chart {

// The Counts view: a bar per outcome or group of outcomes, Best's trials at the foot of its
// bar, the exact chances as the counts they lead one to expect, the last run's outline.
class CountsView {
  public:
    explicit CountsView(const OutcomeCanvas& canvas) : c_(canvas) {}

    // What stays while counts are added: the region up to Safe, the texts along the axis
    // and above the plot, the last run's estimates and the key. The count rules move with
    // the tallest bar, about a dozen times in a run: they are drawn with the bars, and
    // their numbers are drawn again into the backdrop alone.
    void paintBackdrop() const;
    // What every count moves, over the backdrop.
    void paintOver() const;
    // Where the count rules' numbers go, left of the plot and above the outcomes' numbers.
    static QRectF numbersArea(const OutcomeLayout& layout);
    void paintNumbers() const;

  private:
    // Before the first trial the shape of the chances has no count to show.
    bool showsCounts() const;
    void paintRules() const;
    void paintBars() const;
    void paintPreviousCounts() const;
    void paintExpected() const;
    void paintBestOverBars(int best) const;
    void paintKey() const;

    const OutcomeCanvas& c_;
};

}  // namespace outcome_chart
