// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Dates as the learner file keeps them: whole days counted in the proleptic Gregorian
// calendar, 1 January of year 1 being day 1.
namespace learners {

struct Date {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    friend bool operator==(const Date&, const Date&) = default;
};

// The last day a stored date may name: 31 December 9999.
inline constexpr std::int32_t kLastDayNumber = 3652059;

bool isLeapYear(int year);
// The day number of a real date (year 1 to 9999).
std::int32_t dayNumberOf(Date date);
// The date of a stored value: its whole number of days; 0 or less gives 0/0/0.
Date decodeDayNumber(double value);

// Days from the stored date to today; negative when the record is dated after today.
std::int64_t DayGap(double recordDate, Date today);
// The log-in dialog offers "New User" for a record more than three days old, or one
// dated after today (the clock was set back, so its age is unknown).
bool newUserAllowed(double recordDate, Date today);

}  // namespace learners
