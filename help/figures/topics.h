// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "distribution.h"

#include <array>
#include <string>
#include <string_view>

// The pictures and figure texts of the help topics.
namespace figures {

struct ExerciseFigures {
    Distribution distribution;
    Figures figures;
};

// Exercises 1 to 6 at index 1 to 6; index 0 is unused.
using AllFigures = std::array<ExerciseFigures, 7>;

// Works out every exercise, cross-checking the worksheet exercises against whole trials
// through the engine; throws std::runtime_error when they disagree.
AllFigures computeAll();

// The file name of an exercise's picture, "distribution4.svg".
std::string pictureName(int exercise);

// The picture of one exercise's distribution: a bar per outcome, the most likely outcomes
// in a darker colour, and the mean and the two Safe levels marked.
std::string distributionSvg(int exercise, const ExerciseFigures& f,
                            const Language& language = english());

// Replaces every {{n.key}} in a topic by the figure it names, n being the exercise:
//   lowest highest mean sd variance cv median mode pmode pmode_in safe90 psafe90 safe95
//   psafe95 picture table, and with arguments le:v eq:v eq_in:v between:a:b, sdmean:n (the
//   mean sample standard deviation after n trials), times_mean:v (v over the mean), and as
//   the Outcomes window writes them window:v (the chance of v, "0.89 % (1 in 112)" or
//   "impossible") and luck:n:v (the middle 95 % of the share of n trials at or below v), and
//   as the Progress window writes it chosen:v1:v2:... (how often the Safes v1, v2, ... of
//   runs of equally many trials hold).
// Words and numbers are written as `language` writes them. An unknown key, exercise or
// argument throws std::runtime_error naming it.
std::string expandTopic(std::string_view text, const AllFigures& all,
                        const Language& language = english());

}  // namespace figures
