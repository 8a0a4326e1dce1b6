// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "OutcomeCanvas.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace outcome_chart {

// The At or below view: the share of trials at or below each outcome, read off at Safe,
// with the exact share and the levels held 9 times in 10 and 19 times in 20 once shown.
class AtOrBelowView {
  public:
    // The note under the axis: where it went and its lines.
    struct Note {
        QRectF box;
        QStringList lines;
    };

    explicit AtOrBelowView(const OutcomeCanvas& canvas) : c_(canvas) {}

    // What stays while trials are added: the region up to Safe, the scale, the exact share
    // with its levels, the last run's share and estimates, the texts and the key.
    void paintBackdrop() const;
    // The rows the note takes under the outcome axis, and where they lie.
    static constexpr int kNoteRows = 2;
    static QRectF noteArea(const OutcomeLayout& layout, qreal width);
    // The share of this run's trials, read off at Safe, and the marks over it; returns where
    // its note went.
    Note paintOver() const;

  private:
    using Shares = std::function<double(int)>;

    qreal shareY(double share) const;
    void paintScale() const;
    void paintSteps(const QPen& pen, const Shares& shareAtOrBelow) const;
    void paintArea(const Shares& shareAtOrBelow) const;
    void paintLevels() const;
    Note paintNote(std::optional<double> atSafe) const;
    void paintSafeReading(int safe, double share) const;

    const OutcomeCanvas& c_;
};

}  // namespace outcome_chart
