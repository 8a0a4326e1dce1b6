// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue.h"
#include "estimates.h"
#include "outcome_tally.h"
#include "random.h"
#include "roll_cycle.h"
#include "statistics.h"
#include "worksheet.h"

#include <optional>
#include <string>

// The engine side of the main window: one exercise's selection, runs, ticks and entries,
// tying the modules together in the order the window's handlers need. The window calls an
// operation, then copies what the parts report onto its controls.
namespace engine {

// Where the new-estimate question goes: a coordinate that came out negative is left to
// the platform (nullopt).
struct QuestionPlace {
    std::optional<int> x;
    std::optional<int> y;
};

// x = left + width / 5, y = top + height / 3 (whole-number divisions) from the main
// window's frame; a negative coordinate leaves that axis at the default place.
QuestionPlace questionPlacement(int left, int top, int width, int height);

// The warning of a failed Start check.
inline constexpr const char* kSafeBelowBestWarning =
    "Safe estimate is less than best estimate.\n\rPlease correct.";
// The question at the stop of a run in exercises 1 to 6.
inline constexpr const char* kNewEstimateQuestion = "Do you want to make a new estimate?";

// The throw the last tick evaluated, as a listener is told of it: the faces shown and,
// when it completed a trial, the outcome and whether Best and Safe were right.
struct EvaluatedThrow {
    DicePair dice;
    int diceCount = 1;
    bool trialComplete = false;
    std::int32_t outcome = 0;
    bool bestRight = false;
    bool safeRight = false;
    std::uint16_t trials = 0;
};

class TrainerEngine {
  public:
    TrainerEngine();
    TrainerEngine(const TrainerEngine&) = delete;
    TrainerEngine& operator=(const TrainerEngine&) = delete;

    // The program's one generator; the learner record reset reseeds it.
    Random& random() { return random_; }
    RollCycle& cycle() { return cycle_; }
    const RollCycle& cycle() const { return cycle_; }
    Worksheet& worksheet() { return worksheet_; }
    const Worksheet& worksheet() const { return worksheet_; }
    Estimates& estimates() { return estimates_; }
    const Estimates& estimates() const { return estimates_; }
    const Statistics& statistics() const { return statistics_; }
    const EvaluatedThrow& lastThrow() const { return lastThrow_; }
    // The outcomes counted by the statistics, value by value (faces in exercise 0).
    const OutcomeTally& outcomes() const { return outcomes_; }

    // The selected exercise, 0 to 6.
    int exercise() const { return exercise_; }
    // Dice in use after the selection: 1 or 2 (the radio buttons follow it).
    int diceCount() const { return cycle_.die2Enabled() ? 2 : 1; }

    // The engine part of selecting an exercise: statistics, worksheet and estimates reset,
    // the exercise's range for both estimates and its dice arranged (exercise 0 keeps the
    // range and the dice as they are); Start enabled in exercise 0 only.
    void SelectExercise(int exercise);
    // The learner picked one or two dice (exercise 0); the faces counted so far with the
    // other number of dice are let go at once.
    void ChooseDice(int count) {
        cycle_.ArrangeDice(count);
        outcomes_.ChooseDice(count);
    }

    // The Start check; on failure Start is disabled and the window shows
    // kSafeBelowBestWarning and puts the focus on Best.
    bool CheckStart();
    // Begins a run: worksheet readied, first throw drawn, cycle started. Start stays
    // enabled (as Stop).
    void StartRun();
    // Ends a run; true when the new-estimate question is to be asked (exercises 1 to 6).
    bool StopRun();

    // One tick of Timer1: evaluates the throw on display when its time is over, counting a
    // completed trial in the statistics, and draws the next throw.
    TickResult Tick();

    // An item button pressed (1 to 6), then the transfer to Best while Transfer is ticked.
    // The first refusal met is reported; a refused entry is not transferred.
    EstimatesUpdate EnterWorksheetItem(int value, bool transfer);
    // Best takes the worksheet total (Transfer ticked).
    EstimatesUpdate TransferTotalToBest();

  private:
    void evaluateThrow();

    Random random_;
    RollCycle cycle_;
    Worksheet worksheet_;
    Estimates estimates_;
    Statistics statistics_;
    OutcomeTally outcomes_;
    EvaluatedThrow lastThrow_;
    int exercise_ = 0;
};

}  // namespace engine
