// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_targets.h"
#include "history/run_csv.h"

#include <bit>
#include <string>

namespace kubos_fuzz {

namespace {

// Equal field by field, reals as their bits.
bool sameRun(const history::RecordedRun& a, const history::RecordedRun& b) {
    // Comparing bits lets a NaN equal itself, which == would refuse, and keeps 0.0 apart from
    // -0.0, so the text form must carry each real exactly.
    return a.endedAt == b.endedAt && a.exercise == b.exercise && a.best == b.best &&
           a.safe == b.safe && a.trials == b.trials && a.bestRight == b.bestRight &&
           a.safeRight == b.safeRight &&
           std::bit_cast<std::uint64_t>(a.mean) == std::bit_cast<std::uint64_t>(b.mean) &&
           std::bit_cast<std::uint64_t>(a.stdDev) == std::bit_cast<std::uint64_t>(b.stdDev) &&
           a.bestChance == b.bestChance && a.safeChance == b.safeChance &&
           a.likeliestChance == b.likeliestChance;
}

}  // namespace

// Text that parses is taken one run at a time through historyCsv and parseHistoryCsv again, so a
// run that does not survive fails by itself; after that the class table built from the same runs
// is checked for its ranges.
void HistoryCsv(Input data) {
    const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    std::string why;
    const auto runs = history::parseHistoryCsv(text, why);
    if (!runs) {
        Check(!why.empty(), "a refused file gives no reason");
        return;
    }
    for (const history::LearnerRun& l : *runs) {
        // Written back, every run reads as it was, with its learner's name.
        const std::string again = history::historyCsv(l.learner, {l.run});
        std::string whyAgain;
        const auto read = history::parseHistoryCsv(again, whyAgain);
        // This comes before the two checks below because they use read->front(), which needs a
        // parsed result with an element in it.
        Check(read && read->size() == 1, "a run read cannot be read once written back");
        Check(read->front().learner == l.learner, "writing back changes the learner's name");
        Check(sameRun(read->front().run, l.run), "writing back changes the run");
    }
    for (const history::ClassRow& row : history::classTable(*runs)) {
        // Each run must bring at least one trial: a row of 3 runs with 2 trials fails.
        Check(row.trials >= row.runs && row.runs >= 1, "a class row counts no run");
        // Both ends are tested with comparisons that are false for a NaN, so a share computed as
        // 0/0 fails here too.
        Check(row.held >= 0 && row.held <= 1 && row.meant >= 0 && row.meant <= 1,
              "a class row's share is not a share");
        Check(row.completed >= 0 && row.completed <= 6, "a class row completed no exercise");
    }
}

}  // namespace kubos_fuzz
