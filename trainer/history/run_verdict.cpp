// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_verdict.h"

#include "catalogue.h"
#include "cumulative_share.h"
#include "outcome_summary.h"

#include <span>

namespace history {

namespace {

// Judges a learner's estimates per exercise from the recorded runs. verdictsOf() picks out each
// exercise's runs, sums them, and measures how far the chance meant by the Safe estimates lies
// outside a target band, here in aimingOf(). It does so for all runs and for the earlier and later
// half, whose misses show the change. The runs must come oldest first.
Aiming aimingOf(std::span<const RecordedRun> runs, double low, double high) {
    Aiming a;
    double weighted = 0;
    for (const RecordedRun& run : runs) {
        ++a.runs;
        a.trials += run.trials;
        weighted += run.safeChance * run.trials;
    }
    // Longer runs weigh more: 0.8 over 10 trials and 0.95 over 30 give 36.5 / 40 = 0.9125.
    a.meant = a.trials > 0 ? weighted / a.trials : 0;
    if (a.meant < low) {
        a.aim = Aim::TooLow;
        a.miss = low - a.meant;
    } else if (a.meant > high) {
        a.aim = Aim::TooHigh;
        a.miss = a.meant - high;
    }
    return a;
}

}  // namespace

std::vector<RecordedRun> runsOfExercise(const std::vector<RecordedRun>& runs, int exercise) {
    std::vector<RecordedRun> of;
    for (const RecordedRun& run : runs) {
        if (run.exercise == exercise) {
            of.push_back(run);
        }
    }
    return of;
}

std::vector<ExerciseVerdict> verdictsOf(const std::vector<RecordedRun>& runs) {
    std::vector<ExerciseVerdict> verdicts;
    for (int e = 1; e < engine::kExerciseCount; ++e) {
        const std::vector<RecordedRun> of = runsOfExercise(runs, e);
        if (of.empty()) {
            continue;
        }
        const engine::Distribution& exact = engine::exactDistributionOf(e);
        ExerciseVerdict v;
        v.exercise = e;
        v.safe90 = engine::levelExceededOneIn(exact, 10);
        v.safe95 = engine::levelExceededOneIn(exact, 20);
        // On target: holding at least 9 times in 10 (which a single Safe does from the 9-in-10
        // level on), and no more often than the 19-in-20 level does.
        const double low = 0.9;
        const double high = exact.atMost(v.safe95);
        double bestWeighted = 0;
        for (const RecordedRun& run : of) {
            v.trials += run.trials;
            v.safeHeld += run.safeRight;
            v.bestRight += run.bestRight;
            bestWeighted += run.bestChance * run.trials;
        }
        v.runs = static_cast<int>(of.size());
        // The recorder stores no run without trials, so the divisor is above 0 once there is a
        // run.
        v.heldShare = static_cast<double>(v.safeHeld) / v.trials;
        v.bestShare = static_cast<double>(v.bestRight) / v.trials;
        v.bestMeant = bestWeighted / v.trials;
        // Depends on the exercise alone, so any of its runs would do.
        v.likeliestChance = of.front().likeliestChance;
        v.all = aimingOf(of, low, high);
        if (v.runs >= 2) {
            // With an odd number the middle run is in neither half: of 5 runs, the first 2 are
            // compared with the last 2.
            const std::size_t half = of.size() / 2;
            const std::span<const RecordedRun> all(of);
            v.first = aimingOf(all.first(half), low, high);
            v.last = aimingOf(all.last(half), low, high);
            // Closer or further by more than rounding, else the same.
            constexpr double kSame = 1e-9;
            // A miss that falls from 0.05 to 0.02 is Closer, whichever side of the band each lies
            // on.
            v.change = v.last.miss < v.first.miss - kSame   ? Change::Closer
                       : v.last.miss > v.first.miss + kSame ? Change::Further
                                                            : Change::Same;
        }
        verdicts.push_back(v);
    }
    return verdicts;
}

}  // namespace history
