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

constexpr int kTrialsChecked = 2000;
// Height of one row of the marks' labels in a picture.
constexpr double kLabelRow = 16;

std::string num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// A round step for axis ticks, so that about `ticks` of them cover `span`.
double tickStep(double span, int ticks) {
    const double raw = span / ticks;
    const double unit = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * unit >= raw) {
            return m * unit;
        }
    }
    return 10 * unit;
}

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

std::string Table(const ExerciseFigures& e) {
    const Figures& f = e.figures;
    const std::string holds = " (holds ";
    std::string rows;
    auto row = [&rows](const std::string& name, const std::string& value) {
        rows += "<tr><th>" + name + "</th><td>" + value + "</td></tr>\n";
    };
    row("Outcomes", std::to_string(f.lowest) + " to " + std::to_string(f.highest));
    row("Mean", fixed3(f.mean));
    row("Standard deviation", fixed3(f.sd));
    row("CV", fixed3(f.cv));
    row("Most likely outcome", listOf(f.mostLikely));
    row("Chance that a Best of it is exactly right",
        Percent(f.pMostLikely) + " (" +
            engine::oneInText(e.distribution.count(f.mostLikely.front()), e.distribution.total()) +
            ")" + (f.mostLikely.size() > 1 ? " each" : ""));
    row("Median", std::to_string(f.median));
    row("Safe, exceeded at most 1 time in 10", std::to_string(f.safe90) + holds +
                                                   Percent(e.distribution.atMost(f.safe90)) +
                                                   " of the time)");
    row("Safe, exceeded at most 1 time in 20", std::to_string(f.safe95) + holds +
                                                   Percent(e.distribution.atMost(f.safe95)) +
                                                   " of the time)");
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
    for (const std::string& safe : args)
        runs.push_back(history::runOf(exercise, 1, wholeNumber(safe, placeholder), statistics, 0));
    return engine::chancePercent(history::verdictsOf(runs).front().all.meant);
}

std::string figure(const std::string& key, const std::vector<std::string>& args,
                   const ExerciseFigures& e, int exercise, std::string_view placeholder) {
    const Figures& f = e.figures;
    const Distribution& d = e.distribution;
    auto arg = [&](std::size_t i) {
        if (args.size() <= i) {
            throw std::runtime_error("{{" + std::string(placeholder) + "}} needs a value");
        }
        return wholeNumber(args[i], placeholder);
    };
    if (key == "chosen")
        return chosenSafes(args, exercise, placeholder);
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
        return fixed3(f.mean);
    }
    if (key == "sd") {
        return fixed3(f.sd);
    }
    if (key == "variance") {
        return fixed3(f.variance);
    }
    if (key == "cv") {
        return fixed3(f.cv);
    }
    if (key == "median") {
        return std::to_string(f.median);
    }
    if (key == "mode") {
        return listOf(f.mostLikely);
    }
    if (key == "pmode") {
        return Percent(f.pMostLikely);
    }
    if (key == "pmode_in") {
        return engine::oneInText(d.count(f.mostLikely.front()), d.total());
    }
    if (key == "safe90") {
        return std::to_string(f.safe90);
    }
    if (key == "psafe90") {
        return Percent(d.atMost(f.safe90));
    }
    if (key == "safe95") {
        return std::to_string(f.safe95);
    }
    if (key == "psafe95") {
        return Percent(d.atMost(f.safe95));
    }
    if (key == "le") {
        return Percent(d.atMost(arg(0)));
    }
    if (key == "eq") {
        return Percent(d.probability(arg(0)));
    }
    if (key == "eq_in") {
        if (d.count(arg(0)) == 0) {
            throw std::runtime_error("{{" + std::string(placeholder) + "}} never happens");
        }
        return engine::oneInText(d.count(arg(0)), d.total());
    }
    if (key == "between") {
        if (arg(0) > arg(1)) {
            throw std::runtime_error("{{" + std::string(placeholder) + "}} is an empty range");
        }
        return Percent(d.atMost(arg(1)) - d.atMost(arg(0) - 1));
    }
    if (key == "sdmean") {
        return fixed3(meanSampleSd(d, arg(0)));
    }
    // As the Outcomes window writes them: the chance of one outcome, and the middle 95 % of
    // the share of n trials at or below Safe v.
    if (key == "window") {
        return engine::exactChanceText(d, arg(0));
    }
    if (key == "luck") {
        if (arg(0) < 1) {
            throw std::runtime_error("{{" + std::string(placeholder) + "}} needs a trial");
        }
        return engine::bandRangeText(d.atMost(arg(1)), static_cast<std::uint32_t>(arg(0)));
    }
    if (key == "times_mean") {
        char times[32];
        std::snprintf(times, sizeof times, "%.2f", arg(0) / f.mean);
        return times;
    }
    if (key == "picture") {
        return "<p class=\"picture\"><img src=\"" + pictureName(exercise) +
               "\" alt=\"How often each outcome comes up\"></p>\n"
               "<p class=\"caption\">How often each outcome comes up in the long run. The dark "
               "bars are the most likely outcomes, the dashed line is the mean, and the red and "
               "blue lines are the Safe levels exceeded at most one time in ten and one time in "
               "twenty.</p>";
    }
    if (key == "table") {
        return Table(e);
    }
    throw std::runtime_error("unknown figure {{" + std::string(placeholder) + "}}");
}

}  // namespace

AllFigures computeAll() {
    AllFigures all;
    for (int exercise = 1; exercise <= 6; ++exercise) {
        const std::vector<ItemTable> items = itemTables(exercise);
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
    static constexpr double left = 60, right = 14, top = 80, bottom = 44;
    static constexpr double plotWidth = width - left - right;
    static constexpr double plotHeight = height - top - bottom;

    explicit Plot(const Figures& f)
        : lowest(f.lowest),
          unit(plotWidth / (f.highest - f.lowest + 1)),
          yStep(tickStep(f.pMostLikely, 4)),
          yMax(std::ceil(f.pMostLikely / yStep - 1e-9) * yStep) {}

    double x(double v) const { return left + (v - lowest + 0.5) * unit; }
    double y(double p) const { return top + plotHeight * (1 - p / yMax); }
    double axisY() const { return y(0); }

    int lowest;
    double unit;   // the width of one outcome
    double yStep;  // between the grid lines
    double yMax;   // the share at the top grid line
};

std::string pictureStart(int exercise) {
    const std::string w = num(Plot::width);
    const std::string h = num(Plot::height);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
           "width=\"" +
           w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
           "\" font-family=\"Arial\" font-size=\"12\">\n"
           "<title>Exercise " +
           std::to_string(exercise) +
           ": how often each outcome comes up</title>\n"
           "<rect x=\"0\" y=\"0\" width=\"" +
           w + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
}

// Grid lines and the share of trials, in percent, up the side.
std::string shareGrid(const Plot& plot) {
    std::string svg;
    for (double p = 0; p <= plot.yMax + plot.yStep / 2; p += plot.yStep) {
        svg += "<line x1=\"" + num(Plot::left) + "\" y1=\"" + num(plot.y(p)) + "\" x2=\"" +
               num(Plot::width - Plot::right) + "\" y2=\"" + num(plot.y(p)) +
               "\" stroke=\"#d8d8d8\" stroke-width=\"1\"/>\n";
        char label[16];
        std::snprintf(label, sizeof label, plot.yStep * 100 < 1 ? "%.1f%%" : "%.0f%%", p * 100);
        svg += "<text x=\"" + num(Plot::left - 6) + "\" y=\"" + num(plot.y(p) + 4) +
               "\" text-anchor=\"end\">" + label + "</text>\n";
    }
    return svg;
}

// A bar per outcome, with a gap where there is room. Narrow bars become one outline, as
// touching rectangles would show seams; the most likely ones stay wide enough to be seen.
std::string outcomeBars(const Plot& plot, const ExerciseFigures& e) {
    const Figures& f = e.figures;
    const Distribution& d = e.distribution;
    const double axisY = plot.axisY();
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
        std::string points = num(plot.x(f.lowest) - half) + "," + num(axisY);
        for (int v = f.lowest; v <= f.highest; ++v) {
            const double barTop = plot.y(d.probability(v));
            points += " " + num(plot.x(v) - half) + "," + num(barTop) + " " +
                      num(plot.x(v) + half) + "," + num(barTop);
        }
        points += " " + num(plot.x(f.highest) + half) + "," + num(axisY);
        svg += "<polygon points=\"" + points + "\" fill=\"#8cc48c\"/>\n";
    }
    for (int v = f.lowest; v <= f.highest; ++v) {
        if (d.count(v) == 0) {
            continue;
        }
        if (isLikeliest(v)) {
            svg += bar(v, narrow ? std::max(plot.unit, 2.0) : plot.unit * 0.85, "#006200");
        } else if (!narrow) {
            svg += bar(v, plot.unit * 0.85, "#8cc48c");
        }
    }
    return svg;
}

// The outcome axis with round ticks, and the names of both axes.
std::string axes(const Plot& plot, const Figures& f) {
    const double axisY = plot.axisY();
    std::string svg = "<line x1=\"" + num(Plot::left) + "\" y1=\"" + num(axisY) + "\" x2=\"" +
                      num(Plot::width - Plot::right) + "\" y2=\"" + num(axisY) +
                      "\" stroke=\"#000000\" stroke-width=\"1\"/>\n";
    const double xStep = std::max(1.0, tickStep(f.highest - f.lowest, 10));
    for (double v = std::ceil(f.lowest / xStep) * xStep; v <= f.highest; v += xStep) {
        svg += "<line x1=\"" + num(plot.x(v)) + "\" y1=\"" + num(axisY) + "\" x2=\"" +
               num(plot.x(v)) + "\" y2=\"" + num(axisY + 4) +
               "\" stroke=\"#000000\" stroke-width=\"1\"/>\n";
        svg += "<text x=\"" + num(plot.x(v)) + "\" y=\"" + num(axisY + 17) +
               "\" text-anchor=\"middle\">" + std::to_string(std::lround(v)) + "</text>\n";
    }
    const double middle = Plot::top + Plot::plotHeight / 2;
    svg += "<text x=\"" + num(Plot::left + Plot::plotWidth / 2) + "\" y=\"" +
           num(Plot::height - 6) + "\" text-anchor=\"middle\">outcome of one trial</text>\n";
    svg += "<text x=\"12\" y=\"" + num(middle) +
           "\" text-anchor=\"middle\" transform=\"rotate(-90 12 " + num(middle) +
           ")\">share of trials</text>\n";
    return svg;
}

// The key of the dark bars: which outcomes are the most likely, and how likely.
std::string mostLikelyKey(const Figures& f) {
    return "<rect x=\"" + num(Plot::left) +
           "\" y=\"6\" width=\"12\" height=\"12\" fill=\"#006200\"/>\n"
           "<text x=\"" +
           num(Plot::left + 18) + "\" y=\"16\">most likely: " + listOf(f.mostLikely) + " (" +
           Percent(f.pMostLikely) + (f.mostLikely.size() > 1 ? " each" : "") + ")</text>\n";
}

// The mean and the two Safe levels, one labelled row each, their lines reaching down to the
// axis. Lines first, then the labels on a white ground, so that no line runs through a label.
std::string markedLevels(const Plot& plot, const Figures& f) {
    struct Mark {
        double at;
        std::string text;
        const char* colour;
        const char* dash;
    };
    const Mark marks[] = {
        {f.mean, "mean " + fixed3(f.mean), "#000000", " stroke-dasharray=\"5,3\""},
        {static_cast<double>(f.safe90),
         "Safe, exceeded at most 1 time in 10: " + std::to_string(f.safe90), "#c00000", ""},
        {static_cast<double>(f.safe95),
         "Safe, exceeded at most 1 time in 20: " + std::to_string(f.safe95), "#0000c0", ""},
    };
    std::string lines;
    std::string labels;
    double rowY = 34;
    for (const Mark& m : marks) {
        const double at = plot.x(m.at);
        const bool leftHalf = at < Plot::left + Plot::plotWidth / 2;
        const double textWidth = 6.3 * static_cast<double>(m.text.size());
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

std::string distributionSvg(int exercise, const ExerciseFigures& e) {
    const Plot plot(e.figures);
    return pictureStart(exercise) + shareGrid(plot) + outcomeBars(plot, e) + axes(plot, e.figures) +
           mostLikelyKey(e.figures) + markedLevels(plot, e.figures) + "</svg>\n";
}

std::string expandTopic(std::string_view text, const AllFigures& all) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t open; (open = text.find("{{", from)) != std::string_view::npos;) {
        const std::size_t close = text.find("}}", open);
        if (close == std::string_view::npos) {
            throw std::runtime_error("a figure opened with {{ is not closed");
        }
        out += text.substr(from, open - from);
        const std::string_view placeholder = text.substr(open + 2, close - open - 2);
        const std::size_t dot = placeholder.find('.');
        const int exercise = dot == 1 ? placeholder[0] - '0' : 0;
        if (exercise < 1 || exercise > 6) {
            throw std::runtime_error("{{" + std::string(placeholder) +
                                     "}} names no exercise from 1 to 6");
        }
        std::vector<std::string> parts = split(placeholder.substr(dot + 1), ':');
        const std::string key = parts.front();
        parts.erase(parts.begin());
        out += figure(key, parts, all[static_cast<std::size_t>(exercise)], exercise, placeholder);
        from = close + 2;
    }
    out += text.substr(from);
    return out;
}

}  // namespace figures
