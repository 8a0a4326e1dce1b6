// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's side of the run history: a row per run, the Progress window, and one
// message when the history cannot be kept.
#include "Main_h.h"

#include "HistoryFailure.h"
#include "Progress.h"
#include "dialogs.h"
#include "history/run_recorder.h"

#include <QAction>

#include <ctime>

namespace {

// Both values go in through one arg() call, so a percent sign in the file name is not taken for a
// placeholder.
QString failureText(const history::HistoryError& error, const QString& file) {
    return TMainForm::tr(
               "Your runs cannot be recorded in the run history %1: %2.\n"
               "Kubos goes on without recording them; your learner file is not affected.")
        .arg(file, historyFailureReason(error));
}

}  // namespace

// Replaces a recorder that already exists, so callers that want to keep one test RunHistory first.
void TMainForm::startHistory(std::uint32_t storedLearner) {
    const std::filesystem::path learnerFile = services_.learnerFile.toStdString();
    RunHistory = std::make_unique<history::RunRecorder>(history::historyPathBeside(learnerFile),
                                                        storedLearner);
}

void TMainForm::startNewHistoryRow() {
    if (RunHistory) {
        RunHistory->statisticsReset();
    }
}

void TMainForm::recordRun() {
    if (!RunHistory) {
        return;
    }
    const engine::Estimates& estimates = Engine.estimates();
    // A returned error means the run was not recorded. The learner gets a warning and the method
    // returns early, leaving an open Progress window as it was.
    if (const auto error = RunHistory->recordRunEnd(
            Engine.exercise(), estimates.best().value(), estimates.safe().value(),
            Engine.statistics().values(), static_cast<std::int64_t>(std::time(nullptr)))) {
        services_.dialogs.MessageDlg(
            dialogs::Kind::Warning,
            failureText(*error, QString::fromStdString(RunHistory->history().file().filename())),
            dialogs::mbOK);
        return;
    }
    if (ProgressWindow != nullptr) {
        ProgressWindow->refresh();
    }
}

void TMainForm::ProgressClick() {
    // The recorder must exist before the window is built, since *RunHistory is dereferenced below.
    if (!RunHistory) {
        startHistory(history::learnerKey(UserRecord.RandomWord1, UserRecord.RandomWord2));
    }
    // The window is made once and placed beside this one only then, so later clicks leave it where
    // the learner moved it. The two lambdas read the level and name when called, so a log-in or
    // save after the window was built still shows.
    if (ProgressWindow == nullptr) {
        ProgressWindow = new TProgress(
            TProgress::Sources{
                *RunHistory, services_.dialogs, [this] { return int{CompletedLevel}; },
                [this] { return QString::fromStdU32String(learners::UserNameText(UserRecord)); }},
            this);
        ProgressWindow->placeBeside(this);
    }
    // These calls also serve a window that is already open but lies behind others: its runs are
    // read afresh, and it comes to the front with the focus.
    ProgressWindow->show();
    ProgressWindow->refresh();
    ProgressWindow->raise();
    ProgressWindow->activateWindow();
    ProgressWindow->setFocus(Qt::OtherFocusReason);
}
