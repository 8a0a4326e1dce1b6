// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outcome_summary.h"

#include "binomial_band.h"
#include "catalogue.h"
#include "cumulative_share.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

// Marks a phrase for the translators' tools, which read these as Qt's markers; the engine
// itself uses no Qt.
#define KUBOS_PHRASE(context, text) text
// A counted phrase reaches the table through this marker as its plural; the singular beside it in
// the row stays unmarked.
#define KUBOS_COUNTED_PHRASE(context, text) text

namespace engine {

namespace {

// Turns a run's tally, its right-counts and the exact distribution into finished strings.
// summariseOutcomes gathers them: it asks the small formatters for each text, and these build on
// one another, from the choice of digits up to whole sentences. The phrases come from the Wording
// handed down through the calls, so another language replaces the words while the arithmetic stays
// here. The state kept between calls is the English wording and a cache of distributions, to which
// a summary may point.
struct EnglishPhrase {
    const char* text;
    const char* one = nullptr;  // a counted phrase's form for a count of one
    bool figure = false;        // words of a figure, which the window layer words as figures
};

// Rows stand in the order of Phrase, because english() uses the enumerator's value as the index. A
// row out of place gives another phrase's words without any error.
constexpr EnglishPhrase kEnglish[] = {
    {"under %1", nullptr, true},
    {"over %1", nullptr, true},
    {KUBOS_PHRASE("engine", "%1 right: no trials yet")},
    {KUBOS_PHRASE("engine", "%1 right: %2 of %3 (%4)")},
    {"1 in %1", nullptr, true},
    {"1 in %1 million", nullptr, true},
    {"1 in %1 billion", nullptr, true},
    {"1 in %1 trillion", nullptr, true},
    {"impossible", nullptr, true},
    {KUBOS_PHRASE("engine", "can never be right")},
    {KUBOS_PHRASE("engine", "could be right %1 of the time")},
    {KUBOS_PHRASE("engine", "could be right %1 (%2) of the time")},
    {"%1 to %2", nullptr, true},
    {KUBOS_PHRASE("engine", "%1 by luck alone: %2")},
    {KUBOS_PHRASE("engine", "Best")},
    {KUBOS_PHRASE("engine", "Safe")},
    {KUBOS_PHRASE("engine", "Best %1")},
    {KUBOS_PHRASE("engine", "Safe %1")},
    {KUBOS_PHRASE("engine", "Best not set")},
    {KUBOS_PHRASE("engine", "Safe not set")},
    {KUBOS_PHRASE("engine", "Last run: %1, %2")},
    {KUBOS_PHRASE("engine", "The exact chances appear once you have completed exercise %1.")},
    {KUBOS_PHRASE("engine", "Safe %1 holds 9 times in 10 and 19 in 20")},
    {KUBOS_PHRASE("engine", "Safe %1 holds 9 times in 10, Safe %2 19 times in 20")},
    {KUBOS_COUNTED_PHRASE("engine", "Exercise %1: %n throws of two dice"),
     "Exercise %1: %n throw of two dice"},
    {KUBOS_COUNTED_PHRASE("engine", "Exercise %1: %n throws of one die"),
     "Exercise %1: %n throw of one die"},
    {KUBOS_COUNTED_PHRASE("engine", "Exercise %1: %n trials"), "Exercise %1: %n trial"},
};
// Compares the number of rows with the last enumerator, so Trials has to stay last in Phrase. It
// notices a forgotten row but not two rows in swapped order.
static_assert(std::size(kEnglish) == static_cast<std::size_t>(Phrase::Trials) + 1);

const EnglishPhrase& english(Phrase phrase) {
    return kEnglish[static_cast<std::size_t>(phrase)];
}

}  // namespace

const char* englishPhrase(Phrase phrase) {
    return english(phrase).text;
}

bool wordsAFigure(Phrase phrase) {
    return english(phrase).figure;
}

std::string Wording::text(Phrase phrase) const {
    return englishPhrase(phrase);
}

// Only a count of exactly one takes the singular, so zero reads "0 trials". A phrase without a
// singular keeps its one form.
std::string Wording::counted(Phrase phrase, std::uint32_t count) const {
    const EnglishPhrase& e = english(phrase);
    std::string text = count == 1 && e.one != nullptr ? e.one : e.text;
    // Only %n is replaced here; %1 stays for a later fill(). With 20 trials the pattern becomes
    // "Exercise %1: 20 trials".
    if (const std::size_t at = text.find("%n"); at != std::string::npos) {
        text.replace(at, 2, std::to_string(count));
    }
    return text;
}

const Wording& englishWording() {
    // Built on the first call and kept until the program ends, so the reference can serve as a
    // default argument everywhere.
    static const Wording words;
    return words;
}

std::string fill(const std::string& pattern, std::initializer_list<std::string> values) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The last character has no successor; the zero put in its place fails the digit test, so
        // a '%' at the end is copied as it is.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '1');
        // One digit is read, so "%10" means %1 followed by a 0. A placeholder without a value
        // stays in the text: with one value, "%2" gives number 1, which is not below the size of
        // 1.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && number < values.size()) {
            text += *(values.begin() + number);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string PercentText(double p, int decimals, const Wording& words) {
    // With one decimal this is 0.0005, so 0.0003 becomes "under 0.1 %" and 0.9996 "over 99.9 %".
    const double half = 0.5 * std::pow(10.0, -decimals) / 100;  // half the last digit
    char number[32];
    if (p > 0 && p < half) {
        std::snprintf(number, sizeof number, "%.*f %%", decimals, 2 * half * 100);
        return fill(words.text(Phrase::Under), {number});
    }
    // The bound itself belongs here, as halves round up and would otherwise show as 100 %.
    // Certainty, p = 1, passes on to the plain form.
    if (p < 1 && p >= 1 - half) {
        std::snprintf(number, sizeof number, "%.*f %%", decimals, 100 - 2 * half * 100);
        return fill(words.text(Phrase::Over), {number});
    }
    // Halves away from zero, as the statistics panel rounds.
    const double scale = std::pow(10.0, decimals);
    // Rounded before printing, since printf may take an exact half to the even digit: 12.5 with no
    // decimals has to give 13, not 12.
    std::snprintf(number, sizeof number, "%.*f %%", decimals, std::round(p * 100 * scale) / scale);
    return number;
}

namespace {

// A share of trials: whole per cents from 10 %, below that as a chance is written, so a
// rare Best's hit rate compares with its chance.
std::string sharePercent(double share, const Wording& words) {
    // A share of zero takes the first path and reads "0 %"; chancePercent would write "0.0 %". 3
    // of 20 gives "15 %", 1 of 500 gives "0.20 %".
    return share >= 0.1 || share <= 0 ? PercentText(share, 0, words) : chancePercent(share, words);
}

}  // namespace

std::string rightText(const std::string& estimate, std::uint32_t right, std::uint32_t trials,
                      const Wording& words) {
    // Returns before the division below, which needs at least one trial.
    if (trials == 0) {
        return fill(words.text(Phrase::RightNoTrials), {estimate});
    }
    return fill(words.text(Phrase::Right),
                {estimate, std::to_string(right), std::to_string(trials),
                 sharePercent(static_cast<double>(right) / trials, words)});
}

std::string chancePercent(double p, const Wording& words) {
    // Keeps zero away from the logarithm below. From 0.9995 on, one decimal would round to 100.0,
    // so PercentText words it as "over 99.9 %".
    if (p <= 0 || p >= 1 || p >= 0.9995) {
        return PercentText(p, 1, words);
    }
    if (p < 1e-6) {
        return fill(words.text(Phrase::Under), {"0.0001 %"});
    }
    // One decimal from 1 %, and one more for every tenfold below it.
    const int decimals = std::max(1, 1 - static_cast<int>(std::floor(std::log10(p * 100))));
    char number[32];
    // For p = 0.0089 the percentage is 0.89, its logarithm floors to -1 and two decimals give
    // "0.89 %". For 0.167 the floor is 1, and the minimum of one decimal gives "16.7 %".
    std::snprintf(number, sizeof number, "%.*f %%", decimals, p * 100);
    return number;
}

namespace {

// Digits with a comma before every group of three from the right: "2,345".
std::string withThousands(Count n) {
    const std::string digits = std::to_string(n);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: in "2345" three remain at index 1, so the comma goes
        // before the 3. The test for i > 0 keeps one from leading "234567".
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

}  // namespace

// `ways` is the divisor, so an outcome with no ways must be sorted out before the call, as
// exactChanceText does. Half of `ways` is added to round to nearest: 4 of 36 gives 38 / 4 = 9.
std::string oneInText(Count ways, Count total, const Wording& words) {
    // total + ways / 2 stays below 2^64: total is at most 36^12.
    const Count n = (total + ways / 2) / ways;
    if (n < 1'000'000) {
        return fill(words.text(Phrase::OneIn), {withThousands(n)});
    }
    // Three significant figures, halves rounded up, as a number of millions, billions or
    // trillions; beyond a thousand trillion still of trillions.
    Count unit = 1;
    int digits = 1;
    // Leaves `unit` as the highest power of ten not above n, and `digits` as n's length. Dividing
    // n, rather than comparing it with a larger power, avoids overflow near the top of the type.
    while (n / unit >= 10) {
        unit *= 10;
        ++digits;
    }
    // For n = 14,234,567 the unit is 10,000,000 and the step 100,000, so the figures come to 142.
    const Count step = unit / 100;  // the third figure's place
    Count figures = (n + step / 2) / step;
    // Rounding can carry into a fourth figure: 999,600,000 gives 1000. It becomes 100 with one
    // digit more, and so moves on from millions to "1 in 1 billion".
    if (figures == 1000) {
        figures = 100;
        ++digits;
    }
    const struct {
        int digits;
        Phrase name;
    } scales[] = {
        {13, Phrase::OneInTrillion}, {10, Phrase::OneInBillion}, {7, Phrase::OneInMillion}};
    // Runs from the largest scale down, so the first one that fits is the right one.
    for (const auto& scale : scales) {
        if (digits >= scale.digits) {
            // The figures are hundreds of 10^(digits - 3); the scale counts 10^(scale - 1).
            const int shift = digits - scale.digits;  // places left of the scale's point, less 1
            std::string number;
            // No decimals are left from here on. Each place beyond the third adds a zero: 19
            // digits with figures 474 give a shift of 6, four zeros and "4,740,000" trillion.
            if (shift >= 2) {
                Count whole = figures;
                for (int i = 2; i < shift; ++i) {
                    whole *= 10;
                }
                number = withThousands(whole);
            } else {
                // The shift is 0 or 1 here, leaving one or two figures before the point: 142 with
                // eight digits gives "14.2".
                const std::string f = std::to_string(figures);
                number = f.substr(0, static_cast<std::size_t>(shift + 1)) + "." +
                         f.substr(static_cast<std::size_t>(shift + 1));
                // The point stops this loop, so zeros of the whole part survive: "10.0" becomes
                // "10." and then "10".
                while (number.back() == '0') {
                    number.pop_back();
                }
                if (number.back() == '.') {
                    number.pop_back();
                }
            }
            return fill(words.text(scale.name), {number});
        }
    }
    // Not reached: n has seven digits at least.
    return fill(words.text(Phrase::OneIn), {withThousands(n)});
}

std::string rangeEndPercent(double share, const Wording& words) {
    // The ends 0 and 1 are exact and may read "0 %" and "100 %"; shares close to them need the
    // extra digits below.
    if (share <= 0 || share >= 1 || (share > 0.005 && share < 0.995)) {
        return sharePercent(share, words);
    }
    if (share <= 0.005) {
        return chancePercent(share, words);
    }
    // Near all of the trials: as many decimals as keep it below 100 %.
    for (int decimals = 1;; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        const double shown = std::round(share * 100 * scale) / scale;
        // 0.9996 rounds to 100.0 with one decimal and to 99.96 with two, so it shows as "99.96 %".
        // The limit of six decimals ends the loop for any share.
        if (shown < 100 || decimals >= 6) {
            char number[32];
            std::snprintf(number, sizeof number, "%.*f %%", decimals, shown);
            return number;
        }
    }
}

// Asks for the whole-number count rather than the probability, so no rounding enters the answer.
bool impossible(const Distribution& exact, int outcome) {
    return exact.count(outcome) == 0;
}

std::string exactChanceText(const Distribution& exact, int outcome, const Wording& words) {
    if (impossible(exact, outcome)) {
        return words.text(Phrase::Impossible);
    }
    return chancePercent(exact.probability(outcome), words) + " (" +
           oneInText(exact.count(outcome), exact.total(), words) + ")";
}

// The test for zero comes first, so a caller may leave `oneIn` empty for an estimate that cannot
// be right.
std::string chanceText(double p, const std::string& oneIn, const Wording& words) {
    if (p <= 0) {
        return words.text(Phrase::NeverRight);
    }
    if (oneIn.empty()) {
        return fill(words.text(Phrase::CouldBeRight), {chancePercent(p, words)});
    }
    return fill(words.text(Phrase::CouldBeRightOneIn), {chancePercent(p, words), oneIn});
}

std::string bandRangeText(double p, std::uint32_t trials, const Wording& words) {
    const ShareBand band = binomialBand(static_cast<int>(trials), p);
    return fill(words.text(Phrase::Range),
                {rangeEndPercent(band.low, words), rangeEndPercent(band.high, words)});
}

std::string bandText(const std::string& estimate, double p, std::uint32_t trials,
                     const Wording& words) {
    return fill(words.text(Phrase::ByLuck), {estimate, bandRangeText(p, trials, words)});
}

// Exercise 0 has no exact chances to show. With level 4 completed, exercises 1 to 4 show theirs.
bool showsExactChances(int exercise, int completedLevel) {
    return exercise >= 1 && exercise < kExerciseCount && exercise <= completedLevel;
}

const Distribution& exactDistributionOf(int exercise) {
    // One slot per exercise, each filled when first asked for and not replaced afterwards, so the
    // returned reference stays valid. An exercise outside the array makes at() throw.
    static std::array<std::unique_ptr<Distribution>, kExerciseCount> cache;
    auto& slot = cache.at(static_cast<std::size_t>(exercise));
    if (!slot) {
        slot = std::make_unique<Distribution>(ExactDistribution(exercise));
    }
    return *slot;
}

namespace {

// A value below 1 counts as not set even where the exercise's range reaches lower. An estimate
// outside the range is dropped as well, so the chances are asked only for outcomes in it.
std::optional<std::int32_t> setEstimate(std::int32_t value, const OutcomeTally& tally) {
    if (value < 1 || value < tally.lowest() || value > tally.highest()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// Fills the summary in stages and returns early: exercise 0 gets a heading only, an exercise not
// yet completed gets the right-counts and a note, and a completed one gets the chances too. Fields
// of a later stage keep their empty defaults.
OutcomeSummary summariseOutcomes(const OutcomeTally& tally, const TrialStatistics& statistics,
                                 std::int32_t best, std::int32_t safe, int completedLevel,
                                 int diceInUse, const Wording& words) {
    OutcomeSummary s;
    const int exercise = tally.exercise();
    const std::string number = std::to_string(exercise);
    if (exercise == 0) {
        const Phrase throws = diceInUse == 2 ? Phrase::ThrowsOfTwoDice : Phrase::ThrowsOfOneDie;
        s.heading = fill(words.counted(throws, tally.total()), {number});
        return s;
    }
    s.heading = fill(words.counted(Phrase::Trials, tally.total()), {number});
    s.best = setEstimate(best, tally);
    s.safe = setEstimate(safe, tally);
    const auto named = [&words](Phrase at, std::int32_t value) {
        return fill(words.text(at), {std::to_string(value)});
    };
    const std::string bestWord = words.text(Phrase::Best);
    const std::string safeWord = words.text(Phrase::Safe);
    s.bestName = s.best ? named(Phrase::BestAt, *s.best) : words.text(Phrase::BestNotSet);
    s.safeName = s.safe ? named(Phrase::SafeAt, *s.safe) : words.text(Phrase::SafeNotSet);
    s.bestRight = rightText(bestWord, statistics.CorrectBest, statistics.Trials, words);
    s.safeRight = rightText(safeWord, statistics.CorrectSafe, statistics.Trials, words);
    if (const OutcomeTally::PastRun* last = tally.previous()) {
        // There is one entry per trial and the last holds the final counts. The list cannot be
        // empty, since the tally keeps a previous run only if it had trials.
        const auto trials = static_cast<std::uint32_t>(last->hits.size());
        // The inner texts carry per cent signs of their own, which fill() leaves alone because it
        // scans only the pattern.
        s.previous = fill(
            words.text(Phrase::LastRun),
            {rightText(named(Phrase::BestAt, last->best), last->hits.back().best, trials, words),
             rightText(named(Phrase::SafeAt, last->safe), last->hits.back().safe, trials, words)});
    }
    if (!showsExactChances(exercise, completedLevel)) {
        s.exactNote = fill(words.text(Phrase::ExactNote), {number});
        return s;
    }
    // Points into the cache of exactDistributionOf, so the summary does not own it.
    s.exact = &exactDistributionOf(exercise);
    s.safe90 = levelExceededOneIn(*s.exact, 10);
    s.safe95 = levelExceededOneIn(*s.exact, 20);
    // When both levels fall on the same outcome, one phrase names it once.
    s.levels = s.safe90 == s.safe95
                   ? fill(words.text(Phrase::LevelsAlike), {std::to_string(s.safe90)})
                   : fill(words.text(Phrase::Levels),
                          {std::to_string(s.safe90), std::to_string(s.safe95)});
    if (s.best) {
        const double p = s.exact->probability(*s.best);
        // With p = 0 the odds are not worked out, as they would divide by zero; chanceText then
        // ignores the empty string.
        s.bestChance = chanceText(
            p, p > 0 ? oneInText(s.exact->count(*s.best), s.exact->total(), words) : std::string(),
            words);
        // A band needs trials to spread over, and a Best that cannot come up has no luck to show.
        if (tally.total() != 0 && p > 0) {
            s.bestBand = bandText(bestWord, p, tally.total(), words);
        }
    }
    if (s.safe) {
        // Safe is right for every outcome up to it, the same rule by which RecordTrial scores it,
        // hence the cumulative chance.
        const double p = s.exact->atMost(*s.safe);
        s.safeChance = chanceText(p, {}, words);
        // A Safe that covers the whole range is right every time, so luck cannot spread its rate
        // and no band is given.
        if (tally.total() != 0 && p < 1) {
            s.safeBand = bandText(safeWord, p, tally.total(), words);
        }
    }
    return s;
}

}  // namespace engine
