// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topics.h"

#include "binomial_band.h"
#include "history/run_recorder.h"
#include "history/run_verdict.h"
#include "outcome_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace figures {

namespace {

// Turns exact outcome distributions into the wording, tables and SVG pictures of the help topics
// for six exercises. computeAll fills the shared AllFigures array, and must run first, as
// expandTopic and distributionSvg read from it. expandTopic takes a topic's placeholders one after
// another, splits them into exercise, key and arguments, and lets figure choose the value and
// write it in the topic's language. distributionSvg builds a single Plot and hands it to the
// drawing helpers, so that grid, bars, axes and marks share one scale. A bad placeholder or a
// failed cross-check ends in std::runtime_error, so no half-finished result comes back.
constexpr int kTrialsChecked = 2000;
// Height of one row of the marks' labels in a picture.
constexpr double kLabelRow = 16;

// The characters of a UTF-8 text, for the width of a label.
std::size_t characters(std::string_view text) {
    // Counts the bytes that do not continue a character, since UTF-8 continuation bytes have the
    // top bits 10. "zwölf" is six bytes but counts as 5.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Picture coordinates, to a tenth of a unit. snprintf takes its decimal sign from the C locale,
// and SVG needs a point there, so the pictures depend on a locale that writes one.
std::string num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// A round step for axis ticks, so that about `ticks` of them cover `span`.
double tickStep(double span, int ticks) {
    const double raw = span / ticks;
    // The power of ten at or below the raw step. A span of 0.111 with 4 ticks gives raw 0.028 and
    // unit 0.01; 1 and 2 units are too small, so the step becomes 0.05. Rounding up keeps the
    // number of ticks from growing past what was asked. A span of 0 gives a step of 0, which a
    // caller must catch before looping with it.
    const double unit = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * unit >= raw) {
            return m * unit;
        }
    }
    return 10 * unit;
}

// Keeps empty parts and returns at least one part even for an empty text, which is why expandTopic
// may take front() unchecked. "le:" gives "le" and "", and the empty argument is then refused by
// wholeNumber.
std::vector<std::string> split(std::string_view text, char by) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(by, from)) != std::string_view::npos; from = at + 1) {
        parts.emplace_back(text.substr(from, at - from));
    }
    parts.emplace_back(text.substr(from));
    return parts;
}

int wholeNumber(const std::string& text, std::string_view placeholder) {
    std::size_t used = 0;
    int v = 0;
    try {
        // stoi stops quietly at the first character that does not fit, so "12a" gives 12 with used
        // = 2. Comparing used with the size of the text catches that. Text without a number and
        // numbers too large for an int throw, and end in the same message through used = 0.
        v = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size()) {
        throw std::runtime_error("'" + text + "' is not a whole number in {{" +
                                 std::string(placeholder) + "}}");
    }
    return v;
}

// A figure of three decimals as the statistics panel shows it, in the language's digits.
std::string fixed3(double value, const Language& l) {
    // The qualified name is needed: a plain fixed3 would find just this two-argument overload in
    // the unnamed namespace, which hides the one outside it.
    return localNumber(figures::fixed3(value), l);
}

// "11.1% (1 in 9)", with "each" when several outcomes share it.
std::string chanceOfEach(const ExerciseFigures& e, const Language& l) {
    // Outcomes that tie as most likely have the same count, so the first one stands for them all.
    // The chance written is that of a single outcome, not the sum over the tied ones.
    const Figures& f = e.figures;
    const bool several = f.mostLikely.size() > 1;
    return (several ? l.eachBefore : "") + Percent(f.pMostLikely, l) + " (" +
           localText(engine::oneInText(e.distribution.count(f.mostLikely.front()),
                                       e.distribution.total()),
                     l) +
           ")" + (several ? l.eachAfter : "");
}

std::string Table(const ExerciseFigures& e, const Language& l) {
    const Figures& f = e.figures;
    std::string rows;
    // Names and values go into the HTML unescaped, so the language's words must already be valid
    // HTML.
    auto row = [&rows](const std::string& name, const std::string& value) {
        rows += "<tr><th>" + name + "</th><td>" + value + "</td></tr>\n";
    };
    // Writes the exact chance of staying at or below the level, which need not be the round
    // percentage the row is named after.
    auto holds = [&](int level) {
        return std::to_string(level) + l.holdsBefore + Percent(e.distribution.atMost(level), l) +
               l.holdsAfter;
    };
    row(l.rowOutcomes, std::to_string(f.lowest) + l.to + std::to_string(f.highest));
    row(l.rowMean, fixed3(f.mean, l));
    row(l.rowSd, fixed3(f.sd, l));
    row(l.rowCv, fixed3(f.cv, l));
    row(l.rowMostLikely, listOf(f.mostLikely, l));
    row(l.rowChance, chanceOfEach(e, l));
    row(l.rowMedian, std::to_string(f.median));
    row(l.rowSafe90, holds(f.safe90));
    row(l.rowSafe95, holds(f.safe95));
    return "<table class=\"figures\">\n" + rows + "</table>";
}

// How often Safes chosen in runs of equally many trials hold by the exact chances, as the
// Progress window works it out and writes it.
std::string chosenSafes(const std::vector<std::string>& args, int exercise,
                        std::string_view placeholder) {
    if (args.empty())
        throw std::runtime_error("{{" + std::string(placeholder) + "}} needs a Safe");
    std::vector<history::RecordedRun> runs;
    engine::TrialStatistics statistics;
    statistics.Trials = 20;
    // The runs share one statistics object, so they all have the same number of trials and differ
    // in their Safe alone.
    for (const std::string& safe : args)
        runs.push_back(history::runOf(exercise, 1, wholeNumber(safe, placeholder), statistics, 0));
    return engine::chancePercent(history::verdictsOf(runs).front().all.meant);
}

std::string figure(const std::string& key, const std::vector<std::string>& args,
                   const ExerciseFigures& e, int exercise, std::string_view placeholder,
                   const Language& l) {
    const Figures& f = e.figures;
    const Distribution& d = e.distribution;
    // Arguments are parsed when a branch asks for them, so keys without arguments never get here.
    // The message names the whole placeholder, so that it can be found in the topic.
    auto arg = [&](std::size_t i) {
        if (args.size() <= i) {
            throw std::runtime_error("{{" + std::string(placeholder) + "}} needs a value");
        }
        return wholeNumber(args[i], placeholder);
    };
    // Handled ahead of the count check below, because this key takes any number of Safes from one
    // upwards.
    if (key == "chosen") {
        return localText(chosenSafes(args, exercise, placeholder), l);
    }
    // A new key that takes arguments must be entered here or in the line for two values; otherwise
    // the count check refuses it before its own branch is reached.
    const bool oneValue = key == "le" || key.starts_with("eq") || key == "sdmean" ||
                          key == "times_mean" || key == "window";
    const std::size_t wanted = key == "between" || key == "luck" ? 2 : oneValue ? 1 : 0;
    if (args.size() != wanted) {
        throw std::runtime_error("{{" + std::string(placeholder) + "}} takes " +
                                 std::to_string(wanted) + " values");
    }
    if (key == "lowest") {
        return std::to_string(f.lowest);
    }
    if (key == "highest") {
        return std::to_string(f.highest);
    }
    if (key == "mean") {
        return fixed3(f.mean, l);
    }
    if (key == "sd") {
        return fixed3(f.sd, l);
    }
    if (key == "variance") {
        return fixed3(f.variance, l);
    }
    if (key == "cv") {
        return fixed3(f.cv, l);
    }
    if (key == "median") {
        return std::to_string(f.median);
    }
    if (key == "mode") {
        return listOf(f.mostLikely, l);
    }
    if (key == "pmode") {
        return Percent(f.pMostLikely, l);
    }
    if (key == "pmode_in") {
        return localText(engine::oneInText(d.count(f.mostLikely.front()), d.total()), l);
    }
    if (key == "safe90") {
        return std::to_string(f.safe90);
    }
    if (key == "psafe90") {
        return Percent(d.atMost(f.safe90), l);
    }
    if (key == "safe95") {
        return std::to_string(f.safe95);
    }
    if (key == "psafe95") {
        return Percent(d.atMost(f.safe95), l);
    }
    if (key == "le") {
        return Percent(d.atMost(arg(0)), l);
    }
    if (key == "eq") {
        return Percent(d.probability(arg(0)), l);
    }
    if (key == "eq_in") {
        // A count of zero cannot be put as "1 in n", so the topic is refused. The window key is
        // the one to use where an outcome may be impossible.
        if (d.count(arg(0)) == 0) {
            throw std::runtime_error("{{" + std::string(placeholder) + "}} never happens");
        }
        return localText(engine::oneInText(d.count(arg(0)), d.total()), l);
    }
    if (key == "between") {
        if (arg(0) > arg(1)) {
            throw std::runtime_error("{{" + std::string(placeholder) + "}} is an empty range");
        }
        // Both ends belong to the range, hence the minus 1: for 3:5 the chance of at most 2 is
        // taken from that of at most 5, which leaves 3, 4 and 5. Equal ends give the chance of one
        // outcome.
        return Percent(d.atMost(arg(1)) - d.atMost(arg(0) - 1), l);
    }
    if (key == "sdmean") {
        return fixed3(meanSampleSd(d, arg(0)), l);
    }
    // As the Outcomes window writes them: the chance of one outcome, and the middle 95 % of
    // the share of n trials at or below Safe v.
    if (key == "window") {
        return localText(engine::exactChanceText(d, arg(0)), l);
    }
    if (key == "luck") {
        // Must come before the cast to unsigned below, which would turn -1 into 4294967295 trials.
        // With 0 trials there is no share to speak of.
        if (arg(0) < 1) {
            throw std::runtime_error("{{" + std::string(placeholder) + "}} needs a trial");
        }
        return localText(
            engine::bandRangeText(d.atMost(arg(1)), static_cast<std::uint32_t>(arg(0))), l);
    }
    if (key == "times_mean") {
        char times[32];
        // The mean is a double, so this is no integer division: 12 over a mean of 7 gives 1.71.
        // The number is written first and then put into the language's digits.
        std::snprintf(times, sizeof times, "%.2f", arg(0) / f.mean);
        return localNumber(times, l);
    }
    if (key == "picture") {
        // The bare file name is resolved relative to the topic's page, so the SVG must be stored
        // beside it under the name pictureName gives. That name is the same in all languages.
        return "<p class=\"picture\"><img src=\"" + pictureName(exercise) + "\" alt=\"" +
               l.pictureAlt + "\"></p>\n<p class=\"caption\">" + l.pictureCaption + "</p>";
    }
    if (key == "table") {
        return Table(e, l);
    }
    throw std::runtime_error("unknown figure {{" + std::string(placeholder) + "}}");
}

}  // namespace

AllFigures computeAll() {
    AllFigures all;
    // Index 0 keeps its default value; expandTopic refuses exercise 0 before it indexes the array.
    for (int exercise = 1; exercise <= 6; ++exercise) {
        const std::vector<ItemTable> items = itemTables(exercise);
        // The check and the distribution below use the same items, so the figures shown rest on
        // the tables that were compared. A disagreement throws with its text as the message, and
        // the caller gets no array at all.
        const std::string disagreement =
            crossCheck(exercise, items, kTrialsChecked, static_cast<unsigned>(exercise));
        if (!disagreement.empty()) {
            throw std::runtime_error(disagreement);
        }
        ExerciseFigures& e = all[static_cast<std::size_t>(exercise)];
        e.distribution = trialDistribution(items);
        e.figures = summarise(e.distribution);
    }
    return all;
}

std::string pictureName(int exercise) {
    return "distribution" + std::to_string(exercise) + ".svg";
}

namespace {

// Where the parts of an exercise's picture go: the frame around the plot, and the scales
// that turn an outcome into x and a share of trials into y.
struct Plot {
    static constexpr double width = 500, height = 320;
    // The wide top margin holds the key of the dark bars and the three rows of marked levels; the
    // plot itself is 426 by 196. Another row of labels would need a larger top.
    static constexpr double left = 60, right = 14, top = 80, bottom = 44;
    static constexpr double plotWidth = width - left - right;
    static constexpr double plotHeight = height - top - bottom;

    // Outcomes 2 to 12 need 11 slots, hence the + 1, which also avoids dividing by zero when there
    // is one outcome. yMax is the highest chance rounded up to a whole grid step: 0.111 with step
    // 0.05 gives 0.15. The 1e-9 keeps a peak that lies on a grid line from gaining an empty step
    // through rounding error.
    explicit Plot(const Figures& f)
        : lowest(f.lowest),
          unit(plotWidth / (f.highest - f.lowest + 1)),
          yStep(tickStep(f.pMostLikely, 4)),
          yMax(std::ceil(f.pMostLikely / yStep - 1e-9) * yStep) {}

    // The middle of an outcome's slot. With outcomes 2 to 12 a slot is 38.7 wide, so x(2) is 79.4.
    // It takes a double because the mean usually falls between two outcomes.
    double x(double v) const { return left + (v - lowest + 0.5) * unit; }
    // SVG counts y downwards, so a share of 0 lies at the bottom, 276, and yMax at the top, 80.
    double y(double p) const { return top + plotHeight * (1 - p / yMax); }
    double axisY() const { return y(0); }

    // Members are initialised in the order declared here, and yMax is worked out from yStep, so
    // yStep must stay ahead of it.
    int lowest;
    double unit;   // the width of one outcome
    double yStep;  // between the grid lines
    double yMax;   // the share at the top grid line
};

std::string pictureStart(int exercise, const Language& l) {
    std::string title = l.pictureTitle;
    // The title must contain "%1": without it find returns npos and replace throws
    // std::out_of_range.
    title.replace(title.find("%1"), 2, std::to_string(exercise));
    const std::string w = num(Plot::width);
    const std::string h = num(Plot::height);
    // Opens the svg element, which distributionSvg closes. SVG paints in document order, so the
    // white ground has to come before everything else.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
           "width=\"" +
           w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
           "\" font-family=\"Arial\" font-size=\"12\">\n"
           "<title>" +
           title +
           "</title>\n"
           "<rect x=\"0\" y=\"0\" width=\"" +
           w + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
}

// Grid lines and the share of trials, in percent, up the side.
std::string shareGrid(const Plot& plot, const Language& l) {
    std::string svg;
    // Adding up the step gathers rounding errors, so the bound lies half a step beyond yMax;
    // otherwise the top grid line could go missing.
    for (double p = 0; p <= plot.yMax + plot.yStep / 2; p += plot.yStep) {
        svg += "<line x1=\"" + num(Plot::left) + "\" y1=\"" + num(plot.y(p)) + "\" x2=\"" +
               num(Plot::width - Plot::right) + "\" y2=\"" + num(plot.y(p)) +
               "\" stroke=\"#d8d8d8\" stroke-width=\"1\"/>\n";
        char label[16];
        // Steps below one per cent need a decimal, or neighbouring lines at 0.5 and 1.0 would get
        // misleading whole labels.
        std::snprintf(label, sizeof label, plot.yStep * 100 < 1 ? "%.1f" : "%.0f", p * 100);
        svg += "<text x=\"" + num(Plot::left - 6) + "\" y=\"" + num(plot.y(p) + 4) +
               "\" text-anchor=\"end\">" + localNumber(label, l) + l.percent + "</text>\n";
    }
    return svg;
}

// A bar per outcome, with a gap where there is room. Narrow bars become one outline, as
// touching rectangles would show seams; the most likely ones stay wide enough to be seen.
std::string outcomeBars(const Plot& plot, const ExerciseFigures& e) {
    const Figures& f = e.figures;
    const Distribution& d = e.distribution;
    const double axisY = plot.axisY();
    // With a plot 426 wide, this holds from 107 outcomes upwards.
    const bool narrow = plot.unit < 4;
    auto isLikeliest = [&f](int v) {
        return std::find(f.mostLikely.begin(), f.mostLikely.end(), v) != f.mostLikely.end();
    };
    auto bar = [&](int v, double barWidth, const char* colour) {
        const double barTop = plot.y(d.probability(v));
        return "<rect x=\"" + num(plot.x(v) - barWidth / 2) + "\" y=\"" + num(barTop) +
               "\" width=\"" + num(barWidth) + "\" height=\"" + num(axisY - barTop) + "\" fill=\"" +
               colour + "\"/>\n";
    };
    std::string svg;
    if (narrow) {
        const double half = plot.unit / 2;
        // The outline starts on the axis, takes two points of equal height per outcome, and
        // returns to the axis; the polygon closes itself. Outcomes that cannot occur stay in as
        // steps down to the axis, so the shape keeps its gaps.
        std::string points = num(plot.x(f.lowest) - half) + "," + num(axisY);
        for (int v = f.lowest; v <= f.highest; ++v) {
            const double barTop = plot.y(d.probability(v));
            points += " " + num(plot.x(v) - half) + "," + num(barTop) + " " +
                      num(plot.x(v) + half) + "," + num(barTop);
        }
        points += " " + num(plot.x(f.highest) + half) + "," + num(axisY);
        svg += "<polygon points=\"" + points + "\" fill=\"#8cc48c\"/>\n";
    }
    // Runs after the outline is written, so that the dark bars lie on top of it.
    for (int v = f.lowest; v <= f.highest; ++v) {
        if (d.count(v) == 0) {
            continue;
        }
        if (isLikeliest(v)) {
            // A bar of less than two units could hardly be seen, so the narrow case sets a
            // minimum, even where it overlaps its neighbours. Otherwise 0.85 leaves 15 per cent of
            // the slot as a gap.
            svg += bar(v, narrow ? std::max(plot.unit, 2.0) : plot.unit * 0.85, "#006200");
        } else if (!narrow) {
            svg += bar(v, plot.unit * 0.85, "#8cc48c");
        }
    }
    return svg;
}

// The outcome axis with round ticks, and the names of both axes.
std::string axes(const Plot& plot, const Figures& f, const Language& l) {
    const double axisY = plot.axisY();
    std::string svg = "<line x1=\"" + num(Plot::left) + "\" y1=\"" + num(axisY) + "\" x2=\"" +
                      num(Plot::width - Plot::right) + "\" y2=\"" + num(axisY) +
                      "\" stroke=\"#000000\" stroke-width=\"1\"/>\n";
    // Outcomes are whole numbers, so a step below 1 would repeat labels. The minimum also catches
    // the step of 0 that a single outcome gives, with which the loop below would not end.
    const double xStep = std::max(1.0, tickStep(f.highest - f.lowest, 10));
    // Starts at the first multiple of the step inside the range: outcomes 6 to 36 have step 5, so
    // the ticks run from 10 to 35.
    for (double v = std::ceil(f.lowest / xStep) * xStep; v <= f.highest; v += xStep) {
        svg += "<line x1=\"" + num(plot.x(v)) + "\" y1=\"" + num(axisY) + "\" x2=\"" +
               num(plot.x(v)) + "\" y2=\"" + num(axisY + 4) +
               "\" stroke=\"#000000\" stroke-width=\"1\"/>\n";
        svg += "<text x=\"" + num(plot.x(v)) + "\" y=\"" + num(axisY + 17) +
               "\" text-anchor=\"middle\">" + std::to_string(std::lround(v)) + "</text>\n";
    }
    const double middle = Plot::top + Plot::plotHeight / 2;
    svg += "<text x=\"" + num(Plot::left + Plot::plotWidth / 2) + "\" y=\"" +
           num(Plot::height - 6) + "\" text-anchor=\"middle\">" + l.outcomeAxis + "</text>\n";
    // The rotation turns about the text's own anchor point, so the label stays centred beside the
    // plot.
    svg += "<text x=\"12\" y=\"" + num(middle) +
           "\" text-anchor=\"middle\" transform=\"rotate(-90 12 " + num(middle) + ")\">" +
           l.shareAxis + "</text>\n";
    return svg;
}

// The key of the dark bars: which outcomes are the most likely, and how likely.
std::string mostLikelyKey(const Figures& f, const Language& l) {
    // The square's colour must match the one outcomeBars gives the most likely bars. The key sits
    // above the first row of markedLevels, whose text stands at 34.
    const bool several = f.mostLikely.size() > 1;
    return "<rect x=\"" + num(Plot::left) +
           "\" y=\"6\" width=\"12\" height=\"12\" fill=\"#006200\"/>\n"
           "<text x=\"" +
           num(Plot::left + 18) + "\" y=\"16\">" + l.mostLikelyKey + listOf(f.mostLikely, l) +
           " (" + (several ? l.eachBefore : "") + Percent(f.pMostLikely, l) +
           (several ? l.eachAfter : "") + ")</text>\n";
}

// The mean and the two Safe levels, one labelled row each, their lines reaching down to the
// axis. Lines first, then the labels on a white ground, so that no line runs through a label.
std::string markedLevels(const Plot& plot, const Figures& f, const Language& l) {
    // The position is an outcome, not a coordinate; plot.x converts it. The dash is a complete
    // attribute with its leading space, or empty for a solid line.
    struct Mark {
        double at;
        std::string text;
        const char* colour;
        const char* dash;
    };
    // The order here decides the rows from top to bottom.
    const Mark marks[] = {
        {f.mean, l.meanMark + fixed3(f.mean, l), "#000000", " stroke-dasharray=\"5,3\""},
        {static_cast<double>(f.safe90), l.safe90Mark + std::to_string(f.safe90), "#c00000", ""},
        {static_cast<double>(f.safe95), l.safe95Mark + std::to_string(f.safe95), "#0000c0", ""},
    };
    std::string lines;
    std::string labels;
    // The baseline of the row's text. Its white ground runs from 12 above to 4 below, so the three
    // grounds cover 22 to 70 without a gap and end above the plot, which starts at 80.
    double rowY = 34;
    for (const Mark& m : marks) {
        const double at = plot.x(m.at);
        // Labels point towards the middle of the picture, so that a level near an edge does not
        // push its text out of the frame.
        const bool leftHalf = at < Plot::left + Plot::plotWidth / 2;
        // An estimate of 6.3 units per character at font size 12, used for the white ground alone.
        // The text itself is placed by its anchor, so a poor estimate does not move it.
        const double textWidth = 6.3 * static_cast<double>(characters(m.text));
        const double textX = leftHalf ? at + 4 : at - 4;
        // The line reaches up beside its label's text, so label and line read as one mark.
        lines += "<line x1=\"" + num(at) + "\" y1=\"" + num(rowY - 8) + "\" x2=\"" + num(at) +
                 "\" y2=\"" + num(plot.axisY()) + "\" stroke=\"" + m.colour +
                 "\" stroke-width=\"1.5\"" + m.dash + "/>\n";
        // Grounds as tall as a row, so that stacked labels leave no gap for a line.
        labels += "<rect x=\"" + num(leftHalf ? textX - 1 : textX - textWidth - 1) + "\" y=\"" +
                  num(rowY - kLabelRow + 4) + "\" width=\"" + num(textWidth + 2) + "\" height=\"" +
                  num(kLabelRow) + "\" fill=\"#ffffff\"/>\n";
        labels += "<text x=\"" + num(textX) + "\" y=\"" + num(rowY) + "\" fill=\"" + m.colour +
                  "\" text-anchor=\"" + (leftHalf ? "start" : "end") + "\">" + m.text + "</text>\n";
        rowY += kLabelRow;
    }
    return lines + labels;
}

}  // namespace

std::string distributionSvg(int exercise, const ExerciseFigures& e, const Language& l) {
    const Plot plot(e.figures);
    // The order is the painting order: bars cover the grid, the axis covers the feet of the bars,
    // and the marks come last so that their lines stay visible across the bars.
    return pictureStart(exercise, l) + shareGrid(plot, l) + outcomeBars(plot, e) +
           axes(plot, e.figures, l) + mostLikelyKey(e.figures, l) +
           markedLevels(plot, e.figures, l) + "</svg>\n";
}

std::string expandTopic(std::string_view text, const AllFigures& all, const Language& l) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t open; (open = text.find("{{", from)) != std::string_view::npos;) {
        const std::size_t close = text.find("}}", open);
        if (close == std::string_view::npos) {
            throw std::runtime_error("a figure opened with {{ is not closed");
        }
        out += text.substr(from, open - from);
        // A view into the topic's text without the braces; "{{4.between:3:5}}" gives
        // "4.between:3:5".
        const std::string_view placeholder = text.substr(open + 2, close - open - 2);
        const std::size_t dot = placeholder.find('.');
        // Accepts exactly one character before the dot. "12.mean" or a placeholder without a dot
        // gives 0, and a letter gives a number above 6, so the check below refuses them all before
        // the array is indexed.
        const int exercise = dot == 1 ? placeholder[0] - '0' : 0;
        if (exercise < 1 || exercise > 6) {
            throw std::runtime_error("{{" + std::string(placeholder) +
                                     "}} names no exercise from 1 to 6");
        }
        std::vector<std::string> parts = split(placeholder.substr(dot + 1), ':');
        // Copied before the erase, which leaves just the arguments in parts: "between" as the key,
        // "3" and "5" as its values.
        const std::string key = parts.front();
        parts.erase(parts.begin());
        out +=
            figure(key, parts, all[static_cast<std::size_t>(exercise)], exercise, placeholder, l);
        // Goes on behind the closing braces, so text that was put in is not searched for
        // placeholders again.
        from = close + 2;
    }
    // The rest after the last placeholder; a topic without any comes back unchanged.
    out += text.substr(from);
    return out;
}

}  // namespace figures
