#pragma once

#include "outcome_summary.h"

#include <QWidget>

#include <functional>

class QLabel;
class QTableView;
class TOutcomeChart;

namespace engine {
class TrainerEngine;
}

// The Outcomes window: the outcomes of the current run set drawn beside the learner's
// Best and Safe, with how often each was right and, for a completed exercise, how often it
// could be right. It reads the engine and never changes it; the main window asks it to
// refresh after every completed trial, reset and change of the estimates.
class TOutcomes : public QWidget {
    Q_OBJECT
  public:
    // `completedLevel` reports the highest exercise the learner has completed.
    TOutcomes(const engine::TrainerEngine& engine, std::function<int()> completedLevel,
              QWidget* parent = nullptr);
    ~TOutcomes() override;

    // Reads the run again; while the window is hidden it waits until it is shown.
    void refresh();
    // Shows the window beside `other`, inside the screen.
    void placeBeside(const QWidget* other);

    const engine::OutcomeSummary& summary() const { return summary_; }

    TOutcomeChart* Chart;
    QLabel* Heading;
    QLabel* BestName;
    QLabel* BestRight;
    QLabel* BestChance;
    QLabel* SafeName;
    QLabel* SafeRight;
    QLabel* SafeChance;
    QLabel* ExactNote;
    QTableView* Table;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    class TableModel;

    const engine::TrainerEngine& engine_;
    std::function<int()> completedLevel_;
    engine::OutcomeSummary summary_;
    TableModel* model_;
};
