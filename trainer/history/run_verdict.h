// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "run_history.h"

#include <vector>

// What a learner's runs of one exercise say about their judgement, by the exact
// distributions: how often Safe held, how often the Safes chosen hold by the exact chances,
// whether that is below 9 times in 10 or above 19 times in 20, and how it changed.
namespace history {

enum class Aim {
    TooLow,    // the Safes chosen hold less often than 9 times in 10
    OnTarget,  // from 9 times in 10 to the 19-in-20 level's chance
    TooHigh,   // more often than the 19-in-20 level's: Safe could come down
};

// The runs of a part of the history, trials weighed alike.
struct Aiming {
    int runs = 0;
    int trials = 0;
    double meant = 0;  // the exact chance of the Safes chosen, trial by trial
    Aim aim = Aim::OnTarget;
    // How far `meant` lies outside the target band; 0 inside it.
    double miss = 0;
};

enum class Change { None, Closer, Same, Further };

struct ExerciseVerdict {
    int exercise = 0;
    int runs = 0;
    int trials = 0;
    int safeHeld = 0;
    double heldShare = 0;  // of all trials
    int safe90 = 0;        // the lowest Safe that holds 9 times in 10
    int safe95 = 0;        // and 19 times in 20
    Aiming all;
    // With two runs or more: the first half of the runs against the last half.
    Aiming first;
    Aiming last;
    Change change = Change::None;
    int bestRight = 0;
    double bestShare = 0;
    double bestMeant = 0;        // the exact chance of the Bests chosen, trial by trial
    double likeliestChance = 0;  // the most likely outcome's
};

// One verdict per exercise with runs, in the order of the exercises; `runs` oldest first.
std::vector<ExerciseVerdict> verdictsOf(const std::vector<RecordedRun>& runs);

// The runs of one exercise, oldest first.
std::vector<RecordedRun> runsOfExercise(const std::vector<RecordedRun>& runs, int exercise);

}  // namespace history
