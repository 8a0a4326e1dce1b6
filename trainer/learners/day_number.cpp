// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day_number.h"

#include <algorithm>
#include <cmath>

namespace learners {

namespace {

// Days from 1 March of year 0 to the given date, counting March as the first month so
// that the leap day falls at the end of the year.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const int mp = (m + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

// daysFromCivil of 1 January 0001, which is day 1.
const std::int64_t kDayOneOffset = daysFromCivil(1, 1, 1) - 1;

}  // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int32_t dayNumberOf(Date date) {
    return static_cast<std::int32_t>(daysFromCivil(date.Year, date.Month, date.Day) -
                                     kDayOneOffset);
}

Date decodeDayNumber(double value) {
    if (!(value >= 1.0) || value > kLastDayNumber) {
        return {};
    }
    const std::int64_t z = static_cast<std::int64_t>(std::floor(value)) + kDayOneOffset;
    const std::int64_t era = z / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

std::int64_t DayGap(double recordDate, Date today) {
    // A stored value naming no day counts as day 0; one past the last day as after today.
    const double stored =
        recordDate >= 1.0 ? std::floor(std::min(recordDate, kLastDayNumber + 1.0)) : 0.0;
    return dayNumberOf(today) - static_cast<std::int64_t>(stored);
}

bool newUserAllowed(double recordDate, Date today) {
    const std::int64_t gap = DayGap(recordDate, today);
    return gap > 3 || gap < 0;
}

}  // namespace learners
