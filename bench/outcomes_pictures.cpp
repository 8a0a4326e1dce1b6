// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every view of the Outcomes window for every exercise, saved as pictures to look at:
// before the first trial, after a few and after many, with and without the exact chances,
// and with the previous run kept after a new estimate.
//   outcomes_pictures FOLDER   (under Xvfb; QT_SCALE_FACTOR=2 for a dense screen)
#include "Outcomes.h"
#include "cumulative_share.h"
#include "trainer_engine.h"

#include <QApplication>
#include <QDir>
#include <QTabBar>

#include <cstdio>

namespace {

using Box = engine::Estimates::Box;

void Run(engine::TrainerEngine& run, int trials) {
    run.StartRun();
    const auto until = run.outcomes().total() + static_cast<unsigned>(trials);
    while (run.outcomes().total() < until) run.Tick();
    run.StopRun();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    for (int exercise = 0; exercise <= 6; ++exercise) {
        for (bool completed : {false, true}) {
            if (exercise == 0 && completed)
                continue;
            engine::TrainerEngine run;
            if (exercise == 0)
                run.ChooseDice(exercise == 0 ? 2 : 1);
            run.SelectExercise(exercise);
            TOutcomes window(run, [=] { return completed ? 6 : exercise - 1; });
            window.show();
            const auto save = [&](const char* stage) {
                for (int view = 0; view < (exercise == 0 ? 1 : 2); ++view) {
                    window.Views->setCurrentIndex(view);
                    window.refresh();
                    QApplication::processEvents();
                    const QString name = QStringLiteral("%1/e%2%3-%4-%5.png")
                                             .arg(folder)
                                             .arg(exercise)
                                             .arg(completed ? "c" : "")
                                             .arg(QString::fromLatin1(stage))
                                             .arg(view == 0 ? "counts" : "atorbelow");
                    window.grab().save(name);
                }
            };
            const engine::Distribution& d = engine::exactDistributionOf(std::max(1, exercise));
            int mode = d.lowest;
            for (int v = d.lowest; v <= d.highest(); ++v)
                if (d.count(v) > d.count(mode))
                    mode = v;
            if (exercise != 0) {
                run.estimates().set(Box::Best, mode);
                run.estimates().set(Box::Safe, engine::levelExceededOneIn(d, 10));
            }
            save("0");
            Run(run, 30);
            save("30");
            Run(run, 470);
            save("500");
            if (exercise == 0)
                continue;
            // A new estimate: the run stays in view, faint.
            run.SelectExercise(exercise);
            run.estimates().set(Box::Best, mode + 1);
            run.estimates().set(Box::Safe, engine::levelExceededOneIn(d, 20));
            Run(run, 40);
            save("again");
            // The legend and labels at the window's smallest size.
            window.resize(window.minimumSize());
            save("smallest");
        }
    }
    std::printf("pictures in %s\n", qPrintable(folder));
    return 0;
}
