// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day_number.h"

#include <gtest/gtest.h>

namespace learners {
namespace {

// Day numbers are checked at known dates, across leap days and by decoding and encoding again, and
// then used for the rule on new users. That rule is run from a table of stored and current dates,
// where the stored date is first turned into its day number as the file would hold it. A record
// without a date is tested apart, since no Date stands for it.
TEST(DayNumber, CountsFromTheFirstOfJanuaryOfYearOne) {
    EXPECT_EQ(dayNumberOf({1, 1, 1}), 1);
    EXPECT_EQ(dayNumberOf({1, 12, 31}), 365);
    EXPECT_EQ(dayNumberOf({1997, 1, 1}), 729025);
    EXPECT_EQ(dayNumberOf({9999, 12, 31}), kLastDayNumber);
}

TEST(DayNumber, FollowsGregorianLeapYears) {
    // 1900 divides by 100 but not by 400, so 1 March follows 28 February directly; 2000 divides by
    // 400 and has a day between.
    EXPECT_EQ(dayNumberOf({1900, 3, 1}) - dayNumberOf({1900, 2, 28}), 1);
    EXPECT_EQ(dayNumberOf({2000, 3, 1}) - dayNumberOf({2000, 2, 28}), 2);
    EXPECT_EQ(dayNumberOf({2024, 3, 1}) - dayNumberOf({2024, 2, 28}), 2);
    EXPECT_EQ(dayNumberOf({2100, 1, 1}) - dayNumberOf({2099, 1, 1}), 365);
}

TEST(DayNumber, DecodesEveryDayItEncodes) {
    // Steps of 97 days sample some 37,650 dates over the whole range instead of trying all 3.6
    // million.
    for (std::int32_t day = 1; day <= kLastDayNumber; day += 97) {
        EXPECT_EQ(dayNumberOf(decodeDayNumber(day)), day) << day;
    }
    EXPECT_EQ(decodeDayNumber(729025), (Date{1997, 1, 1}));
    // 1 January 1997 plus three years of 365 days is 730120; 59 days more reach the leap day.
    EXPECT_EQ(decodeDayNumber(730179), (Date{2000, 2, 29}));
}

TEST(DayNumber, TakesTheWholeDaysAndGivesZeroForNoDate) {
    EXPECT_EQ(decodeDayNumber(729025.75), (Date{1997, 1, 1}));
    EXPECT_EQ(decodeDayNumber(0), (Date{0, 0, 0}));
    EXPECT_EQ(decodeDayNumber(-3), (Date{0, 0, 0}));
    // Below 1 there is no whole day yet, so this is no date either.
    EXPECT_EQ(decodeDayNumber(0.5), (Date{0, 0, 0}));
}

struct GapCase {
    const char* name;
    Date stored;
    Date today;
    bool allowed;
};

class NewUserRule : public testing::TestWithParam<GapCase> {};

TEST_P(NewUserRule, NeedsMoreThanThreeDays) {
    const GapCase& c = GetParam();
    // The limit is strict: 7 May to 10 May is a gap of 3 and refused, 6 May gives 4 and is
    // allowed.
    EXPECT_EQ(newUserAllowed(dayNumberOf(c.stored), c.today), c.allowed);
}

// The last argument makes each row's name part of the test name, so names must be unique and hold
// just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewUserRule,
    testing::Values(GapCase{"today", {2023, 5, 10}, {2023, 5, 10}, false},
                    GapCase{"threeDays", {2023, 5, 7}, {2023, 5, 10}, false},
                    GapCase{"fourDays", {2023, 5, 6}, {2023, 5, 10}, true},
                    GapCase{"overYearEnd29Dec", {2022, 12, 29}, {2023, 1, 2}, true},
                    GapCase{"overYearEnd30Dec", {2022, 12, 30}, {2023, 1, 2}, false},
                    GapCase{"leapYear30Dec", {2024, 12, 30}, {2025, 1, 2}, false},
                    GapCase{"leapYear29Dec", {2024, 12, 29}, {2025, 1, 2}, true},
                    GapCase{"overLeapDay", {2024, 2, 27}, {2024, 3, 2}, true},
                    GapCase{"overLeapDayThree", {2024, 2, 28}, {2024, 3, 2}, false},
                    // A year is more than three days, whatever the day of the year.
                    GapCase{"oneYearToTheDay", {2022, 5, 10}, {2023, 5, 10}, true},
                    GapCase{"yearsAgoTwoDaysLater", {2019, 5, 8}, {2023, 5, 10}, true},
                    // Dated after today: the clock was set back.
                    GapCase{"laterThanToday", {2023, 8, 1}, {2023, 5, 10}, true},
                    GapCase{"tomorrow", {2023, 5, 11}, {2023, 5, 10}, true}),
    [](const auto& row) { return std::string(row.param.name); });

// Value 0 counts as day 0, so the gap is today's own day number, far above 3.
TEST(NewUserRule, ARecordWithoutADateIsOld) {
    EXPECT_TRUE(newUserAllowed(0, {2023, 1, 1}));
}

}  // namespace
}  // namespace learners
