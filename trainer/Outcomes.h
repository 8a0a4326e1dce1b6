// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "outcome_summary.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QLabel;
class QTabBar;
class THitRateChart;
class QTableView;
class TOutcomeChart;
class TFocusMark;

namespace engine {
class TrainerEngine;
}

// The Outcomes window: the outcomes of the current run set drawn beside the learner's
// Best and Safe, with how often each was right and, for a completed exercise, how often it
// could be right. It reads the engine and never changes it; the main window asks it to
// refresh after every completed trial, reset and change of the estimates.
class TOutcomes : public QWidget {
    Q_OBJECT
  public:
    // `completedLevel` reports the highest exercise the learner has completed.
    TOutcomes(const engine::TrainerEngine& engine, std::function<int()> completedLevel,
              QWidget* parent = nullptr);
    ~TOutcomes() override;

    // Reads the run again; while the window is hidden it waits until it is shown.
    void refresh();
    // Shows the window beside `other`, inside the screen.
    void placeBeside(const QWidget* other);

    const engine::OutcomeSummary& summary() const { return summary_; }
    const engine::TrainerEngine& engine() const { return engine_; }

    // "Counts" or "At or below", the chart's two views.
    QTabBar* Views;
    TOutcomeChart* Chart;
    THitRateChart* HitRates;
    QLabel* Heading;
    QLabel* BestName;
    QLabel* BestRight;
    QLabel* BestChance;
    QLabel* BestBand;
    QLabel* SafeName;
    QLabel* SafeRight;
    QLabel* SafeChance;
    QLabel* SafeBand;
    QLabel* Levels;
    QLabel* ExactNote;
    QLabel* Previous;
    // Around the line or picture that has the focus.
    TFocusMark* FocusMark;
    QTableView* Table;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // What the picture shows said in words, for a screen reader.
    void describePicture();

    class TableModel;
    // Everything the window shows depends on; a refresh that finds it unchanged does
    // nothing (in worksheet exercises eleven throws of twelve complete no trial).
    struct Shown {
        int exercise = -1;
        std::uint32_t outcomes = 0;
        int dice = 0;
        std::int32_t best = 0;
        std::int32_t safe = 0;
        int completedLevel = -1;
        std::uint16_t trials = 0;
        std::uint16_t correctBest = 0;
        std::uint16_t correctSafe = 0;
        std::size_t previousTrials = 0;
        bool operator==(const Shown&) const = default;
    };

    const engine::TrainerEngine& engine_;
    std::function<int()> completedLevel_;
    engine::OutcomeSummary summary_;
    std::optional<Shown> shown_;
    TableModel* model_;
};
