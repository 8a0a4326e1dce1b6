// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using engine::Extended;
using engine::roundToReal48;

TEST(Real48, RoundsTo40BitsTiesAwayFromZero) {
    const double ulp = std::ldexp(1.0, -39);  // of numbers from 1 to 2
    struct Case {
        double value;
        double expected;
    };
    const Case cases[] = {
        {1.0, 1.0},
        {1.0 + ulp / 2, 1.0 + ulp},                      // tie: away from zero
        {-(1.0 + ulp / 2), -(1.0 + ulp)},                // tie, negative: away from zero
        {1.0 + ulp + ulp / 2, 1.0 + 2 * ulp},            // tie with odd last bit
        {1.0 + ulp / 2 - ulp / 1024, 1.0},               // just below the tie
        {1.0 + ulp / 2 + ulp / 1024, 1.0 + ulp},         // just above
        {2.0 - ulp / 4, 2.0},                            // carry into the exponent
        {std::ldexp(1.0, -128), std::ldexp(1.0, -128)},  // smallest 6-byte real
        {std::ldexp(1.0, -129), 0.0},                    // below it
        {0.0, 0.0},
    };
    for (const Case& c : cases) EXPECT_EQ(roundToReal48(c.value), c.expected) << c.value;
}

TEST(Real48, WholeNumbersStayExact) {
    for (double v : {0.0, 1.0, 468.0, 219024.0, 1099511627775.0}) {
        EXPECT_EQ(roundToReal48(v), v);
    }
}

TEST(Extended, ExactCasesNeedNoRounding) {
    const Extended three = Extended::fromInteger(3);
    const Extended four = Extended::fromInteger(4);
    EXPECT_EQ((three * four).toLongDouble(), 12.0L);
    EXPECT_EQ((three - four).toLongDouble(), -1.0L);
    EXPECT_EQ((four - four).toLongDouble(), 0.0L);
    EXPECT_EQ((Extended::fromInteger(49) / Extended::fromInteger(16)).toLongDouble(), 3.0625L);
    EXPECT_EQ(sqrt(Extended::fromInteger(2) * Extended::fromInteger(2)).toLongDouble(), 2.0L);
    EXPECT_TRUE(sqrt(Extended::fromInteger(-1)).isZero());
}

TEST(Extended, TiesGoToEvenAt64Bits) {
    // 2^64 + 1 needs 65 bits: halfway between 2^64 and 2^64 + 2, the even one is 2^64.
    const Extended big = Extended::fromParts(false, 1ULL << 63, 1);  // 2^64
    const Extended one = Extended::fromInteger(1);
    EXPECT_EQ((big + one).significand(), 1ULL << 63);
    // 2^64 + 3 is halfway between 2^64 + 2 and 2^64 + 4: the even significand wins.
    const Extended three = Extended::fromInteger(3);
    EXPECT_EQ((big + three).significand(), (1ULL << 63) + 2);
    // Bits far below the tie still decide it: 2^64 + 1 + 2^-10 rounds up.
    const Extended justAboveOne = Extended::fromParts(false, (1ULL << 10) + 1, -10);
    EXPECT_EQ((big + justAboveOne).significand(), (1ULL << 63) + 1);
    const Extended justBelowOne = Extended::fromParts(false, (1ULL << 10) - 1, -10);
    EXPECT_EQ((big + justBelowOne).significand(), 1ULL << 63);
}

// Where long double is the x87 extended format, the software arithmetic must agree with it
// bit for bit.
TEST(Extended, AgreesWithX87Extended) {
    if constexpr (std::numeric_limits<long double>::digits != 64) {
        GTEST_SKIP() << "long double is not the 80-bit extended format here";
    } else {
        std::mt19937_64 generator(20240601);
        auto operand = [&generator]() {
            const bool negative = generator() % 4 == 0;
            std::uint64_t significand = generator() | (1ULL << 63);
            // Short significands too, as whole numbers and stored 6-byte reals have.
            if (generator() % 2 == 0)
                significand &= ~((1ULL << (generator() % 60)) - 1);
            const int exponent = static_cast<int>(generator() % 40) - 80;
            return Extended::fromParts(negative, significand, exponent);
        };
        for (int i = 0; i < 200000; ++i) {
            const Extended a = operand();
            const Extended b = operand();
            const long double x = a.toLongDouble();
            const long double y = b.toLongDouble();
            ASSERT_EQ((a + b).toLongDouble(), x + y) << i;
            ASSERT_EQ((a - b).toLongDouble(), x - y) << i;
            ASSERT_EQ((a * b).toLongDouble(), x * y) << i;
            ASSERT_EQ((a / b).toLongDouble(), x / y) << i;
            const long double root = std::sqrt(std::fabs(x));
            ASSERT_EQ(sqrt(a.negative() ? Extended() - a : a).toLongDouble(), root) << i;
        }
    }
}

}  // namespace
