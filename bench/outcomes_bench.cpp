// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One update of the Outcomes window at the widest outcome range (exercise 5, 421 values,
// exact chances shown): after every completed trial of a run the window reads the run
// again, lays out what changed and paints it at once, as the next round of events would. Prints
// the median, 99th percentile and worst time, by the clock and in processor time, and the two
// figures with targets: the clock's median (under 1 ms), which is what a learner waits, and the
// processor time's 99th percentile (under 2 ms), which is what the update itself costs; on a
// core shared with other work the clock's tail is the scheduler's, not the window's.
//   bench_outcomes [trials]     (run under Xvfb or on a desktop; QT_SCALE_FACTOR=2 for a
//                                dense screen)
#include "Outcomes.h"
#include "trainer_engine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double percentile(std::vector<double> v, double share) {
    std::sort(v.begin(), v.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(v.size()));
    return v[std::min(v.size() - 1, at)];
}

double msSince(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Processor time of this thread, which other work on a shared machine does not inflate.
double threadMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int trials = argc > 1 ? std::max(10, std::atoi(argv[1])) : 500;
    engine::TrainerEngine run;
    run.SelectExercise(5);
    run.estimates().set(engine::Estimates::Box::Best, 147);
    run.estimates().set(engine::Estimates::Box::Safe, 167);
    // A learner who has completed every exercise: the exact chances are drawn as well.
    TOutcomes window(run, [] { return 6; });
    window.show();
    QElapsedTimer clock;
    // Updates of a window not yet on the screen paint nothing.
    clock.start();
    while (!window.windowHandle()->isExposed() && clock.elapsed() < 30000) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    QApplication::processEvents();

    std::vector<double> update;
    std::vector<double> cpu;
    run.StartRun();
    while (static_cast<int>(update.size()) < trials) {
        const auto before = run.outcomes().total();
        run.Tick();
        if (run.outcomes().total() == before) {
            continue;
        }
        const double cpuBefore = threadMs();
        clock.start();
        window.refresh();
        // Everything the refresh posted: the labels' new layout, then the repaint.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
        update.push_back(msSince(clock));
        cpu.push_back(threadMs() - cpuBefore);
        QApplication::processEvents();
    }
    std::printf(
        "exercise 5, %d trials, 421 outcome values, window %dx%d at device-pixel ratio "
        "%.1f\n",
        trials, window.width(), window.height(), window.devicePixelRatioF());
    std::printf(
        "one update (read the run, lay out and paint what changed), by the clock: median %.3f "
        "ms, 99th percentile %.3f ms, worst %.3f ms\n",
        percentile(update, 0.5), percentile(update, 0.99), percentile(update, 1.0));
    std::printf(
        "the same in processor time of this thread: median %.3f ms, 99th percentile %.3f ms, "
        "worst %.3f ms\n",
        percentile(cpu, 0.5), percentile(cpu, 0.99), percentile(cpu, 1.0));
    const double clockMedian = percentile(update, 0.5);
    const double cpuTail = percentile(cpu, 0.99);
    std::printf(
        "targets: clock median %.3f ms (under 1 ms: %s), processor-time 99th percentile "
        "%.3f ms (under 2 ms: %s)\n",
        clockMedian, clockMedian < 1 ? "met" : "missed", cpuTail, cpuTail < 2 ? "met" : "missed");
    // Where the slow ones come from: the trials whose update took longest.
    std::vector<std::size_t> order(update.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(), [&](auto a, auto b) { return update[a] > update[b]; });
    std::printf("slowest updates (trial: ms):");
    for (std::size_t i = 0; i < std::min<std::size_t>(10, order.size()); ++i) {
        std::printf(" %zu: %.2f", order[i] + 1, update[order[i]]);
    }
    std::printf("\n");
    return 0;
}
