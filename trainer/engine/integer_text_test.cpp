// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "integer_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Runs a table of texts through the parser and compares each result with the expected number, or
// with nothing for a refused text. Each row becomes a test of its own, named after its first
// field. A separate test fixes the wording of the refusal.
struct Case {
    const char* name;
    const char* text;
    std::optional<std::int32_t> expected;
};

class ParseInteger : public testing::TestWithParam<Case> {};

TEST_P(ParseInteger, ReadsAsTheOldConversion) {
    EXPECT_EQ(engine::parseInteger(GetParam().text), GetParam().expected) << GetParam().text;
}

// GoogleTest needs the row names to be unique and free of blanks and punctuation. The lowest value
// is written as -2147483647 - 1 because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseInteger,
    testing::Values(
        Case{"plain", "42", 42}, Case{"leadingZeros", "007", 7}, Case{"plus", "+12", 12},
        Case{"minus", "-12", -12}, Case{"empty", "", std::nullopt},
        Case{"signOnly", "-", std::nullopt}, Case{"leadingBlank", " 12", std::nullopt},
        Case{"trailingBlank", "12 ", std::nullopt}, Case{"letters", "12a", std::nullopt},
        Case{"decimal", "1.5", std::nullopt}, Case{"max", "2147483647", 2147483647},
        Case{"min", "-2147483648", -2147483647 - 1}, Case{"aboveMax", "2147483648", std::nullopt},
        Case{"belowMin", "-2147483649", std::nullopt},
        Case{"manyDigits", "99999999999999999999", std::nullopt}, Case{"hex", "$1F", 31},
        Case{"hexLower", "$ff", 255}, Case{"hexNegative", "-$10", -16},
        Case{"hexAllBits", "$FFFFFFFF", -1}, Case{"hexTooLong", "$100000000", std::nullopt},
        Case{"hexEmpty", "$", std::nullopt}, Case{"hexBad", "$G", std::nullopt},
        Case{"cPrefix", "0x10", std::nullopt}),
    [](const testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

TEST(IntegerText, RefusalQuotesTheText) {
    EXPECT_EQ(engine::invalidIntegerMessage("12a"), "'12a' is not a valid integer value");
    // Empty text still shows its pair of quotes.
    EXPECT_EQ(engine::invalidIntegerMessage(""), "'' is not a valid integer value");
}

}  // namespace
