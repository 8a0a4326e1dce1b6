// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/run_csv.h"
#include "history/run_recorder.h"

#include <gtest/gtest.h>

namespace history {
namespace {

// Best is fixed at 3 with two trials right, so a test varies only what it is about. The end time
// is a fixed text, which keeps the expected rows the same in every time zone.
RecordedRun sampleRun(int exercise, int safe, int trials, int held) {
    engine::TrialStatistics s;
    s.Trials = static_cast<std::uint16_t>(trials);
    s.CorrectSafe = static_cast<std::uint16_t>(held);
    s.CorrectBest = 2;
    s.Mean = 3.5375;
    s.StdDev = 1.25;
    RecordedRun run = runOf(exercise, 3, safe, s, 0);
    run.endedAt = "2027-01-05T14:03:09+01:00";
    return run;
}

TEST(RunCsv, WritesAHeaderAndARowPerRunThatASpreadsheetReads) {
    const std::string csv = historyCsv("Ann Lee", {sampleRun(1, 5, 12, 10)});
    // The name and date hold no comma, quote or line end, so they stand unquoted. The chances are
    // 1/6 and 5/6 in the shortest digits that read back exactly.
    EXPECT_EQ(csv,
              "Learner,Date,Exercise,Best,Best right,Safe,Safe right,Trials,Mean,Std. Dev.,"
              "Chance of Best,Chance of Safe,Chance of the most likely outcome\r\n"
              "Ann Lee,2027-01-05T14:03:09+01:00,1,3,2,5,10,12,3.5375,1.25,"
              "0.16666666666666666,0.8333333333333334,0.16666666666666666\r\n");
}

TEST(RunCsv, ReadsBackWhatItWrote) {
    const std::vector<RecordedRun> runs{sampleRun(1, 5, 12, 10), sampleRun(4, 25, 20, 18)};
    // Between them the names need quoting for a comma, a quote and a line break, the added
    // apostrophe for a formula sign and a tab, and the doubled one for a leading apostrophe.
    for (const std::string name :
         {"Ann Lee", "O\"Brien, Kim", "=HYPERLINK(\"x\")", "Zoë\nLine", "'=x", "'Tis", "\tTab"}) {
        SCOPED_TRACE(name);
        const std::string csv = historyCsv(name, runs);
        // No cell of a name starts a formula.
        EXPECT_EQ(csv.find("\n=") == std::string::npos && csv.find(",=") == std::string::npos &&
                      csv.find("\"=") == std::string::npos,
                  true);
        std::string why;
        const auto read = parseHistoryCsv(csv, why);
        ASSERT_TRUE(read) << why;
        ASSERT_EQ(read->size(), 2u);
        EXPECT_EQ((*read)[0].learner, name);
        // Compares the doubles exactly, which holds only while number() writes digits that read
        // back unchanged.
        EXPECT_EQ((*read)[1].run, runs[1]);
    }
}

TEST(RunCsv, RefusesWhatIsNoHistory) {
    const std::string good = historyCsv("Ann", {sampleRun(1, 5, 12, 10)});
    std::string noHeader = good.substr(good.find('\n') + 1);
    std::string badRow = good;
    // The first ",12," is the trials cell, as neither the header nor the earlier cells contain it.
    badRow.replace(badRow.find(",12,"), 4, ",x2,");
    // A chance that is no chance: not a number, or above certainty.
    std::string nan = good;
    // The last comma opens the final cell, so this replaces that chance together with its line
    // end.
    nan.replace(nan.rfind(','), std::string::npos, ",nan\r\n");
    std::string above = good;
    above.replace(above.rfind(','), std::string::npos, ",1.5\r\n");
    // Cutting 30 characters ends the text inside the Chance of Safe cell; the quote added there
    // never closes.
    for (const std::string& text : {std::string(), std::string("a,b\r\n1,2\r\n"), noHeader, badRow,
                                    nan, above, good.substr(0, good.size() - 30) + "\"open"}) {
        std::string why;
        EXPECT_FALSE(parseHistoryCsv(text, why)) << text;
        EXPECT_FALSE(why.empty());
    }
}

TEST(RunCsv, TheClassTableHasARowPerLearner) {
    // The two learners' runs are interleaved, so the table has to gather them by name and keep the
    // order of first appearance.
    std::vector<LearnerRun> runs{{"Ann", sampleRun(1, 5, 12, 10)},
                                 {"Ben", sampleRun(1, 6, 12, 12)},
                                 {"Ann", sampleRun(2, 50, 11, 9)},
                                 {"Ann", sampleRun(3, 330, 12, 11)},
                                 {"Ben", sampleRun(2, 50, 12, 10)}};
    const std::vector<ClassRow> rows = classTable(runs);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].learner, "Ann");
    // Exercise 2 never reached 12 trials, so exercise 3 does not count yet.
    EXPECT_EQ(rows[0].completed, 1);
    EXPECT_EQ(rows[0].runs, 3);
    EXPECT_EQ(rows[0].trials, 35);
    // Ann held 10 + 9 + 11 of 12 + 11 + 12 trials.
    EXPECT_DOUBLE_EQ(rows[0].held, 30.0 / 35);
    EXPECT_DOUBLE_EQ(rows[0].meant, (runs[0].run.safeChance * 12 + runs[2].run.safeChance * 11 +
                                     runs[3].run.safeChance * 12) /
                                        35);
    EXPECT_EQ(rows[1].learner, "Ben");
    // Ben has 12 trials in both exercise 1 and exercise 2, and no run of exercise 3.
    EXPECT_EQ(rows[1].completed, 2);
    EXPECT_DOUBLE_EQ(rows[1].held, 22.0 / 24);
}

}  // namespace
}  // namespace history
