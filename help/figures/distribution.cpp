#include "distribution.h"

#include "catalogue.h"
#include "statistics.h"
#include "worksheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace figures {

namespace {

// A fresh worksheet at the start of a run, as the trainer has it when the dice first roll.
engine::Worksheet RunningWorksheet(int exercise) {
    engine::Worksheet sheet;
    sheet.SetUp();
    sheet.ResetForExercise();
    sheet.PrepareWorksheetForRun(exercise);
    return sheet;
}

int RunningTotal(const engine::Worksheet& sheet) {
    int total = 0;
    const std::string& text = sheet.editCur();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), total);
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::runtime_error("the running total is not a number: '" + text + "'");
    return total;
}

// Smallest v with P(outcome <= v) >= 1 - 1/parts, from whole counts: the level needs at
// least total - floor(total / parts) of them, which cannot overflow.
int Level(const Distribution& d, Count parts) {
    const Count needed = d.total() - d.total() / parts;
    Count cumulative = 0;
    for (std::size_t i = 0; i < d.counts.size(); ++i) {
        cumulative += d.counts[i];
        if (cumulative >= needed)
            return d.lowest + static_cast<int>(i);
    }
    return d.highest();
}

}  // namespace

Count Distribution::count(int outcome) const {
    if (outcome < lowest || outcome > highest())
        return 0;
    return counts[static_cast<std::size_t>(outcome - lowest)];
}

Count Distribution::total() const {
    Count sum = 0;
    for (Count c : counts) sum += c;
    return sum;
}

double Distribution::probability(int outcome) const {
    return static_cast<double>(count(outcome)) / static_cast<double>(total());
}

double Distribution::atMost(int v) const {
    Count sum = 0;
    for (int x = lowest; x <= std::min(v, highest()); ++x) sum += count(x);
    return static_cast<double>(sum) / static_cast<double>(total());
}

Distribution Convolve(const Distribution& a, const Distribution& b) {
    Distribution r;
    r.lowest = a.lowest + b.lowest;
    r.counts.assign(a.counts.size() + b.counts.size() - 1, 0);
    for (std::size_t i = 0; i < a.counts.size(); ++i) {
        for (std::size_t j = 0; j < b.counts.size(); ++j)
            r.counts[i + j] += a.counts[i] * b.counts[j];
    }
    return r;
}

Distribution ItemTable::distribution() const {
    const auto [low, high] = std::minmax_element(valueOf.begin(), valueOf.end());
    Distribution d;
    d.lowest = *low;
    d.counts.assign(static_cast<std::size_t>(*high - *low + 1), 0);
    for (int v : valueOf) ++d.counts[static_cast<std::size_t>(v - *low)];
    return d;
}

ItemTable EvaluateItem(int exercise, int item) {
    const bool pairs = engine::kCatalogue[static_cast<std::size_t>(exercise)].dice == 2;
    ItemTable table;
    for (int die1 = 1; die1 <= 6; ++die1) {
        for (int die2 = 1; die2 <= (pairs ? 6 : 1); ++die2) {
            engine::Worksheet sheet = RunningWorksheet(exercise);
            int before = 0;
            if (engine::isWorksheetExercise(exercise)) {
                // Earlier items get any faces; only what this item adds is read off.
                for (int earlier = 1; earlier < item; ++earlier)
                    sheet.EvaluateThrow(exercise, 1, 1);
                before = RunningTotal(sheet);
            }
            const engine::ThrowResult result = sheet.EvaluateThrow(exercise, die1, die2);
            const int after = result.trialComplete ? result.outcome : RunningTotal(sheet);
            if (!engine::isWorksheetExercise(exercise) && !result.trialComplete)
                throw std::runtime_error("a single throw did not complete the trial");
            table.valueOf.push_back(after - before);
        }
    }
    return table;
}

std::vector<ItemTable> ItemTables(int exercise) {
    if (!engine::isWorksheetExercise(exercise))
        return {EvaluateItem(exercise, 1)};
    std::vector<ItemTable> items;
    for (int item = 1; item <= engine::Worksheet::kItems; ++item)
        items.push_back(EvaluateItem(exercise, item));
    return items;
}

Distribution TrialDistribution(const std::vector<ItemTable>& items) {
    Distribution total{0, {1}};
    for (const ItemTable& item : items) total = Convolve(total, item.distribution());
    return total;
}

std::string CrossCheck(int exercise, const std::vector<ItemTable>& items, int trials,
                       unsigned seed) {
    const bool pairs = engine::kCatalogue[static_cast<std::size_t>(exercise)].dice == 2;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> face(1, 6);
    engine::Worksheet sheet = RunningWorksheet(exercise);
    const Distribution expected = TrialDistribution(items);
    for (int trial = 1; trial <= trials; ++trial) {
        long sum = 0;
        std::string throws;
        for (std::size_t item = 0; item < items.size(); ++item) {
            const int die1 = face(random);
            const int die2 = pairs ? face(random) : 1;
            throws += " " + std::to_string(die1) + (pairs ? "x" + std::to_string(die2) : "");
            sum += items[item].valueOf[static_cast<std::size_t>(pairs ? (die1 - 1) * 6 + die2 - 1
                                                                      : die1 - 1)];
            const engine::ThrowResult result = sheet.EvaluateThrow(exercise, die1, die2);
            if (result.trialComplete != (item + 1 == items.size()))
                return "exercise " + std::to_string(exercise) + ": trial " + std::to_string(trial) +
                       " ended after " + std::to_string(item + 1) + " throws";
            if (result.trialComplete &&
                (result.outcome != sum || expected.count(result.outcome) == 0))
                return "exercise " + std::to_string(exercise) + ": throws" + throws + " gave " +
                       std::to_string(result.outcome) + " in the engine and " +
                       std::to_string(sum) + " from the item tables";
        }
    }
    return {};
}

Figures Summarise(const Distribution& d) {
    Figures f;
    f.lowest = d.lowest;
    f.highest = d.highest();
    const auto total = static_cast<long double>(d.total());
    long double sum = 0;
    long double squares = 0;
    Count top = 0;
    for (int v = d.lowest; v <= d.highest(); ++v) {
        const auto c = static_cast<long double>(d.count(v));
        sum += c * v;
        squares += c * v * v;
        top = std::max(top, d.count(v));
    }
    const long double mean = sum / total;
    f.mean = static_cast<double>(mean);
    f.variance = static_cast<double>(squares / total - mean * mean);
    f.sd = std::sqrt(f.variance);
    f.cv = f.mean != 0 ? f.sd / f.mean : 0;
    for (int v = d.lowest; v <= d.highest(); ++v) {
        if (d.count(v) == top)
            f.mostLikely.push_back(v);
    }
    f.pMostLikely = static_cast<double>(top) / static_cast<double>(d.total());
    f.median = Level(d, 2);
    f.safe90 = Level(d, 10);
    f.safe95 = Level(d, 20);
    return f;
}

std::string Fixed3(double value) {
    std::string text = engine::FormatFixed3(value);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

std::string Percent(double p) {
    // Never round a chance to certainty or to nothing.
    if (p >= 0.9995 && p < 1)
        return "over 99.9%";
    if (p > 0 && p < 0.0005)
        return "under 0.1%";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", p * 100);
    return text;
}

std::string OneIn(double p) {
    std::string digits = std::to_string(std::llround(1 / p));
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return "1 in " + digits;
}

std::string ListOf(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += i + 1 == values.size() ? " and " : ", ";
        text += std::to_string(values[i]);
    }
    return text;
}

}  // namespace figures
