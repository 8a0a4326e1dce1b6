// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// The seven exercises: what the learner estimates and which panels are in use.
namespace engine {

enum class PanelUse { Hidden, Enabled, Greyed };

struct Exercise {
    int lowest;  // Best and Safe range; unused in exercise 0
    int highest;
    int dice;             // 1 or 2; 0 = the learner's choice (exercise 0)
    PanelUse estimates;   // PanelEst1
    PanelUse work;        // PanelWork
    PanelUse diceChoice;  // PanelDice
    bool startEnabled;    // Start usable right after selection
};

inline constexpr int kExerciseCount = 7;

inline constexpr std::array<Exercise, kExerciseCount> kCatalogue{{
    {0, 0, 0, PanelUse::Hidden, PanelUse::Hidden, PanelUse::Enabled, true},
    {1, 6, 1, PanelUse::Enabled, PanelUse::Greyed, PanelUse::Greyed, false},
    {12, 72, 1, PanelUse::Enabled, PanelUse::Enabled, PanelUse::Greyed, false},
    {78, 468, 1, PanelUse::Enabled, PanelUse::Enabled, PanelUse::Greyed, false},
    {1, 36, 2, PanelUse::Enabled, PanelUse::Greyed, PanelUse::Greyed, false},
    {12, 432, 2, PanelUse::Enabled, PanelUse::Enabled, PanelUse::Greyed, false},
    {0, 30, 2, PanelUse::Enabled, PanelUse::Greyed, PanelUse::Greyed, false},
}};

// Worksheet exercises build a trial from twelve throws; the others from one.
constexpr bool isWorksheetExercise(int exercise) {
    return exercise == 2 || exercise == 3 || exercise == 5;
}

}  // namespace engine
