// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet.h"

#include "catalogue.h"
#include "integer_text.h"

namespace engine {

namespace {

// Keeps a table of twelve rows and two value columns, and turns throws or the learner's own
// entries into totals and trial outcomes. Throws and entries write at row_, work out a total and
// step on, with row 12 followed by row 1. Changes of the item number box move row_ as well, so
// they decide where the next value lands. A run needs PrepareWorksheetForRun first, because its
// totals take whatever is stored in rows 1 to row_.
constexpr const char* kGridIndexOutOfRange = "Grid index out of range";

}  // namespace

Worksheet::Worksheet() : item_(1, kItems, 1) {}

// Cells lie row by row, two to a row: column 2 of row 3 is (3 - 1) * 2 + 1 = 5. Nothing is checked
// here, so callers must keep to columns 1 and 2 and rows 1 to 12; value() is the checked way in.
std::optional<std::int32_t>& Worksheet::cell(int column, int row) {
    return values_[static_cast<std::size_t>((row - 1) * 2 + (column - 1))];
}

const std::optional<std::int32_t>& Worksheet::cell(int column, int row) const {
    return values_[static_cast<std::size_t>((row - 1) * 2 + (column - 1))];
}

std::optional<std::int32_t> Worksheet::value(int column, int row) const {
    if (column < 1 || column > 2 || row < 1 || row > kItems)
        return std::nullopt;
    return cell(column, row);
}

std::string Worksheet::cellText(int column, int row) const {
    if (column == 0) {
        if (!headings_ || row < 0 || row > kItems)
            return {};
        return row == 0 ? "Item" : decimalText(row);
    }
    const std::optional<std::int32_t> v = value(column, row);
    return v ? decimalText(*v) : std::string();
}

void Worksheet::SetUp() {
    values_.fill(std::nullopt);
    headings_ = true;
}

void Worksheet::moveToItem(int item) {
    item_.setValue(item);
    row_ = item;
}

void Worksheet::ClearWorksheet(int mode) {
    for (int row = 1; row <= kItems; ++row) {
        if (mode == 1 || mode == 3)
            cell(1, row).reset();
        if (mode == 2 || mode == 3)
            cell(2, row).reset();
    }
    editCur_ = "0";
    editLast_ = "0";
    // The item number box shows the current row after every change made here.
    moveToItem(1);
}

void Worksheet::ResetForExercise() {
    ClearWorksheet(3);
    column_ = 1;
    moveToItem(1);
    editEst_ = "0";
}

void Worksheet::PrepareWorksheetForRun(int exercise) {
    if (exercise >= 1 && exercise <= 3) {
        rowHighlight_ = false;
        // Only column 2 is cleared, so the learner's own entries in column 1 stay beside the
        // throws.
        ClearWorksheet(2);
        column_ = 2;
    } else if (exercise >= 4 && exercise <= 6) {
        rowHighlight_ = true;
        ClearWorksheet(3);
        column_ = 1;
    }
}

std::int64_t Worksheet::runningTotal(int exercise, int lastRow) const {
    std::int64_t total = 0;
    for (int row = 1; row <= lastRow; ++row) {
        const std::optional<std::int32_t>& second = cell(2, row);
        if (!second)
            continue;
        if (exercise == 5) {
            // A pair whose first factor is still missing adds nothing until it is entered.
            total += std::int64_t{cell(1, row).value_or(0)} * *second;
        } else {
            total += *second;
        }
    }
    return total;
}

ThrowResult Worksheet::EvaluateThrow(int exercise, int die1, int die2) {
    ThrowResult result;
    switch (exercise) {
        case 1:
            result.outcome = die1;
            break;
        case 4:
            result.outcome = die1 * die2;
            break;
        case 6:
            // Only an odd second die scores: 5 and 3 give 15, 5 and 4 give 0.
            result.outcome = die2 % 2 != 0 ? die1 * die2 : 0;
            break;
        case 2:
        case 3:
        case 5: {
            if (exercise == 5) {
                cell(1, row_) = die1;
                cell(2, row_) = die2;
            } else {
                cell(2, row_) = exercise == 3 ? die1 * row_ : die1;
            }
            // The sum stops at the current row, so values of the previous trial further down are
            // not counted.
            const std::int64_t total = runningTotal(exercise, row_);
            editCur_ = decimalText(total);
            moveToItem(nextItem(row_));
            // The row to be filled next is emptied only after the total is taken; at the wrap this
            // clears row 1 without losing it from the finished trial.
            cell(2, row_).reset();
            if (exercise == 5)
                cell(1, row_).reset();
            // The step leads to row 1 only from row 12, so any other row means the trial is still
            // open.
            if (row_ != 1)
                return result;
            result.outcome = static_cast<std::int32_t>(total);
            break;
        }
        default:
            return result;
    }
    result.trialComplete = true;
    // EditCur must be copied before it is overwritten. In a worksheet exercise it holds the
    // finished total, in a single-throw one the previous outcome.
    editLast_ = editCur_;
    editCur_ = isWorksheetExercise(exercise) ? "0" : decimalText(result.outcome);
    return result;
}

WorksheetUpdate Worksheet::EnterWorksheetItem(int exercise, int value) {
    WorksheetUpdate update;
    if (exercise == 2 || exercise == 3) {
        std::int64_t total = 0;
        if (!editEst_.empty()) {
            const std::optional<std::int32_t> typed = parseInteger(editEst_);
            if (!typed) {
                update.error = invalidIntegerMessage(editEst_);
                return update;
            }
            total = *typed;
        }
        const std::int32_t entry = value * (exercise == 3 ? row_ : 1);
        std::optional<std::int32_t>& own = cell(1, row_);
        // An entry made again replaces the old one: on item 2 of exercise 3, a 4 counts 8, and a
        // later 1 gives 8 - 8 + 2 = 2.
        if (own)
            total -= *own;
        own = entry;
        total += entry;
        editEst_ = decimalText(total);
        moveToItem(nextItem(row_));
    } else if (exercise == 5) {
        cell(column_, row_) = value;
        column_ = column_ == 1 ? 2 : 1;
        // Entries can be made in any row order, so all twelve rows are added up.
        editEst_ = decimalText(runningTotal(exercise, kItems));
        if (column_ == 1)
            moveToItem(nextItem(row_));
    }
    return update;
}

WorksheetUpdate Worksheet::typeItemNumber(std::string_view text) {
    WorksheetUpdate update;
    item_.type(text);
    // An empty box or one that holds no number counts as the lowest item number.
    const std::int32_t item = parseInteger(text).value_or(1);
    if (item < 1 || item > kItems) {
        update.error = kGridIndexOutOfRange;
        return update;
    }
    row_ = item;
    return update;
}

void Worksheet::stepItemNumber(bool up) {
    item_.step(up ? -1 : 1);
    row_ = item_.value();
}

}  // namespace engine
