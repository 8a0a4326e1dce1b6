// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The run history's cost on the main thread: what a Stop adds by recording its run, and a
// Start by opening the file for it (the first of a session) and working out the exercise's
// exact distribution, and the Progress window opened on a history of many runs, to its
// first picture.
//   bench_history FOLDER [runs]     (offscreen: QT_QPA_PLATFORM=offscreen)
// FOLDER gets a generated history of `runs` runs (10 000 unless told) as kubos.hst.
#include "Progress.h"
#include "catalogue.h"
#include "dialogs.h"
#include "history/run_recorder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

namespace {

class NoDialogs final : public dialogs::Dialogs {
  public:
    using Dialogs::MessageDlg;
    int MessageDlg(const dialogs::MessageBox&) override { return dialogs::mrOk; }
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

engine::TrialStatistics someStatistics(std::mt19937& random) {
    engine::TrialStatistics s;
    s.Trials = static_cast<std::uint16_t>(1 + random() % 60);
    s.CorrectSafe = static_cast<std::uint16_t>(random() % (s.Trials + 1));
    s.CorrectBest = static_cast<std::uint16_t>(random() % (s.CorrectSafe + 1));
    s.Mean = 3.5;
    s.StdDev = 1.7;
    return s;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_history FOLDER [runs]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10000;
    const std::filesystem::path file = folder / history::kHistoryFileName;
    std::filesystem::create_directories(folder);
    for (const auto& f : history::historyFiles(file)) {
        std::filesystem::remove(f);
    }
    std::mt19937 random(6);
    QElapsedTimer clock;

    // The first run of every exercise in a session: its Start opens the file (the first
    // one makes it) and works out the exact distribution; its Stop inserts the row.
    for (int e = 1; e <= 6; ++e) {
        history::RunRecorder recorder(file, 0);
        clock.start();
        recorder.runStarts(e);
        const double start = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        clock.start();
        if (recorder.recordRunEnd(e, 3, 80, someStatistics(random), 0)) {
            return 1;
        }
        std::printf("first run of exercise %d in a session: Start %.3f ms, Stop %.3f ms\n", e,
                    start, static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    {
        // Later Stops: the file open, a new row or the same row again.
        history::RunRecorder recorder(file, 0);
        (void)recorder.recordRunEnd(5, 100, 150, someStatistics(random), 0);
        std::vector<double> times;
        for (int i = 0; i < 200; ++i) {
            if (i % 2 == 0) {
                recorder.statisticsReset();
            }
            clock.start();
            if (recorder.recordRunEnd(5, 100, 150, someStatistics(random), i)) {
                return 1;
            }
            times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
        std::printf("later Stops: median %.3f ms, slowest %.3f ms (200)\n", median(times),
                    *std::max_element(times.begin(), times.end()));
    }
    {
        // The generated history.
        history::RunHistory generated(file);
        for (int i = 0; i < count; ++i) {
            const int e = 1 + static_cast<int>(random() % 6);
            const auto& range = engine::kCatalogue[static_cast<std::size_t>(e)];
            const int safe =
                range.lowest + static_cast<int>(random() % static_cast<unsigned>(range.highest -
                                                                                 range.lowest + 1));
            history::RecordedRun run =
                history::runOf(e, safe, safe, someStatistics(random), 1'780'000'000 + i * 600);
            if (generated.store(run)) {
                return 1;
            }
        }
    }

    NoDialogs boxes;
    history::RunRecorder recorder(file, 0);
    clock.start();
    TProgress window(TProgress::Sources{recorder, boxes, [] { return 6; },
                                        [] { return QStringLiteral("Ann Lee"); }});
    window.show();
    // The first picture: the runs page drawn, as the learner first sees it.
    const QPixmap shown = window.grab();
    const double opened = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    std::printf("Progress window with %zu runs, opened and drawn: %.1f ms\n", window.runs().size(),
                opened);
    clock.start();
    window.Pages->setCurrentIndex(5);
    (void)window.grab();
    std::printf("exercise 5 page drawn: %.1f ms\n",
                static_cast<double>(clock.nsecsElapsed()) / 1e6);
    return shown.isNull() ? 1 : 0;
}
