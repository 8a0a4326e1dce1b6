// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's side of the run history: a row per run, the Progress window, and one
// message when the history cannot be kept.
#include "Main_h.h"

#include "Progress.h"
#include "dialogs.h"
#include "history/run_recorder.h"
#include "i18n.h"
#include "system_error.h"

#include <QAction>

#include <sqlite3.h>

#include <ctime>

namespace {

// A failure the kinds above do not name, in the learner's language: what the system said,
// or else what SQLite did; the English run keeps SQLite's own sentence.
QString otherFailureText(const history::HistoryError& error) {
    if (i18n::installedLanguage().isEmpty()) {
        return QString::fromStdString(error.text);
    }
    if (error.systemError != 0) {
        return i18n::systemErrorText(error.systemError);
    }
    switch (error.databaseError) {
        case SQLITE_IOERR:
            return TMainForm::tr("reading or writing the disk failed");
        case SQLITE_NOMEM:
            return TMainForm::tr("there is not enough memory");
        case SQLITE_TOOBIG:
            return TMainForm::tr("the record is too large");
        case SQLITE_NOLFS:
            return TMainForm::tr("the file system cannot hold a file this large");
        default:
            return TMainForm::tr("the database failed with error %1").arg(error.databaseError);
    }
}

QString failureText(const history::HistoryError& error, const QString& file) {
    using Kind = history::HistoryError::Kind;
    QString why;
    switch (error.kind) {
        case Kind::ReadOnly:
            why = TMainForm::tr("it is read-only");
            break;
        case Kind::DiskFull:
            why = TMainForm::tr("the disk is full");
            break;
        case Kind::Locked:
            why = TMainForm::tr("another Kubos is writing it");
            break;
        case Kind::Damaged:
        case Kind::NotAHistory:
            why = TMainForm::tr("it is damaged or not a Kubos run history; it is left as it is");
            break;
        case Kind::CannotOpen:
            why = TMainForm::tr("it cannot be opened or made in this folder");
            break;
        case Kind::Other:
            why = otherFailureText(error);
            break;
    }
    return TMainForm::tr(
               "Your runs cannot be recorded in the run history %1: %2.\n"
               "Kubos goes on without recording them; your learner file is not affected.")
        .arg(file, why);
}

}  // namespace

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
    if (!RunHistory) {
        startHistory(history::learnerKey(UserRecord.RandomWord1, UserRecord.RandomWord2));
    }
    if (ProgressWindow == nullptr) {
        ProgressWindow = new TProgress(
            TProgress::Sources{
                *RunHistory, services_.dialogs, [this] { return int{CompletedLevel}; },
                [this] { return QString::fromStdU32String(learners::UserNameText(UserRecord)); }},
            this);
        ProgressWindow->placeBeside(this);
    }
    ProgressWindow->show();
    ProgressWindow->refresh();
    ProgressWindow->raise();
    ProgressWindow->activateWindow();
    ProgressWindow->setFocus(Qt::OtherFocusReason);
}
