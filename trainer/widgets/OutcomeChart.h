// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "outcome_bins.h"

#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class OutcomeTally;
struct OutcomeSummary;
}  // namespace engine
namespace outcome_chart {
struct OutcomeLayout;
}

// The picture of the Outcomes window, in one of two views (CountsView, AtOrBelowView).
// Counts: a bar per outcome, or per group of outcomes where one would get only a few
// pixels, over the outcomes that matter, a bar ending at Safe; the trials at Best in Best's
// colour at the foot of its bar, Best's line stopping above it; the region up to Safe
// hatched behind a dashed edge; the counts the exact chances lead one to expect as a dot per
// outcome or a step per bar, none where nothing can happen; the last run as an outline.
// At or below: the share of trials at or below each outcome on a scale that gives its top
// room, read off at Safe, with the exact share and the levels held 9 times in 10 and 19
// times in 20 once they are shown; the share at Safe and the levels written under the axis.
// In exercise 0 the faces of one die, or of two side by side.
// Best and Safe differ in shape and label, not only in colour; the last run has a colour of
// its own. A tooltip says what a bar holds.
class TOutcomeChart : public QWidget {
    Q_OBJECT
  public:
    enum class View { Counts, AtOrBelow };

    explicit TOutcomeChart(QWidget* parent = nullptr);
    ~TOutcomeChart() override;

    // What to draw; both stay owned by the caller and are read at every paint.
    void setPicture(const engine::OutcomeTally* tally, const engine::OutcomeSummary* summary);
    void setView(View view);
    View view() const { return view_; }
    // The run changed: while the backdrop stays, only the plot is repainted.
    void changed();

    // What the kept backdrop (everything that a new count at the same scale leaves as it
    // was) was drawn for.
    struct BackdropKey {
        QSize size;
        qreal dpr = 0;
        QFont font;
        bool shares = false;
        int exercise = -1;
        int dice = 0;
        std::optional<std::int32_t> best;
        std::optional<std::int32_t> safe;
        const void* exact = nullptr;
        std::array<int, 4> axis{};  // the axis's first and last outcome, bar width and start
        bool empty = true;
        std::size_t previousTrials = 0;
        std::int32_t previousBest = 0;
        std::int32_t previousSafe = 0;
        bool operator==(const BackdropKey&) const = default;
    };

    // Where the last paint put the note of the share at Safe and the levels, if any.
    QRectF note() const { return note_; }
    // Its lines, as shown.
    QStringList noteLines() const { return noteLines_; }
    // The outcomes each bar of the last paint holds.
    const engine::OutcomeBins& bins() const { return bins_; }
    // What the picture shows at `x`: a bar's outcomes and trials, or an outcome's share at or
    // below it; empty off the plot.
    QString textAt(qreal x) const;
    // The bars of the last paint of the counts, for a screen reader: how many, where each
    // stands (across the plot's height) and what it holds.
    int barCount() const { return static_cast<int>(barPlaces_.size()); }
    QRect barPlace(int bar) const { return barPlaces_.at(static_cast<std::size_t>(bar)); }
    QString barText(int bar) const;

    QSize sizeHint() const override { return {480, 320}; }
    QSize minimumSizeHint() const override { return {260, 180}; }

  signals:
    // The bars hold other outcomes than before: another width or start.
    void barsChanged();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    outcome_chart::OutcomeLayout layoutNow() const;

    const engine::OutcomeTally* tally_ = nullptr;
    const engine::OutcomeSummary* summary_ = nullptr;
    View view_ = View::Counts;
    QPixmap backdrop_;
    BackdropKey backdropKey_;
    double numbersFor_ = 0;  // the top of the count scale whose numbers the backdrop shows
    QRectF note_;
    QStringList noteLines_;
    engine::OutcomeBins bins_;
    std::vector<QRect> barPlaces_;
};
