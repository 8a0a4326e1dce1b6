// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "run_history.h"
#include "statistics.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace history {

// A run as the statistics show it at its end, with the exact chances of exercise
// `exercise` (1 to 6) for the estimates chosen.
RecordedRun runOf(int exercise, std::int32_t best, std::int32_t safe,
                  const engine::TrialStatistics& statistics, std::int64_t endedAt);

// The main window's side of the history: which learner's runs are recorded, one row for the
// statistics between two resets (a run stopped and started again without a new estimate goes
// on counting into it), and the history's life with the learner file. The file is opened on
// first use, never at start-up. A failure is reported once; the session then records nothing.
class RunRecorder {
  public:
    // `storedLearner` is the key of the learner file found at start, 0 without one.
    RunRecorder(std::filesystem::path file, std::uint32_t storedLearner);

    // Whose runs are recorded from now on: the stored learner, or a new one.
    void setLearner(std::uint32_t learner) { learner_ = learner; }
    std::uint32_t learner() const { return learner_; }
    // The statistics were reset: the next run is a new row.
    void statisticsReset() { runId_ = 0; }
    bool recording() const { return !failed_; }

    // A run of `exercise` begins: the file is opened and the exercise's exact distribution
    // worked out now, so that its Stop only writes. A failure waits for that Stop.
    void runStarts(int exercise);
    // Records the statistics at the end of a run of exercise 1 to 6 that reached a trial;
    // anything else is no run. The error of the first failure, then nothing.
    [[nodiscard]] std::optional<HistoryError> recordRunEnd(
        int exercise, std::int32_t best, std::int32_t safe,
        const engine::TrialStatistics& statistics, std::int64_t now);
    // The learner file now holds this session's learner: the runs of the one it replaced go.
    void learnerSaved();
    // "No save": the history goes with the learner file.
    void discard();
    // The recorded runs of this session's learner, oldest first.
    [[nodiscard]] std::optional<HistoryError> runs(std::vector<RecordedRun>& runs);

    RunHistory& history() { return history_; }

  private:
    std::optional<HistoryError> openOnce();

    RunHistory history_;
    std::uint32_t stored_;
    std::uint32_t learner_;
    std::int64_t runId_ = 0;
    bool failed_ = false;
    bool tidied_ = false;
    std::optional<HistoryError> pending_;
};

}  // namespace history
