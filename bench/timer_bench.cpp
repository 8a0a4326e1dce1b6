// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The roll cycle on a real timer: the period of 600 ticks of Timer1 in the running main
// window, and the CPU time of a run against the same time idle; with "outcomes" the
// Outcomes window is open beside it, drawing the exact chances as well. The run is of
// exercise 2 unless another is named: 1 completes a trial with every throw, 5 has the widest
// outcome range.
//   timer_bench [ticks] [outcomes|closed] [exercise]     (run under Xvfb or on a desktop)
#include "Main_h.h"
#include "dialogs.h"
#include "main_form_testing.h"
#include "on_demand_help.h"
#include "widgets/SpinEdit.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <vector>

namespace {

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Answers every box with No, so a stop never waits for a person.
class NoDialogs final : public dialogs::Dialogs {
  public:
    using Dialogs::MessageDlg;
    int MessageDlg(const dialogs::MessageBox&) override { return dialogs::mrNo; }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int ticks = argc > 1 ? std::max(10, std::atoi(argv[1])) : 600;
    const bool outcomes = argc > 2 && std::string_view(argv[2]) == "outcomes";
    const int exercise = argc > 3 ? std::clamp(std::atoi(argv[3]), 1, 6) : 2;
    NoDialogs boxes;
    winhelp::OnDemandHelp help(boxes);
    TMainForm form(MainFormServices{boxes, help, QStringLiteral("/nonexistent/kubos.cfg")});
    MainFormTesting ui(form);
    form.startUp();
    form.show();
    form.FormActivate();
    if (outcomes) {
        ui.CompletedLevel = 6;  // the exact chances are drawn too
    }
    ui.RebuildTabs(exercise);
    for (int i = 0; i < 3; ++i) {
        ui.SpinEdit1->stepBy(1);
        ui.SpinEdit2->stepBy(1);
    }
    if (outcomes) {
        ui.Outcomes->trigger();
    }

    std::vector<qint64> stamps;
    stamps.reserve(static_cast<std::size_t>(ticks) + 1);
    QElapsedTimer clock;
    double runCpu = 0;
    double idleCpu = 0;
    double cpuAtStart = 0;
    qint64 runNs = 0;

    QObject::connect(ui.Timer1, &QTimer::timeout, &form, [&] {
        stamps.push_back(clock.nsecsElapsed());
        if (static_cast<int>(stamps.size()) == ticks + 1) {
            runCpu = cpuSeconds() - cpuAtStart;
            runNs = clock.nsecsElapsed();
            ui.BitBtn1->click();  // Stop
            // The same time idle, the window open and nothing running.
            const double idleStart = cpuSeconds();
            QTimer::singleShot(static_cast<int>(runNs / 1000000), &app, [&, idleStart] {
                idleCpu = cpuSeconds() - idleStart;
                QApplication::quit();
            });
        }
    });
    QTimer::singleShot(500, &form, [&] {
        cpuAtStart = cpuSeconds();
        clock.start();
        ui.BitBtn1->click();  // Start
    });
    QApplication::exec();

    std::vector<double> periods;
    for (std::size_t i = 1; i < stamps.size(); ++i) {
        periods.push_back(static_cast<double>(stamps[i] - stamps[i - 1]) / 1e6);
    }
    // Against the ideal schedule from Start, where stamps[i] is tick i + 1, due at
    // (i + 1) x 100 ms; early ticks give a negative drift.
    const double drift =
        static_cast<double>(stamps.back()) / 1e6 - 100.0 * static_cast<double>(stamps.size());
    double sum = 0;
    for (double p : periods) {
        sum += p;
    }
    std::vector<double> jitter;
    for (double p : periods) {
        jitter.push_back(std::max(0.0, p - 100.0));
    }
    std::sort(jitter.begin(), jitter.end());
    const double seconds = static_cast<double>(runNs) / 1e9;
    std::printf("exercise %d, Outcomes window %s, %s trials\n", exercise,
                outcomes ? "open" : "closed", qPrintable(ui.Edit_r1->text()));
    std::printf("ticks: %zu over %.2f s\n", periods.size(), seconds);
    std::printf("mean period: %.3f ms (target within 1%% of 100 ms)\n",
                sum / static_cast<double>(periods.size()));
    std::printf("99th percentile tick lateness: %.3f ms (target under 10 ms)\n",
                jitter[jitter.size() * 99 / 100]);
    std::printf("drift from the ideal schedule at the last tick: %+.3f ms\n", drift);
    std::printf("CPU while running: %.3f s = %.2f %% of one core (target under 2 %%)\n", runCpu,
                100.0 * runCpu / seconds);
    std::printf("CPU while idle:    %.3f s = %.2f %% of one core\n", idleCpu,
                100.0 * idleCpu / seconds);
    return 0;
}
