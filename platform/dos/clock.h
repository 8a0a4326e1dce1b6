// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Today's date and the time of day from the host clock, in local time.
namespace dos {

struct Date {
    int year;       // e.g. 1996
    int month;      // 1..12
    int day;        // 1..31
    int dayOfWeek;  // 0 = Sunday .. 6 = Saturday
};

struct TimeOfDay {
    int hour;        // 0..23
    int minute;      // 0..59
    int second;      // 0..59
    int hundredths;  // 0..99
};

Date GetDate();
TimeOfDay GetTime();

}  // namespace dos
