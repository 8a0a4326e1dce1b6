// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/run_csv.h"
#include "history/run_verdict.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class TProgressChart;

namespace dialogs {
class Dialogs;
}
namespace history {
class RunRecorder;
}

// The Progress window: the learner's runs across sessions, newest first, a picture and a
// verdict in words per exercise, the export of the history as CSV for a teacher, and the
// class table made from several learners' exported files. It reads the history when shown
// and after every recorded run, and never writes it.
class TProgress : public QWidget {
    Q_OBJECT
  public:
    struct Sources {
        history::RunRecorder& recorder;
        dialogs::Dialogs& dialogs;
        std::function<int()> completedLevel;
        std::function<QString()> learnerName;
    };
    explicit TProgress(Sources sources, QWidget* parent = nullptr);
    ~TProgress() override;

    // Reads the history again; while the window is hidden it waits until it is shown.
    void refresh();
    void placeBeside(const QWidget* other);

    // Writes the history as CSV to `file`; false after telling the learner why not.
    bool exportTo(const QString& file);
    // Shows the class table of these exported files; a file that is no history is named
    // in a message and left out.
    void openClassFiles(const QStringList& files);

    // The verdict of an exercise in words, as the window shows it.
    static QString verdictText(const history::ExerciseVerdict& verdict, bool exactChances);

    const std::vector<history::RecordedRun>& runs() const { return runs_; }

    QTabWidget* Pages;
    QTableView* Runs;
    QLabel* Status;
    QPushButton* ExportButton;
    QPushButton* ClassButton;
    QTableWidget* ClassTable;
    // Per exercise 1 to 6 (index 0 unused): its page, picture and verdict.
    std::array<QWidget*, 7> ExercisePages{};
    std::array<TProgressChart*, 7> Charts{};
    std::array<QLabel*, 7> Verdicts{};

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void exportClicked();
    void classClicked();
    void showExercises();

    class RunsModel;
    Sources sources_;
    std::vector<history::RecordedRun> runs_;
    RunsModel* model_;
    QWidget* classPage_;
    bool stale_ = true;
};
