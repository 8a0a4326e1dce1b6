// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock.h"

#include <sys/time.h>

#include <ctime>

namespace dos {

namespace {

// Takes one gettimeofday sample per call and splits it into local calendar fields and
// microseconds, from which GetDate and GetTime pick their parts.
struct Now {
    std::tm local{};
    long microseconds = 0;
};

Now now() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    Now n;
    const std::time_t seconds = tv.tv_sec;
    localtime_r(&seconds, &n.local);
    n.microseconds = tv.tv_usec;
    return n;
}

}  // namespace

Date GetDate() {
    const auto n = now();
    // tm_year counts from 1900 and tm_mon from 0: 96 and 0 become 1996 and 1.
    return {n.local.tm_year + 1900, n.local.tm_mon + 1, n.local.tm_mday, n.local.tm_wday};
}

TimeOfDay GetTime() {
    const auto n = now();
    // 10000 microseconds are one hundredth: 987654 gives 98.
    return {n.local.tm_hour, n.local.tm_min, n.local.tm_sec,
            static_cast<int>(n.microseconds / 10000)};
}

}  // namespace dos
