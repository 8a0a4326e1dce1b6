// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet.h"

#include <gtest/gtest.h>

namespace {

using engine::Worksheet;

// A worksheet as the selection of an exercise leaves it.
Worksheet selected() {
    // SetUp writes only the headings and empties the cells; the "0" texts of the result boxes come
    // from the reset.
    Worksheet w;
    w.SetUp();
    w.ResetForExercise();
    return w;
}

// A worksheet in a run of the exercise, after these throws of (die 1, die 2).
Worksheet running(int exercise, std::initializer_list<std::pair<int, int>> throws) {
    Worksheet w = selected();
    w.PrepareWorksheetForRun(exercise);
    for (auto [die1, die2] : throws) w.EvaluateThrow(exercise, die1, die2);
    return w;
}

// The steps change the row but not the current column, which the exercise 5 tests rely on. The
// item must lie within 1 to 12, since the arrows stop there and the loop would not end.
void goToItem(Worksheet& w, int item) {
    while (w.currentRow() < item) w.stepItemNumber(false);  // the down arrow raises it
    while (w.currentRow() > item) w.stepItemNumber(true);
}

// Before SetUp even the corner cell is blank; afterwards the headings stand only in column 0, and
// row 0 of the value columns stays empty.
TEST(Worksheet, SetUpWritesTheHeadings) {
    Worksheet w;
    EXPECT_EQ(w.cellText(0, 0), "");
    w.SetUp();
    EXPECT_EQ(w.cellText(0, 0), "Item");
    EXPECT_EQ(w.cellText(0, 1), "1");
    EXPECT_EQ(w.cellText(0, 12), "12");
    EXPECT_EQ(w.cellText(1, 0), "");
    EXPECT_EQ(w.cellText(2, 0), "");
    EXPECT_EQ(w.cellText(1, 1), "");
}

TEST(Worksheet, ClearModesEmptyTheirColumns) {
    struct Case {
        int mode;
        bool column1Kept, column2Kept;
    };
    for (const Case c :
         {Case{1, false, true}, Case{2, true, false}, Case{3, false, false}, Case{0, true, true}}) {
        // Exercise 5 fills both columns, and three throws leave row 4 current. Row 2 therefore has
        // a value in each column to lose, and the return to row 1 is a real move. Mode 0 shows
        // that the result boxes and row are reset even when no column is.
        Worksheet w = running(5, {{2, 3}, {4, 5}, {6, 1}});
        w.ClearWorksheet(c.mode);
        EXPECT_EQ(w.value(1, 2).has_value(), c.column1Kept) << c.mode;
        EXPECT_EQ(w.value(2, 2).has_value(), c.column2Kept) << c.mode;
        EXPECT_EQ(w.editCur(), "0");
        EXPECT_EQ(w.editLast(), "0");
        EXPECT_EQ(w.currentRow(), 1);
        EXPECT_EQ(w.itemNumber().value(), 1);
    }
}

TEST(Worksheet, PreparingARunPerExercise) {
    struct Case {
        int exercise;
        bool highlight;
        int column;
        bool ownEntriesKept;
    };
    for (const Case c :
         {Case{1, false, 2, true}, Case{2, false, 2, true}, Case{3, false, 2, true},
          Case{4, true, 1, false}, Case{5, true, 1, false}, Case{6, true, 1, false}}) {
        Worksheet w = selected();
        // The entry also moves on to row 2, so the check for row 1 below shows that preparing a
        // run goes back to the start.
        w.EnterWorksheetItem(2, 4);  // an own entry in column 1
        w.PrepareWorksheetForRun(c.exercise);
        EXPECT_EQ(w.rowHighlight(), c.highlight) << c.exercise;
        EXPECT_EQ(w.currentColumn(), c.column) << c.exercise;
        EXPECT_EQ(w.value(1, 1).has_value(), c.ownEntriesKept) << c.exercise;
        EXPECT_EQ(w.currentRow(), 1);
    }
    // Exercise 4 switches the highlight on, so it can be seen to survive the call for exercise 0.
    Worksheet w = running(4, {});
    w.PrepareWorksheetForRun(0);
    EXPECT_TRUE(w.rowHighlight());  // exercise 0 leaves it
}

// The two throws of exercise 2 leave a total of 3 + 4 = 7 with row 3 current. If the twenty throws
// after them moved the row, they would end on row 11.
TEST(Worksheet, ExerciseZeroThrowsChangeNothing) {
    Worksheet w = running(2, {{3, 1}, {4, 1}});
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(w.EvaluateThrow(0, 6, 6).trialComplete);
    EXPECT_EQ(w.editCur(), "7");
    EXPECT_EQ(w.editLast(), "0");
    EXPECT_EQ(w.currentRow(), 3);
}

// Exercise 1 ignores the second die and exercise 4 multiplies both. The exercise 6 cases cover odd
// and even second dice, with 6 x 5 = 30 as the highest score and 6 and 6 giving 0.
TEST(Worksheet, SingleThrowOutcomes) {
    struct Case {
        int exercise, die1, die2, outcome;
    };
    const Case cases[] = {
        {1, 5, 2, 5},  {4, 3, 4, 12}, {4, 6, 6, 36}, {6, 5, 3, 15},
        {6, 6, 5, 30}, {6, 5, 4, 0},  {6, 1, 2, 0},  {6, 6, 6, 0},
    };
    for (const Case& c : cases) {
        Worksheet w = running(c.exercise, {});
        const auto result = w.EvaluateThrow(c.exercise, c.die1, c.die2);
        EXPECT_TRUE(result.trialComplete);
        EXPECT_EQ(result.outcome, c.outcome) << c.exercise << ": " << c.die1 << "," << c.die2;
        EXPECT_EQ(w.editLast(), "0");  // first throw of a run
        EXPECT_EQ(w.editCur(), std::to_string(c.outcome));
    }
}

TEST(Worksheet, SingleThrowLastShowsThePreviousOutcome) {
    Worksheet w = running(1, {{4, 1}});
    w.EvaluateThrow(1, 2, 1);
    EXPECT_EQ(w.editLast(), "4");
    EXPECT_EQ(w.editCur(), "2");
}

// The second die is a 5 throughout, so adding it by mistake would show in the totals, which grow
// by 3 and end at 12 x 3 = 36.
TEST(Worksheet, ExerciseTwoTwelveThrowsOfThree) {
    Worksheet w = running(2, {});
    for (int item = 1; item <= 11; ++item) {
        EXPECT_FALSE(w.EvaluateThrow(2, 3, 5).trialComplete);
        EXPECT_EQ(w.editCur(), std::to_string(3 * item));
        EXPECT_EQ(w.itemNumber().value(), item + 1);
    }
    const auto result = w.EvaluateThrow(2, 3, 5);
    EXPECT_TRUE(result.trialComplete);
    EXPECT_EQ(result.outcome, 36);
    EXPECT_EQ(w.editLast(), "36");
    EXPECT_EQ(w.editCur(), "0");
    EXPECT_EQ(w.currentRow(), 1);
    EXPECT_EQ(w.itemNumber().text(), "1");
    // The wrap empties row 1 for the next set, while rows 2 to 12 keep their old values until they
    // are reached again.
    EXPECT_EQ(w.cellText(2, 1), "");
    for (int row = 2; row <= 12; ++row) EXPECT_EQ(w.cellText(2, row), "3") << row;
    // The next set counts only its own rows.
    w.EvaluateThrow(2, 1, 5);
    // Rows 2 to 12 still hold 33 in all, so a sum over the whole table would show 34 here.
    EXPECT_EQ(w.editCur(), "1");
}

// Six ones on items 1 to 6 weigh 1 + 2 + 3 + 4 + 5 + 6 = 21, and a 5 on item 7 adds 35. Twelve
// sixes give 6 x 78 = 468, the highest outcome of the exercise.
TEST(Worksheet, ExerciseThreeWeightsByItem) {
    Worksheet w = running(3, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    w.EvaluateThrow(3, 5, 1);
    EXPECT_EQ(w.cellText(2, 7), "35");
    EXPECT_EQ(w.editCur(), std::to_string(21 + 35));
    Worksheet full = running(3, {});
    engine::ThrowResult result;
    for (int item = 1; item <= 12; ++item) result = full.EvaluateThrow(3, 6, 1);
    EXPECT_TRUE(result.trialComplete);
    EXPECT_EQ(result.outcome, 468);
}

// Eleven pairs of 1 x 1 and one of 2 x 6 make 11 + 12 = 23. The last pair stays readable in row
// 12, because finishing the trial clears only row 1, in both columns.
TEST(Worksheet, ExerciseFiveLastPairCompletesTheTrial) {
    Worksheet w = running(5, {});
    for (int item = 1; item <= 11; ++item) w.EvaluateThrow(5, 1, 1);
    ASSERT_EQ(w.currentRow(), 12);
    const auto result = w.EvaluateThrow(5, 2, 6);
    EXPECT_TRUE(result.trialComplete);
    EXPECT_EQ(result.outcome, 11 + 12);
    EXPECT_EQ(w.cellText(1, 12), "2");
    EXPECT_EQ(w.cellText(2, 12), "6");
    EXPECT_EQ(w.cellText(1, 1), "");
    EXPECT_EQ(w.cellText(2, 1), "");
    EXPECT_EQ(w.editLast(), "23");
}

// Seven throws leave row 8 current with a total of 14. Preparing the run again must drop them all,
// or the new trial would start in the middle of the table.
TEST(Worksheet, RestartDiscardsAPartialTrial) {
    Worksheet w = running(2, {{2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}});
    ASSERT_EQ(w.currentRow(), 8);
    w.PrepareWorksheetForRun(2);
    EXPECT_EQ(w.currentRow(), 1);
    EXPECT_EQ(w.itemNumber().value(), 1);
    for (int row = 1; row <= 12; ++row) EXPECT_FALSE(w.value(2, row)) << row;
    EXPECT_EQ(w.editCur(), "0");
    EXPECT_EQ(w.editLast(), "0");
}

// On item 2 a 4 counts as 4 x 2 = 8. Entering 1 there later takes the 8 off and adds 2, so the
// total is 2 and not 10.
TEST(Worksheet, OwnEntriesInExerciseThree) {
    Worksheet w = selected();
    goToItem(w, 2);
    EXPECT_TRUE(w.EnterWorksheetItem(3, 4).error.empty());
    EXPECT_EQ(w.cellText(1, 2), "8");
    EXPECT_EQ(w.editEst(), "8");
    EXPECT_EQ(w.itemNumber().value(), 3);
    goToItem(w, 2);
    w.EnterWorksheetItem(3, 1);  // replaces the earlier entry
    EXPECT_EQ(w.editEst(), "2");
}

TEST(Worksheet, OwnEntriesInExerciseTwo) {
    Worksheet w = selected();
    goToItem(w, 12);
    w.EnterWorksheetItem(2, 5);
    EXPECT_EQ(w.itemNumber().value(), 1);  // wraps
    EXPECT_EQ(w.currentRow(), 1);
    w.EnterWorksheetItem(2, 6);
    EXPECT_EQ(w.editEst(), "11");

    // An emptied total box counts as 0, unlike text that holds no number, which refuses the entry.
    Worksheet emptied = selected();
    emptied.typeWorksheetTotal("");
    emptied.EnterWorksheetItem(2, 2);
    EXPECT_EQ(emptied.editEst(), "2");

    // A typed total is the base for the next entry even though no cell holds it: 40 + 2 = 42.
    Worksheet typed = selected();
    typed.typeWorksheetTotal("40");
    typed.EnterWorksheetItem(2, 2);
    EXPECT_EQ(typed.editEst(), "42");
}

// The text is checked before the cell is written or the row moved, so after the refusal row 2 is
// still empty and still current.
TEST(Worksheet, EntryRefusedWhenTheTotalIsNoNumber) {
    Worksheet w = selected();
    w.EnterWorksheetItem(2, 3);
    w.typeWorksheetTotal("3x");
    const auto update = w.EnterWorksheetItem(2, 4);
    EXPECT_EQ(update.error, "'3x' is not a valid integer value");
    EXPECT_EQ(w.editEst(), "3x");
    EXPECT_EQ(w.cellText(1, 2), "");
    EXPECT_EQ(w.itemNumber().value(), 2);
}

// The first factor only switches to column 2; the row moves on and the total changes once the
// second one is in.
TEST(Worksheet, ExerciseFivePairs) {
    Worksheet w = selected();
    w.EnterWorksheetItem(5, 3);
    EXPECT_EQ(w.editEst(), "0");
    EXPECT_EQ(w.itemNumber().value(), 1);
    EXPECT_EQ(w.currentColumn(), 2);
    w.EnterWorksheetItem(5, 4);
    EXPECT_EQ(w.editEst(), "12");
    EXPECT_EQ(w.itemNumber().value(), 2);
    EXPECT_EQ(w.currentColumn(), 1);
}

// A run of exercise 2 leaves column 2 current. Without the reset to column 1, the first entry of
// exercise 5 would land as a second factor.
TEST(Worksheet, ExerciseFiveFirstEntryInColumnOneAfterARunOfTwo) {
    Worksheet w = running(2, {{3, 3}});
    ASSERT_EQ(w.currentColumn(), 2);
    w.ResetForExercise();
    w.EnterWorksheetItem(5, 6);
    EXPECT_EQ(w.cellText(1, 1), "6");
    EXPECT_EQ(w.cellText(2, 1), "");
}

TEST(Worksheet, ExerciseFiveHalfPairCountsNothingUntilComplete) {
    Worksheet w = selected();
    w.EnterWorksheetItem(5, 3);
    w.EnterWorksheetItem(5, 4);  // row 1: 3 x 4
    w.EnterWorksheetItem(5, 5);  // row 2, first factor
    // The column is still 2 after the lone first factor in row 2, and changing the row does not
    // alter that, so the 6 goes into column 2 of row 3.
    goToItem(w, 3);
    w.EnterWorksheetItem(5, 6);  // row 3 gets only a second factor
    EXPECT_EQ(w.cellText(1, 3), "");
    EXPECT_EQ(w.cellText(2, 3), "6");
    // Row 2 has no second factor and row 3 no first, so both add nothing and only 3 x 4 = 12
    // counts. Completing row 3 later adds 2 x 6 and gives 24.
    EXPECT_EQ(w.editEst(), "12");
    EXPECT_EQ(w.itemNumber().value(), 4);
    goToItem(w, 3);
    w.EnterWorksheetItem(5, 2);  // its first factor now completes it
    EXPECT_EQ(w.editEst(), "24");
}

TEST(Worksheet, TypedItemNumbers) {
    struct Case {
        const char* text;
        int row;
        bool refused;
    };
    const Case cases[] = {
        {"5", 5, false},   {"12", 12, false}, {"", 1, false}, {"abc", 1, false},
        {"$C", 12, false}, {"13", 7, true},   {"0", 7, true}, {"-1", 7, true},
    };
    for (const Case& c : cases) {
        Worksheet w = selected();
        // Starting from item 7 tells the two results apart: a refused number leaves 7, while an
        // empty box or a word goes to 1. "$C" is read as hexadecimal 12 and accepted.
        goToItem(w, 7);
        const auto update = w.typeItemNumber(c.text);
        EXPECT_EQ(update.refused(), c.refused) << c.text;
        EXPECT_EQ(update.error, c.refused ? "Grid index out of range" : "") << c.text;
        EXPECT_EQ(w.currentRow(), c.row) << c.text;
        EXPECT_EQ(w.itemNumber().text(), c.text);
    }
}

// The arrows stop at 1 and 12, whereas entries and throws wrap from 12 to 1.
TEST(Worksheet, ItemArrowsStayWithinTheTable) {
    Worksheet w = selected();
    w.stepItemNumber(true);  // up lowers: already at 1
    EXPECT_EQ(w.currentRow(), 1);
    w.stepItemNumber(false);
    EXPECT_EQ(w.currentRow(), 2);
    goToItem(w, 12);
    w.stepItemNumber(false);
    EXPECT_EQ(w.currentRow(), 12);
    w.typeItemNumber("");
    w.stepItemNumber(false);  // an empty box counts as 1
    EXPECT_EQ(w.currentRow(), 2);
}

}  // namespace
