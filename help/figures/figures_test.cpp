// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The figures of the help topics against values worked out without the engine: the rules
// of the exercises applied directly, and the textbook moments of sums and products.
#include "sums.h"
#include "topics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

using namespace figures;

namespace {

// Holds the computed figures, the topic texts and pictures made from them, and the checker of
// worked sums against values that are derived here from the dice or written out as literals. The
// figures are computed on the first call of All() and then shared by the tests, which read them
// without changing them. byRule and its helpers count the ways to reach each outcome by plain
// enumeration. Tests that go through a table add the text or language of the case to the message,
// so a failure can be traced to its row.
const AllFigures& All() {
    static const AllFigures all = computeAll();
    return all;
}

// Outcome -> number of ways, by the rule of each exercise, independent of the engine.
using Ways = std::map<int, Count>;

// With pairs the rule sees the 36 throws of two dice; without them b stays 1 and each face counts
// once. Different throws with the same result add up: the product 6 comes from 1x6, 2x3, 3x2 and
// 6x1, so its count is 4.
Ways throwDice(const std::function<int(int, int)>& rule, bool pairs) {
    Ways w;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= (pairs ? 6 : 1); ++b) ++w[rule(a, b)];
    return w;
}

// Outcomes add while their ways multiply, as the two parts are independent. For two dice the sum 7
// collects 1 x 1 from six pairs and ends at 6, and the counts together make 6 x 6 = 36.
Ways plus(const Ways& x, const Ways& y) {
    Ways r;
    for (auto [u, m] : x)
        for (auto [v, n] : y) r[u + v] += m * n;
    return r;
}

// Exercises 1, 4 and 6 are a single throw and return from the switch. The others fall through to
// the sum of twelve items.
Ways byRule(int exercise) {
    auto product = [](int a, int b) { return a * b; };
    switch (exercise) {
        case 1:
            return throwDice([](int a, int) { return a; }, false);
        case 4:
            return throwDice(product, true);
        case 6:
            return throwDice([](int a, int b) { return b % 2 == 1 ? a * b : 0; }, true);
    }
    // A sum of 0 reached in one way is the neutral start for plus. An empty map would stay empty
    // through all twelve rounds.
    Ways total{{0, 1}};
    for (int item = 1; item <= 12; ++item) {
        // Exercise 5 adds products of two dice, exercise 3 the face times the item's number, and
        // exercise 2 the bare face. Exercise 3 therefore runs from 1 + 2 + ... + 12 = 78 to six
        // times that, 468.
        total =
            plus(total,
                 exercise == 5
                     ? throwDice(product, true)
                     : throwDice([&](int a, int) { return exercise == 3 ? a * item : a; }, false));
    }
    return total;
}

}  // namespace

TEST(HelpFigures, DistributionsFollowTheRulesOfTheExercises) {
    for (int exercise = 1; exercise <= 6; ++exercise) {
        SCOPED_TRACE(exercise);
        const Distribution& d = All()[exercise].distribution;
        const Ways ways = byRule(exercise);
        // The map is sorted and holds just the outcomes that can be reached, so its first and last
        // keys are the true ends of the range.
        EXPECT_EQ(d.lowest, ways.begin()->first);
        EXPECT_EQ(d.highest(), ways.rbegin()->first);
        for (int v = d.lowest; v <= d.highest(); ++v) {
            const auto it = ways.find(v);
            // Gaps inside the range must have the count 0, such as 7 in exercise 4, which no
            // product of two dice gives. The assertion ends the test at the first difference,
            // where a shifted distribution would otherwise report hundreds.
            ASSERT_EQ(d.count(v), it == ways.end() ? 0 : it->second) << "outcome " << v;
        }
    }
}

TEST(HelpFigures, MomentsAreThoseOfSumsAndProductsOfDice) {
    // 35/12 is 91/6 - 3.5 x 3.5, the mean of the squared faces less the squared mean.
    const double die = 35.0 / 12;                              // variance of one die
    const double product = 91.0 / 6 * 91 / 6 - 12.25 * 12.25;  // E[X^2]E[Y^2] - E[XY]^2
    // Exercise 6 straight from its 36 pairs.
    double mean6 = 0, square6 = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            // An even second die scores 0. The odd ones add up to 9 and the first die to 21, so
            // the mean is 21 x 9 / 36 = 5.25.
            const int v = b % 2 == 1 ? a * b : 0;
            mean6 += v / 36.0;
            square6 += v * v / 36.0;
        }
    // For twelve independent items the means and variances add, and a factor on an item enters its
    // variance squared. The ways are 6^12 and 36^12; the latter is about 4.7e18 and still fits
    // into 64 bits, so totals can be compared exactly.
    const struct {
        int exercise, lowest, highest;
        double mean, variance;
        Count ways;
    } cases[] = {
        {1, 1, 6, 3.5, die, 6},
        {2, 12, 72, 12 * 3.5, 12 * die, 2176782336ULL},
        {3, 78, 468, 3.5 * 78, die * 650, 2176782336ULL},  // 650 = 1^2 + ... + 12^2
        {4, 1, 36, 12.25, product, 36},
        {5, 12, 432, 12 * 12.25, 12 * product, 4738381338321616896ULL},
        {6, 0, 30, mean6, square6 - mean6 * mean6, 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exercise);
        const ExerciseFigures& e = All()[c.exercise];
        EXPECT_EQ(e.figures.lowest, c.lowest);
        EXPECT_EQ(e.figures.highest, c.highest);
        EXPECT_NEAR(e.figures.mean, c.mean, 1e-9);
        // The tolerance is wider than for the mean because the variance is the difference of much
        // larger numbers: in exercise 3 it is about 1895.8 beside a squared mean of 74529.
        EXPECT_NEAR(e.figures.variance, c.variance, 1e-7);
        EXPECT_NEAR(e.figures.cv, std::sqrt(c.variance) / c.mean, 1e-9);
        EXPECT_EQ(e.distribution.total(), c.ways);
        double sum = 0;
        for (int v = c.lowest; v <= c.highest; ++v) sum += e.distribution.probability(v);
        EXPECT_NEAR(sum, 1, 1e-12);
    }
}

TEST(HelpFigures, LevelsAreTheSmallestThatHold) {
    for (int exercise = 1; exercise <= 6; ++exercise) {
        SCOPED_TRACE(exercise);
        const ExerciseFigures& e = All()[exercise];
        const Figures& f = e.figures;
        for (auto [level, share] : {std::pair{f.median, 0.5}, {f.safe90, 0.9}, {f.safe95, 0.95}}) {
            // Both checks are needed: the first alone would also accept a level that is too high.
            // In exercise 6 the median is 0, so the second one asks for the share at -1, below the
            // lowest outcome, and that has to work too.
            EXPECT_GE(e.distribution.atMost(level), share);
            EXPECT_LT(e.distribution.atMost(level - 1), share);
        }
        for (int v = f.lowest; v <= f.highest; ++v)
            EXPECT_LE(e.distribution.probability(v), f.pMostLikely);
        for (int v : f.mostLikely) EXPECT_DOUBLE_EQ(e.distribution.probability(v), f.pMostLikely);
    }
    const Figures& one = All()[1].figures;
    EXPECT_EQ(one.mostLikely, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(one.safe90, 6);  // 5 holds only five times in six
    const Figures& four = All()[4].figures;
    // Both products come up in four ways: 1x6, 2x3 and 2x6, 3x4, each also with the dice swapped.
    EXPECT_EQ(four.mostLikely, (std::vector<int>{6, 12}));
    EXPECT_DOUBLE_EQ(four.pMostLikely, 4.0 / 36);
    // 10 or less comes up in 19 of 36 throws, 9 or less in 17, which is short of half.
    EXPECT_EQ(four.median, 10);
    EXPECT_EQ(four.safe90, 25);  // 24 or less: 32 of 36
    EXPECT_EQ(four.safe95, 30);  // 25 or less: 33 of 36
    const Figures& six = All()[6].figures;
    EXPECT_EQ(six.mostLikely, std::vector<int>{0});
    // The second die is even in 18 of 36 throws. That half is enough to make 0 the median as well.
    EXPECT_DOUBLE_EQ(six.pMostLikely, 0.5);
    EXPECT_EQ(six.median, 0);
}

TEST(HelpFigures, CrossCheckCatchesItemTablesThatDisagreeWithTheEngine) {
    // These are the exercises made of twelve items. An empty string from crossCheck means
    // agreement, so the unchanged tables are checked first; the later failure can then come only
    // from the one value that was raised.
    for (int exercise : {2, 3, 5}) {
        std::vector<ItemTable> items = itemTables(exercise);
        // An assertion, since items[11] is used below and would be out of range in a shorter
        // table.
        ASSERT_EQ(items.size(), 12u);
        EXPECT_EQ(crossCheck(exercise, items, 500, 7), "");
        ++items[11].valueOf.back();  // item 12, the highest face
        EXPECT_NE(crossCheck(exercise, items, 500, 7), "") << exercise;
    }
    // Item 12 of exercise 3 counts the face twelve times.
    EXPECT_EQ(itemTables(3)[11].valueOf, (std::vector<int>{12, 24, 36, 48, 60, 72}));
}

TEST(HelpFigures, TopicsShowTheFiguresAsThePanelDoes) {
    // The expected texts can be worked out by hand: 24 or less in exercise 4 is 32/36 = 88.9%, 72
    // in exercise 2 is one way in 6^12, or 2.18 billion, and 300 in exercise 5 is 300/147 = 2.04
    // times the mean. Two styles of percentage are fixed here, "88.9%" without a blank and "0.89
    // %" with one, so a change to either shows up.
    const struct {
        const char* text;
        const char* expanded;
    } cases[] = {
        {"mean {{4.mean}}, sd {{1.sd}}, CV {{4.cv}}", "mean 12.250, sd 1.708, CV 0.730"},
        {"{{2.mean}} {{3.mean}} {{6.mean}}", "42.000 273.000 5.250"},
        {"{{4.mode}} ({{4.pmode}}, {{4.pmode_in}})", "6 and 12 (11.1%, 1 in 9)"},
        {"{{1.mode}}", "1, 2, 3, 4, 5 and 6"},
        {"{{4.le:24}} {{4.eq:36}} {{4.between:1:36}}", "88.9% 2.8% 100.0%"},
        {"{{2.eq_in:72}}", "1 in 2.18 billion"},
        {"{{3.window:273}} {{4.window:7}} {{1.luck:20:3}}",
         "0.89 % (1 in 112) impossible 30 % to 70 %"},
        {"{{5.le:300}} {{2.eq:72}} {{2.le:72}}", "over 99.9% under 0.1% 100.0%"},
        {"{{4.safe90}} {{4.psafe90}} {{4.safe95}} {{4.psafe95}}", "25 91.7% 30 97.2%"},
        {"{{6.lowest}} to {{6.highest}}, median {{6.median}}", "0 to 30, median 0"},
        {"{{1.sdmean:2}} {{1.sdmean:6}} {{1.sd}}", "1.375 1.662 1.708"},
        {"{{5.times_mean:300}} {{4.times_mean:49}}", "2.04 4.00"},
        // The Progress window's verdict: (30 + 30 + 32 + 33 + 33) of 5 times 36 ways.
        {"{{4.chosen:20:20:24:25:25}} {{4.chosen:25}}", "87.8 % 91.7 %"},
        {"no figures {here}", "no figures {here}"},
    };
    for (const auto& c : cases) EXPECT_EQ(expandTopic(c.text, All()), c.expanded) << c.text;
    const std::string table = expandTopic("{{4.table}}", All());
    EXPECT_NE(table.find("<th>Mean</th><td>12.250</td>"), std::string::npos) << table;
    EXPECT_NE(table.find("<td>25 (holds 91.7% of the time)</td>"), std::string::npos) << table;
}

TEST(HelpFigures, TopicsNamingUnknownFiguresAreRefused) {
    // The refusals cover exercise numbers outside 1 to 6, unknown names, arguments that are
    // absent, surplus or not numbers, a reversed range and braces left open. Some are well formed
    // but have no answer: 7 never comes up in exercise 4, so it has no "1 in" odds, and a single
    // trial has no sample deviation.
    for (const char* text :
         {"{{7.mean}}", "{{0.mean}}", "{{mean}}", "{{4.average}}", "{{4.le}}", "{{4.le:x}}",
          "{{4.le:3:4}}", "{{4.window}}", "{{4.luck:0:3}}", "{{4.mean:2}}", "{{4.eq_in:7}}",
          "{{4.between:9:3}}", "{{4.mean", "{{1.sdmean:1}}", "{{5.sdmean:6}}", "{{5.times_mean}}",
          "{{4.chosen}}", "{{4.chosen:x}}"}) {
        EXPECT_THROW(expandTopic(text, All()), std::runtime_error) << text;
    }
}

TEST(HelpFigures, PictureHasABarPerOutcomeAndTheMarks) {
    const ExerciseFigures& four = All()[4];
    const std::string svg = distributionSvg(4, four);
    // Counts matches in the raw text, so the patterns depend on how the picture writes its
    // attributes, down to the case of the colours.
    auto occurrences = [&svg](const std::string& what) {
        std::size_t n = 0;
        for (auto at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
        return n;
    };
    // 18 products can come up; the two most likely are dark, the key adds one dark square.
    EXPECT_EQ(occurrences("fill=\"#8cc48c\""), 16u);
    EXPECT_EQ(occurrences("fill=\"#006200\""), 3u);
    EXPECT_NE(svg.find(">mean 12.250<"), std::string::npos);
    EXPECT_NE(svg.find("1 time in 10: 25<"), std::string::npos);
    EXPECT_NE(svg.find("1 time in 20: 30<"), std::string::npos);
    EXPECT_NE(svg.find("most likely: 6 and 12 (11.1% each)"), std::string::npos);
    // The closing tag has six characters, so a start seven before the end means that exactly one
    // character follows it. If the tag were absent, npos would not match either.
    EXPECT_EQ(svg.rfind("</svg>"), svg.size() - 7);
}

// The worked sums of a topic hold with the numbers it prints; rounded factors need "&asymp;".
TEST(HelpSums, OnlySumsThatHoldPass) {
    // With "=" the result must agree in the digits printed: 12 x 2.917 is 35.004 and not 35.000,
    // while 1 / 6 may stand as 16.7% but not as 16%. The sign for "about" also allows for factors
    // that were rounded before. In a chain each part counts, so 10.5 = 21 / 3 fails although the
    // first half holds.
    const struct {
        const char* text;
        bool holds;
    } cases[] = {
        {"12 &times; 3.5 = 42.000.", true},
        {"12 &times; 2.917 = 35.000", false},
        {"12 &times; 2.917 &asymp; 35.000", true},
        {"12 &times; 35/12 = 35.000", true},
        {"&radic;12 &times; 1.708 = 5.916", false},
        {"&radic;35 = 5.916", true},
        {"35/12 &times; 650 = 1895.833", true},
        {"2.917 &times; 650 = 1895.833", false},
        {"1 + 2 + 3 + 4 = 10", true},
        {"1 + 2 + 3 + 4 = 12", false},
        {"1 + 2 + &hellip; + 12 = 78", true},  // not worked out
        {"(100 + 121 + 144) / 650 = 0.56", true},
        {"3.5 &times; (1 + 2) = 10.5 = 21 / 3", false},
        {"1&sup2; + 2&sup2; = 5", true},
        {"<b>Mean</b> = 3.5", true},  // a name, no sum
        {"twelve times 2 &asymp; 30", true},
        {"12 &times; 2 &asymp; 30", false},
        {"(100 + 121 + 144) / 650 &asymp; 56%", true},
        {"14 / 650 &asymp; 2%", true},  // rounds to the digit printed
        {"14 / 650 &asymp; 3%", false},
        {"1 / 6 = 16.7%", true},
        {"1 / 6 = 16%", false},
        // Sums in words are checked too.
        {"twelve times 25 is 300, a total", true},
        {"twelve times 25 is 250, a total", false},
        {"six times 78 makes 468.", true},
        {"two plus 2 is five", false},
        {"twelve times in ten", true},  // no sum
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wrongSums(c.text).empty(), c.holds) << c.text;
    }
    // The message quotes just the sum, without the words around it and with the entity turned into
    // its character, followed by the value that was worked out.
    EXPECT_EQ(wrongSums("so 12 &times; 2.917 = 35.000 holds"),
              std::vector<std::string>{"\"12 \u00D7 2.917 = 35.000\" works out as 35.004"});
}

// The marks' labels stack on white grounds that touch, so no line shows between them.
TEST(HelpFigures, MarkLabelsLeaveNoGapForALine) {
    const std::string svg = distributionSvg(5, All()[5]);
    std::vector<std::pair<double, double>> grounds;  // top, bottom
    // The search string spans two neighbouring attributes, so it picks out the label grounds by
    // height and colour, and depends on the order in which the picture writes them.
    for (auto at = svg.find("height=\"16.0\" fill=\"#ffffff\""); at != std::string::npos;
         at = svg.find("height=\"16.0\" fill=\"#ffffff\"", at + 1)) {
        // The position stands before the height in the same element, hence the search backwards.
        // Adding 4 skips the blank, the name, the equals sign and the quote, and stod stops at the
        // closing quote. The bottom is the top plus the height of 16.
        const auto y = svg.rfind(" y=\"", at);
        grounds.emplace_back(std::stod(svg.substr(y + 4)), std::stod(svg.substr(y + 4)) + 16);
    }
    ASSERT_EQ(grounds.size(), 3u);
    EXPECT_EQ(grounds[0].second, grounds[1].first);
    EXPECT_EQ(grounds[1].second, grounds[2].first);
    // Each mark's line begins beside its own label's text, not in a sliver under it.
    std::vector<double> tops;
    for (auto at = svg.find("stroke-width=\"1.5\""); at != std::string::npos;
         at = svg.find("stroke-width=\"1.5\"", at + 1)) {
        const auto y1 = svg.rfind(" y1=\"", at);
        tops.push_back(std::stod(svg.substr(y1 + 5)));
    }
    ASSERT_EQ(tops.size(), 3u);
    // Lines and grounds are paired by their order in the picture, so both have to be drawn in the
    // same order of marks. A line has to begin inside the upper half of its 16 high ground.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_GT(tops[i], grounds[i].first) << i;
        EXPECT_LT(tops[i], grounds[i].first + 8) << i;
    }
}

// Each translation writes the figures as its language does, with the same values.
TEST(HelpFigures, TranslationsWriteTheFiguresTheirLanguagesWay) {
    const char* const text =
        "{{4.mean}} | {{4.pmode}} ({{4.pmode_in}}) | {{2.eq_in:72}} | {{3.window:273}} | "
        "{{4.window:7}} | {{1.luck:20:3}} | {{5.le:300}} | {{2.eq:72}} | {{4.mode}} | "
        "{{5.times_mean:300}}";
    const struct {
        const char* language;
        const char* expanded;
    } cases[] = {
        {"en",
         "12.250 | 11.1% (1 in 9) | 1 in 2.18 billion | 0.89 % (1 in 112) | impossible | 30 % to "
         "70 % | over 99.9% | under 0.1% | 6 and 12 | 2.04"},
        {"de",
         "12,250 | 11,1\u00A0% (1 von 9) | 1 von 2,18 Milliarden | 0,89\u00A0% (1 von 112) | "
         "unmöglich | 30\u00A0% bis 70\u00A0% | über 99,9\u00A0% | unter 0,1\u00A0% | 6 und 12 | "
         "2,04"},
        {"fr",
         "12,250 | 11,1\u00A0% (1 sur 9) | 1 sur 2,18 milliards | 0,89\u00A0% (1 sur "
         "112) | impossible | 30\u00A0% à 70\u00A0% | plus de 99,9\u00A0% | moins de 0,1\u00A0% | "
         "6 et 12 | 2,04"},
        {"es",
         "12,250 | 11,1\u00A0% (1 de cada 9) | 1 de cada 2,18 mil millones | 0,89\u00A0% (1 de "
         "cada "
         "112) | imposible | 30\u00A0% a 70\u00A0% | más del 99,9\u00A0% | menos del 0,1\u00A0% | "
         "6 y 12 | 2,04"},
    };
    for (const auto& c : cases) {
        const Language* language = languageNamed(c.language);
        // Has to be an assertion: languageNamed returns null for a name it does not know, and the
        // next line dereferences the pointer.
        ASSERT_NE(language, nullptr) << c.language;
        EXPECT_EQ(expandTopic(text, All(), *language), c.expanded) << c.language;
    }
    const std::string german = expandTopic("{{4.table}}", All(), *languageNamed("de"));
    EXPECT_NE(german.find("<td>25 (stimmt in 91,7\u00A0% der Fälle)</td>"), std::string::npos)
        << german;
    EXPECT_NE(german.find("<td>je 11,1\u00A0% (1 von 9)</td>"), std::string::npos) << german;
    const std::string svg = distributionSvg(4, All()[4], *languageNamed("fr"));
    EXPECT_NE(svg.find(">moyenne 12,250<"), std::string::npos);
    EXPECT_NE(svg.find("(11,1\u00A0% chacun)"), std::string::npos);
    // An unknown language gives null and not English, so callers have to test the result.
    EXPECT_EQ(languageNamed("nl"), nullptr);
}

// The engine's odds in words take the language's word for the scale, for one and for more.
TEST(HelpFigures, LocalTextNamesTheScaleInTheLanguage) {
    // The scale words do not map one to one by sound: the English billion is "milliard" in French,
    // and the English trillion is "Billionen" in German and "billions" in French. The cases with
    // exactly 1 need the singular, as in "1 Million". The commas that group thousands become
    // no-break spaces in French, and English text comes back unchanged.
    const struct {
        const char* language;
        const char* english;
        const char* local;
    } cases[] = {
        {"de", "1 in 1 million", "1 von 1 Million"},
        {"de", "under 0.0001 % (1 in 14.2 trillion)", "unter 0,0001\u00A0% (1 von 14,2 Billionen)"},
        {"fr", "1 in 1 billion", "1 sur 1 milliard"},
        {"fr", "1 in 4,740,000 trillion", "1 sur 4\u00A0740\u00A0000 billions"},
        {"es", "1 in 21 million", "1 de cada 21 millones"},
        {"es", "88 % to 93 %", "88\u00A0% a 93\u00A0%"},
        {"en", "1 in 14.2 million", "1 in 14.2 million"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(localText(c.english, *languageNamed(c.language)), c.local) << c.english;
    }
}

// Sums in a translation are read with its decimal comma and its words for numbers.
TEST(HelpSums, TranslationsStateSumsInTheirOwnWay) {
    // The decimal comma has to be read as such for 12 x 3,5 to make 42, and dots in German group
    // thousands, as in 2.176.782.336. The no-break space before a percent sign counts both as an
    // entity and as a character. Number words belong to the language passed in: the wrong German
    // sum in the last row passes as English because its words are not read as numbers there.
    const struct {
        const char* language;
        const char* text;
        bool holds;
    } cases[] = {
        {"de", "12 &times; 3,5 = 42.", true},
        {"de", "12 &times; 3,5 = 43.", false},
        {"de", "3,5 &times; (1 + 3 + 5) / 6 = 5,25", true},
        {"de", "(100 + 121 + 144) / 650 &asymp; 56&nbsp;%", true},
        {"de", "(100 + 121 + 144) / 650 &asymp; 57\u00A0%", false},
        {"de", "zwölf mal 25 ergibt 300, eine Summe", true},
        {"de", "Zwölf mal 25 ergibt 250", false},
        {"de", "ein Mittelwert von 3.5", false},  // a decimal point is no German number
        {"de", "1 von 2.176.782.336", true},
        {"fr", "douze fois 25 font 300", true},
        {"fr", "douze fois 25 font 310", false},
        {"fr", "3,5 &times; 3,5 = 12,25", true},
        {"es", "doce por 25 son 300", true},
        {"es", "doce por 25 son 200", false},
        {"es", "12 &times; 12,25 = 148", false},
        {"en", "twelve times 25 is 300", true},
        {"en", "zwölf mal 25 ergibt 250", true},  // English reads no German words
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wrongSums(c.text, *languageNamed(c.language)).empty(), c.holds)
            << c.language << ": " << c.text;
    }
}
