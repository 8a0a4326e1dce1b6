// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "run_history.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A learner's history as a CSV file for a teacher: UTF-8, a header row, one row per run with
// the learner's name, dates in ISO 8601; and the class table made from several such files.
namespace history {

// The header row's column names, in order.
const std::vector<std::string>& csvColumns();

// The whole file, rows ending in CR LF as RFC 4180 has them, oldest run first.
std::string historyCsv(std::string_view learnerName, const std::vector<RecordedRun>& runs);

struct LearnerRun {
    std::string learner;
    RecordedRun run;
};

// Reads a file historyCsv wrote. A file that is not one gives nullopt and `why`.
std::optional<std::vector<LearnerRun>> parseHistoryCsv(std::string_view text, std::string& why);

// One learner of the class table.
struct ClassRow {
    std::string learner;
    int completed = 0;  // exercises completed in order: 1 to n each had a run of 12 trials
    int runs = 0;
    int trials = 0;
    double held = 0;   // the share of trials Safe held
    double meant = 0;  // the exact chance of the Safes chosen, trial by trial
};

// A row per learner, in the order they first appear.
std::vector<ClassRow> classTable(const std::vector<LearnerRun>& runs);

}  // namespace history
