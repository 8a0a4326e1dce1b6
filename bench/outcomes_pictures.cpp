// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every view of the Outcomes window for every exercise, saved as pictures to look at:
// before the first trial, after a few and after many, with and without the exact chances,
// and with the previous run kept after a new estimate. Only states a learner can reach:
// the estimates are ones the trainer's boxes take, and the tool fails on one they refuse.
//   outcomes_pictures FOLDER   (offscreen or under Xvfb; QT_SCALE_FACTOR=2 for a dense
//                               screen)
#include "Outcomes.h"
#include "cumulative_share.h"
#include "trainer_engine.h"

#include <QApplication>
#include <QDir>
#include <QTabBar>

#include <algorithm>
#include <cstdio>

namespace {

using Box = engine::Estimates::Box;

// The most likely outcome that the Best box takes, at least 1 as every set estimate is:
// exercise 6 gives 0 most often, which no estimate can be.
int LikeliestEstimate(const engine::Distribution& d, const engine::SpinValue& box) {
    int likeliest = std::max({d.lowest, box.minValue(), 1});
    for (int v = likeliest; v <= std::min(d.highest(), box.maxValue()); ++v) {
        if (d.count(v) > d.count(likeliest)) {
            likeliest = v;
        }
    }
    return likeliest;
}

// Sets Best and Safe as the learner's arrows could; false where the boxes would not
// hold them.
bool SetEstimates(engine::TrainerEngine& run, int best, int safe) {
    run.estimates().set(Box::Best, best);
    run.estimates().set(Box::Safe, safe);
    const bool held = run.estimates().best().value() == best &&
                      run.estimates().safe().value() == safe && run.estimates().EstimatesSet();
    if (!held) {
        std::fprintf(stderr, "Best %d and Safe %d are no estimates a learner can set\n", best,
                     safe);
    }
    return held;
}

void Run(engine::TrainerEngine& run, int trials) {
    run.StartRun();
    const auto until = run.outcomes().total() + static_cast<unsigned>(trials);
    while (run.outcomes().total() < until) {
        run.Tick();
    }
    run.StopRun();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    for (int exercise = 0; exercise <= 6; ++exercise) {
        for (bool completed : {false, true}) {
            if (exercise == 0 && completed) {
                continue;
            }
            engine::TrainerEngine run;
            if (exercise == 0) {
                run.ChooseDice(2);
            }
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
            const int mode = LikeliestEstimate(d, run.estimates().best());
            if (exercise != 0 && !SetEstimates(run, mode, engine::levelExceededOneIn(d, 10))) {
                return 1;
            }
            save("0");
            Run(run, 30);
            save("30");
            Run(run, 470);
            save("500");
            if (exercise == 0) {
                continue;
            }
            // A new estimate: the run stays in view, faint.
            run.SelectExercise(exercise);
            if (!SetEstimates(run, mode + 1, engine::levelExceededOneIn(d, 20))) {
                return 1;
            }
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
