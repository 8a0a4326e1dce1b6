// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_recorder.h"

#include "outcome_summary.h"

#include <algorithm>
#include <utility>

namespace history {

// Turns the statistics at the end of a run into a stored row and decides when the history file is
// opened, tidied, written and given up. Recording goes through openOnce(), which clears out other
// learners' runs once before the first store. runId_ ties successive stores to one row until a
// reset, and failed_ ends recording for the session after the first error.
RecordedRun runOf(int exercise, std::int32_t best, std::int32_t safe,
                  const engine::TrialStatistics& statistics, std::int64_t endedAt) {
    const engine::Distribution& exact = engine::exactDistributionOf(exercise);
    RecordedRun run;
    run.endedAt = isoLocalTime(endedAt);
    run.exercise = exercise;
    run.best = best;
    run.safe = safe;
    run.trials = statistics.Trials;
    run.bestRight = statistics.CorrectBest;
    run.safeRight = statistics.CorrectSafe;
    run.mean = statistics.Mean;
    run.stdDev = statistics.StdDev;
    run.bestChance = exact.probability(best);
    run.safeChance = exact.atMost(safe);
    // On a tie this is the first, lowest outcome, whose chance is the same. The index counts from
    // the lowest outcome: lowest 2 and index 5 mean outcome 7.
    const auto likeliest = std::max_element(exact.counts.begin(), exact.counts.end());
    run.likeliestChance =
        exact.probability(exact.lowest + static_cast<int>(likeliest - exact.counts.begin()));
    return run;
}

RunRecorder::RunRecorder(std::filesystem::path file, std::uint32_t storedLearner)
    : history_(std::move(file)), stored_(storedLearner), learner_(storedLearner) {}

std::optional<HistoryError> RunRecorder::openOnce() {
    if (auto error = history_.open()) {
        return error;
    }
    // Set only after success, so a failed tidying is not taken as done.
    if (!tidied_) {
        // Runs of a new learner who never saved belong to no one now.
        if (auto error = history_.keepOnly(stored_, learner_)) {
            return error;
        }
        tidied_ = true;
    }
    return std::nullopt;
}

void RunRecorder::runStarts(int exercise) {
    if (failed_ || exercise < 1 || exercise > 6) {
        return;
    }
    engine::exactDistributionOf(exercise);
    if (auto error = openOnce()) {
        pending_ = std::move(error);
        failed_ = true;
        history_.close();
    }
}

std::optional<HistoryError> RunRecorder::recordRunEnd(int exercise, std::int32_t best,
                                                      std::int32_t safe,
                                                      const engine::TrialStatistics& statistics,
                                                      std::int64_t now) {
    // Comes before the failed_ check, because runStarts() sets both and the error would otherwise
    // never be told. A run without trials leaves it waiting.
    if (pending_ && statistics.Trials > 0) {
        return std::exchange(pending_, std::nullopt);
    }
    if (failed_ || exercise < 1 || exercise > 6 || statistics.Trials == 0) {
        return std::nullopt;
    }
    auto error = openOnce();
    if (!error) {
        RecordedRun run = runOf(exercise, best, safe, statistics, now);
        // 0 inserts a new row; the id kept from an earlier store replaces that row.
        run.id = runId_;
        run.learner = learner_;
        error = history_.store(run);
        if (!error) {
            runId_ = run.id;
            return std::nullopt;
        }
    }
    failed_ = true;
    history_.close();
    return error;
}

void RunRecorder::learnerSaved() {
    stored_ = learner_;
    // Without a file there is nothing to tidy, and opening would create one.
    if (failed_ || !std::filesystem::exists(history_.file())) {
        return;
    }
    // A failure here costs nothing: the next open tidies by the same rule.
    tidied_ = false;
    if (!openOnce()) {
        history_.close();
    }
}

void RunRecorder::discard() {
    history_.remove();
    // The row went with the file, so its id must not be used again.
    runId_ = 0;
}

// Neither tidies nor looks at failed_, so reading is still tried after recording has stopped.
std::optional<HistoryError> RunRecorder::runs(std::vector<RecordedRun>& runs) {
    if (!std::filesystem::exists(history_.file())) {
        runs.clear();
        return std::nullopt;
    }
    if (auto error = history_.open()) {
        return error;
    }
    return history_.load(learner_, runs);
}

}  // namespace history
