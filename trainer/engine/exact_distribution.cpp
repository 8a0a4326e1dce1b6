// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exact_distribution.h"

#include "catalogue.h"
#include "worksheet.h"

#include <algorithm>
#include <charconv>
#include <random>
#include <stdexcept>

namespace engine {

namespace {

// A fresh worksheet at the start of a run, as the trainer has it when the dice first roll.
Worksheet runningWorksheet(int exercise) {
    // Callers get their own sheet, so throws evaluated on one never affect the totals read from
    // another.
    Worksheet sheet;
    sheet.SetUp();
    sheet.ResetForExercise();
    sheet.PrepareWorksheetForRun(exercise);
    return sheet;
}

int RunningTotal(const Worksheet& sheet) {
    int total = 0;
    const std::string& text = sheet.editCur();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), total);
    // from_chars stops quietly at the first character that is no digit, so a text like "12a" would
    // pass as 12. Comparing the end with the text's end refuses it.
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::runtime_error("the running total is not a number: '" + text + "'");
    return total;
}

}  // namespace

Count Distribution::count(int outcome) const {
    // Outcomes outside the stored span have no ways; the check also keeps the index below from
    // going negative.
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
    // Needs at least one counted way, since the total is the divisor.
    return static_cast<double>(count(outcome)) / static_cast<double>(total());
}

double Distribution::atMost(int v) const {
    Count sum = 0;
    // The bound is held to highest(), so a large v gives 1, and a v below lowest skips the loop
    // and gives 0.
    for (int x = lowest; x <= std::min(v, highest()); ++x) sum += count(x);
    return static_cast<double>(sum) / static_cast<double>(total());
}

// Pairs each outcome of a with each of b and multiplies their ways. Two plain dice give lowest 2
// and 6 + 6 - 1 = 11 entries; a sum of 7 sits at index 5 and collects 6 ways. Neither operand may
// be empty, as the size would then be wrong.
Distribution convolve(const Distribution& a, const Distribution& b) {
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
    // The table must hold at least one value, because both iterators are dereferenced. Values
    // between the lowest and highest that never occur keep a count of 0.
    const auto [low, high] = std::minmax_element(valueOf.begin(), valueOf.end());
    Distribution d;
    d.lowest = *low;
    d.counts.assign(static_cast<std::size_t>(*high - *low + 1), 0);
    for (int v : valueOf) ++d.counts[static_cast<std::size_t>(v - *low)];
    return d;
}

ItemTable evaluateItem(int exercise, int item) {
    const bool pairs = kCatalogue[static_cast<std::size_t>(exercise)].dice == 2;
    ItemTable table;
    for (int die1 = 1; die1 <= 6; ++die1) {
        // With one die the inner loop runs once, giving 6 entries; with two it gives 36. die2
        // varies fastest, which is the index order crossCheck relies on.
        for (int die2 = 1; die2 <= (pairs ? 6 : 1); ++die2) {
            // A new sheet for each face, so that the previous face's throw is not part of the
            // total.
            Worksheet sheet = runningWorksheet(exercise);
            int before = 0;
            if (isWorksheetExercise(exercise)) {
                // Earlier items get any faces; only what this item adds is read off.
                for (int earlier = 1; earlier < item; ++earlier)
                    sheet.EvaluateThrow(exercise, 1, 1);
                before = RunningTotal(sheet);
            }
            const ThrowResult result = sheet.EvaluateThrow(exercise, die1, die2);
            // The throw that ends a trial reports the finished outcome; before that only the
            // running total shows the sum so far. Subtracting the earlier total leaves this item's
            // own share.
            const int after = result.trialComplete ? result.outcome : RunningTotal(sheet);
            if (!isWorksheetExercise(exercise) && !result.trialComplete)
                throw std::runtime_error("a single throw did not complete the trial");
            table.valueOf.push_back(after - before);
        }
    }
    return table;
}

std::vector<ItemTable> itemTables(int exercise) {
    if (!isWorksheetExercise(exercise))
        return {evaluateItem(exercise, 1)};
    std::vector<ItemTable> items;
    for (int item = 1; item <= Worksheet::kItems; ++item)
        items.push_back(evaluateItem(exercise, item));
    return items;
}

Distribution trialDistribution(const std::vector<ItemTable>& items) {
    // One way to reach 0 is the neutral start: convolving with it leaves a distribution unchanged.
    // The ways multiply with each item, up to 36^12 for exercise 5, about 4.7 * 10^18 and within
    // 64 bits.
    Distribution total{0, {1}};
    for (const ItemTable& item : items) total = convolve(total, item.distribution());
    return total;
}

Distribution ExactDistribution(int exercise) {
    return trialDistribution(itemTables(exercise));
}

std::string crossCheck(int exercise, const std::vector<ItemTable>& items, int trials,
                       unsigned seed) {
    const bool pairs = kCatalogue[static_cast<std::size_t>(exercise)].dice == 2;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> face(1, 6);
    // One sheet serves all the trials, so the check also covers the passage from a finished trial
    // to the next.
    Worksheet sheet = runningWorksheet(exercise);
    const Distribution expected = trialDistribution(items);
    for (int trial = 1; trial <= trials; ++trial) {
        long sum = 0;
        std::string throws;
        for (std::size_t item = 0; item < items.size(); ++item) {
            const int die1 = face(random);
            const int die2 = pairs ? face(random) : 1;
            throws += " " + std::to_string(die1) + (pairs ? "x" + std::to_string(die2) : "");
            // Same order as evaluateItem filled it: the throw 3x5 reads index 2 * 6 + 4 = 16, a
            // single 4 reads index 3.
            sum += items[item].valueOf[static_cast<std::size_t>(pairs ? (die1 - 1) * 6 + die2 - 1
                                                                      : die1 - 1)];
            const ThrowResult result = sheet.EvaluateThrow(exercise, die1, die2);
            // The trial must end exactly with the last table's throw, neither earlier nor later.
            if (result.trialComplete != (item + 1 == items.size()))
                return "exercise " + std::to_string(exercise) + ": trial " + std::to_string(trial) +
                       " ended after " + std::to_string(item + 1) + " throws";
            // An outcome has to equal the sum from the tables and also have at least one way in
            // the convolved distribution.
            if (result.trialComplete &&
                (result.outcome != sum || expected.count(result.outcome) == 0))
                return "exercise " + std::to_string(exercise) + ": throws" + throws + " gave " +
                       std::to_string(result.outcome) + " in the engine and " +
                       std::to_string(sum) + " from the item tables";
        }
    }
    return {};
}

}  // namespace engine
