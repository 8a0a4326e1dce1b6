// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trainer_engine.h"

namespace engine {

// Steers one exercise from selection through runs, ticks and learner entries by passing results
// between the dice cycle, worksheet, estimates, statistics and outcome tally. A tick goes to the
// cycle, which calls back into evaluateThrow; there the worksheet turns the dice into an outcome,
// and a completed trial is scored against the estimates and tallied. Selecting an exercise resets
// the counts, worksheet and estimates, so it comes before entries and runs. StartRun and StopRun
// use the same toggle of the cycle, so they have to alternate.
QuestionPlace questionPlacement(int left, int top, int width, int height) {
    QuestionPlace place;
    const int x = left + width / 5;
    const int y = top + height / 3;
    if (x >= 0)
        place.x = x;
    if (y >= 0)
        place.y = y;
    return place;
}

TrainerEngine::TrainerEngine() : cycle_(random_) {
    cycle_.setStartUpValues();
}

void TrainerEngine::SelectExercise(int exercise) {
    // The number indexes kCatalogue below, so one outside the table is dropped before anything is
    // reset.
    if (exercise < 0 || exercise >= kExerciseCount)
        return;
    exercise_ = exercise;
    statistics_.ResetStatistics();
    outcomes_.Reset(exercise);
    worksheet_.ResetForExercise();
    estimates_.resetToUnset();
    const Exercise& row = kCatalogue[static_cast<std::size_t>(exercise)];
    if (exercise == 0) {
        // The learner's dice stay; arranging them again hides them.
        cycle_.ArrangeDice(diceCount());
        estimates_.setStartEnabled(true);
        return;
    }
    estimates_.setRange(row.lowest, row.highest);
    cycle_.ArrangeDice(row.dice);
}

bool TrainerEngine::CheckStart() {
    if (estimates_.SafeNotBelowBest(exercise_))
        return true;
    estimates_.setStartEnabled(false);
    return false;
}

void TrainerEngine::StartRun() {
    worksheet_.PrepareWorksheetForRun(exercise_);
    cycle_.DrawDice();
    cycle_.ToggleRun();
    estimates_.setStartEnabled(true);
}

bool TrainerEngine::StopRun() {
    cycle_.ToggleRun();
    estimates_.setStartEnabled(true);
    return exercise_ != 0;
}

void TrainerEngine::evaluateThrow() {
    const DicePair dice = cycle_.dice();
    const ThrowResult result = worksheet_.EvaluateThrow(exercise_, dice.die1, dice.die2);
    // This is a copy because UpdateStatistics changes the counters in place; bestRight and
    // safeRight are found below by seeing which counter moved.
    const TrialStatistics before = statistics_.values();
    lastThrow_ = {dice,  diceCount(), result.trialComplete, result.outcome,
                  false, false,       before.Trials};
    if (result.trialComplete) {
        statistics_.UpdateStatistics(result.outcome, estimates_.best().value(),
                                     estimates_.safe().value());
        const TrialStatistics& after = statistics_.values();
        lastThrow_.bestRight = after.CorrectBest != before.CorrectBest;
        lastThrow_.safeRight = after.CorrectSafe != before.CorrectSafe;
        lastThrow_.trials = after.Trials;
        outcomes_.RecordTrial(result.outcome, estimates_.best().value(), estimates_.safe().value());
    } else if (exercise_ == 0) {
        // Exercise 0 completes no trial, so its bare faces are tallied here; an unfinished trial
        // of exercises 2, 3 or 5 tallies nothing.
        outcomes_.RecordThrow(dice.die1, dice.die2, diceCount());
    }
}

TickResult TrainerEngine::Tick() {
    return cycle_.Tick([this] { evaluateThrow(); });
}

EstimatesUpdate TrainerEngine::EnterWorksheetItem(int value, bool transfer) {
    const WorksheetUpdate entry = worksheet_.EnterWorksheetItem(exercise_, value);
    if (entry.refused()) {
        EstimatesUpdate refused;
        refused.error = entry.error;
        return refused;
    }
    return transfer ? TransferTotalToBest() : EstimatesUpdate{};
}

EstimatesUpdate TrainerEngine::TransferTotalToBest() {
    return estimates_.TransferTotalToBest(worksheet_.editEst());
}

}  // namespace engine
