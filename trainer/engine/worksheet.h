// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "spin_value.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The twelve-item worksheet (the grid `Worksheet`), the item number box (SpinEdit3), the
// result boxes EditCur and EditLast, the worksheet total EditEst, and what each throw of
// the dice means per exercise.
namespace engine {

// What one throw did. A completed trial's outcome goes to the statistics.
struct ThrowResult {
    bool trialComplete = false;
    std::int32_t outcome = 0;  // the TrialOutcome, 0 to 468, when complete
};

// What a learner's entry changed; `error` is the message to show when it was refused, and
// then nothing changed.
struct WorksheetUpdate {
    std::string error;

    bool refused() const { return !error.empty(); }
};

class Worksheet {
  public:
    static constexpr int kColumns = 3;
    static constexpr int kRows = 13;  // row 0 and column 0 are headings
    static constexpr int kItems = 12;

    Worksheet();

    // The text of a cell: headings, a value in plain decimal, or empty.
    std::string cellText(int column, int row) const;
    // A value cell (columns 1, 2; rows 1 to 12), empty or a whole number.
    std::optional<std::int32_t> value(int column, int row) const;
    int currentRow() const { return row_; }
    int currentColumn() const { return column_; }
    // While on, the whole current row is highlighted instead of the current cell.
    bool rowHighlight() const { return rowHighlight_; }
    const std::string& editCur() const { return editCur_; }
    const std::string& editLast() const { return editLast_; }
    // EditEst, the WorksheetTotal as text (the learner may type into it).
    const std::string& editEst() const { return editEst_; }
    // SpinEdit3, the item number box.
    const SpinValue& itemNumber() const { return item_; }

    // Empties every cell, then writes "Item" and the item numbers 1 to 12 as headings.
    void SetUp();
    // Mode 1 empties column 1, mode 2 column 2, mode 3 both (rows 1 to 12); then EditCur
    // and EditLast show "0" and row 1 is current. Other modes clear no column.
    void ClearWorksheet(int mode);
    // The reset of a newly selected exercise: ClearWorksheet(3), column 1 current, item
    // number 1, EditEst "0".
    void ResetForExercise();
    // Readies the worksheet for a run: exercises 1 to 3 clear column 2 and fill it, 4 to 6
    // clear both and highlight the row; exercise 0 leaves it as it is.
    void PrepareWorksheetForRun(int exercise);
    // Evaluates one throw for the exercise: fills the current row and shows the running
    // total in worksheet exercises, computes the outcome in single-throw ones, and when a
    // trial completes moves EditCur's text to EditLast. Exercise 0 changes nothing.
    ThrowResult EvaluateThrow(int exercise, int die1, int die2);
    // The learner's item button (value 1 to 6) in exercise 2, 3 or 5: writes the entry,
    // shows the new total in EditEst and moves on to the next item. In 2 and 3 a total
    // text that is no whole number refuses the entry and changes nothing.
    WorksheetUpdate EnterWorksheetItem(int exercise, int value);

    // The learner typed into EditEst.
    void typeWorksheetTotal(std::string_view text) { editEst_ = std::string(text); }
    // The learner typed into the item number box: the current row follows; an empty box or
    // no number counts as 1; a number outside 1 to 12 is refused with "Grid index out of
    // range" and the row stays (the typed text stays in the box).
    WorksheetUpdate typeItemNumber(std::string_view text);
    // An arrow of the item number box; its step is -1, so the up arrow lowers the number.
    // The number stays within 1 to 12 and the current row follows.
    void stepItemNumber(bool up);

  private:
    std::optional<std::int32_t>& cell(int column, int row);
    const std::optional<std::int32_t>& cell(int column, int row) const;
    // Item number and current row together, as every change of SpinEdit3 does.
    void moveToItem(int item);
    static int nextItem(int item) { return item == kItems ? 1 : item + 1; }
    std::int64_t runningTotal(int exercise, int lastRow) const;

    std::array<std::optional<std::int32_t>, kItems * 2> values_{};
    bool headings_ = false;
    int row_ = 1;
    int column_ = 1;
    bool rowHighlight_ = false;
    std::string editCur_;
    std::string editLast_;
    std::string editEst_;
    SpinValue item_;
};

}  // namespace engine
