// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pin_filter.h"

#include <gtest/gtest.h>

#include <set>

namespace learners {
namespace {

// The key set is checked code by code, then the filter, the reading and showing of PINs, and the
// rule for the new-user dialog's OK. The filter tests pass the last key, the text before it, the
// text now and the caret, just as the filter takes them, and look at the text and caret to put
// back.
TEST(PinKeys, AreEditingArrowAndDigitKeysOnly) {
    std::set<unsigned> expected{8, 45, 46};
    for (unsigned c = 33; c <= 40; ++c) expected.insert(c);
    for (unsigned c = 48; c <= 57; ++c) expected.insert(c);
    for (unsigned c = 96; c <= 105; ++c) expected.insert(c);
    for (unsigned code = 0; code < 256; ++code) {
        EXPECT_EQ(isPinKey(static_cast<std::uint16_t>(code)), expected.count(code) == 1) << code;
        // Only the low 8 bits count.
        EXPECT_EQ(isPinKey(static_cast<std::uint16_t>(code | 0x100)), expected.count(code) == 1)
            << code;
    }
}

TEST(PinFilter, RefusesALetterAndPutsTheCaretWhereItWasTyped) {
    // The A typed after the 1 left the caret at 2, so the refusal puts it back at 1.
    const PinChange change = filterPinChange('A', U"12", U"1A2", 2);
    EXPECT_TRUE(change.refused);
    EXPECT_TRUE(change.beep);
    EXPECT_EQ(change.text, U"12");
    EXPECT_EQ(change.caret, 1u);
}

TEST(PinFilter, LetsDigitKeysAndEmptyingThrough) {
    EXPECT_FALSE(filterPinChange('1', U"12", U"121", 3).refused);
    // Keypad digits have codes of their own, 96 to 105.
    EXPECT_FALSE(filterPinChange(97, U"12", U"121", 3).refused);  // keypad 1
    // Whatever key emptied it.
    const PinChange emptied = filterPinChange('X', U"1", U"", 0);
    EXPECT_FALSE(emptied.refused);
    EXPECT_FALSE(emptied.beep);
    // The code is what counts: a digit key with Shift, or Shift+Insert, passes.
    EXPECT_FALSE(filterPinChange('4', U"12", U"12$", 3).refused);
    // 45 is Insert. The filter looks at the key and not at the text, so pasted letters stay.
    EXPECT_FALSE(filterPinChange(45, U"", U"ab", 2).refused);
}

TEST(PinFilter, CaretStaysInsideTheRestoredText) {
    // A caret already at 0 must stay there rather than wrap below zero.
    EXPECT_EQ(filterPinChange('A', U"", U"A", 0).caret, 0u);
    // 4 - 1 = 3 lies past the end of "1", so the caret is cut to 1.
    EXPECT_EQ(filterPinChange('V', U"1", U"1xyz", 4).caret, 1u);
}

TEST(Pin, LeadingZerosAreTypedAndRecognised) {
    EXPECT_EQ(PinText(123), U"0123");
    EXPECT_EQ(PinText(0), U"0000");
    EXPECT_EQ(PinText(9999), U"9999");
    // A 16-bit number can exceed four digits; it shows as an empty entry, which readPin refuses.
    EXPECT_EQ(PinText(10000), U"");
    EXPECT_TRUE(pinMatches(U"0123", 123));
    EXPECT_TRUE(pinMatches(U"4711", 4711));
    // The value is right but the entry has three characters, and the length must be exact.
    EXPECT_FALSE(pinMatches(U"123", 123));
    EXPECT_FALSE(pinMatches(U"4712", 4711));
    EXPECT_FALSE(pinMatches(U"12!4", 1214));
    EXPECT_FALSE(pinMatches(U"", 0));
}

TEST(Pin, ReadsOnlyFourDigits) {
    std::uint16_t pin = 7;
    EXPECT_TRUE(readPin(U"0042", pin));
    EXPECT_EQ(pin, 42);
    for (const char32_t* text : {U"", U"123", U"12345", U"-123", U"$FFF", U"+123", U"12 3"}) {
        // Set anew for each text, so a 7 afterwards proves that the failed read wrote nothing.
        pin = 7;
        EXPECT_FALSE(readPin(text, pin));
        EXPECT_EQ(pin, 7);
    }
}

TEST(NewUserOk, NeedsANameAndTheSameFourCharactersTwice) {
    EXPECT_TRUE(ValidateNewUser(U"Ann", U"1234", U"1234"));
    EXPECT_FALSE(ValidateNewUser(U"", U"1234", U"1234"));
    EXPECT_FALSE(ValidateNewUser(U"Ann", U"123", U"123"));
    EXPECT_FALSE(ValidateNewUser(U"Ann", U"1234", U"1243"));
    EXPECT_FALSE(ValidateNewUser(U"Ann", U"1234", U""));
    // Only the length is checked here; Save reads the digits.
    EXPECT_TRUE(ValidateNewUser(U"Ann", U"12!4", U"12!4"));
}

}  // namespace
}  // namespace learners
