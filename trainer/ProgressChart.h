// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/run_history.h"

#include <QWidget>

#include <vector>

// One exercise's runs, oldest on the left: above, how often Safe held in each run beside the
// exact chance of the Safe chosen and the 90 % and 95 % lines; below, how often Best was
// right beside its exact chance and the most likely outcome's. Without the exact chances
// (an exercise not completed yet) only what happened is drawn.
class TProgressChart : public QWidget {
    Q_OBJECT
  public:
    explicit TProgressChart(QWidget* parent = nullptr);

    void setRuns(std::vector<history::RecordedRun> runs, bool exactChances);

    QSize sizeHint() const override { return {520, 300}; }
    QSize minimumSizeHint() const override { return {300, 220}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<history::RecordedRun> runs_;
    bool exact_ = false;
};
