// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How each language of the help file writes what the figure tool puts into its topics and
// pictures, and the words its sums in words are made of.
namespace figures {

struct Language {
    std::string code;           // "en", or the name of the translation's folder: "de"
    char decimal;               // '.' or ','
    std::string group;          // between groups of three digits: "," or "."
    std::string percent;        // after a percentage in a table: "%", or with a no-break space
    std::string windowPercent;  // the same as the Outcomes window writes it: " %"
    std::string to;             // "1 to 6"
    std::string listAnd;        // "6 and 12"
    std::string oneIn;          // "1 in 9"
    std::string eachBefore;     // "11.1% each", "je 11,1 %"
    std::string eachAfter;
    std::string under;  // "under 0.1%"
    std::string over;
    std::string impossible;
    // "1 in 14.2 million": the words for 10^6, 10^9 and 10^12, for one and for more.
    struct Scale {
        std::string english, one, many;
    };
    std::vector<Scale> scales;
    std::string holdsBefore;  // "25 (holds 91.7% of the time)"
    std::string holdsAfter;
    // The rows of a learning point's table, in their order.
    std::string rowOutcomes, rowMean, rowSd, rowCv, rowMostLikely, rowChance, rowMedian, rowSafe90,
        rowSafe95;
    std::string pictureAlt;
    std::string pictureCaption;
    std::string pictureTitle;  // "%1" stands for the exercise
    std::string meanMark;      // before the mean: "mean 12.250"
    std::string safe90Mark;    // before the level: "Safe, exceeded at most 1 time in 10: 25"
    std::string safe95Mark;
    std::string mostLikelyKey;  // "most likely: 6 and 12 (11.1% each)"
    std::string outcomeAxis;
    std::string shareAxis;
    // Sums in words: "twelve times 25 is 300".
    std::vector<std::pair<std::string, int>> numberWords;  // in lower case
    std::string times, plus, minus;
    std::vector<std::string> results;  // "is", "makes"
};

const Language& english();
// The languages the topics are translated into, by their folders.
const std::vector<Language>& translations();
// English or a translation by its code; null when there is none.
const Language* languageNamed(std::string_view code);

// A number written in English digits ("12.250", "2,176,782,336") as `language` writes it.
std::string localNumber(std::string_view english, const Language& language);
// A text of the engine's with its numbers and its few words as `language` writes them:
// "under 0.1 %", "0.89 % (1 in 112)", "impossible".
std::string localText(std::string_view english, const Language& language);

}  // namespace figures
