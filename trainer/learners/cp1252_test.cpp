// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cp1252.h"

#include <gtest/gtest.h>

namespace learners {
namespace {

// Both directions of the code page are checked against each other for all 256 bytes, then against
// known characters, characters without a byte, and the UTF-8 form.
TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    for (unsigned b = 0; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        EXPECT_EQ(unicodeToCp1252(cp1252ToUnicode(byte)), byte) << b;
    }
}

TEST(Cp1252, MapsTheWindowsRange) {
    EXPECT_EQ(cp1252ToUnicode(0x80), U'€');
    EXPECT_EQ(cp1252ToUnicode(0x8A), U'Š');
    EXPECT_EQ(cp1252ToUnicode(0x92), U'\u2019');
    EXPECT_EQ(cp1252ToUnicode(0x9F), U'Ÿ');
    EXPECT_EQ(cp1252ToUnicode(0xE9), U'é');
    // The literal is split before the 5 because a hex escape takes in every hex digit that follows
    // it.
    EXPECT_EQ(encodeCp1252(U"Zoë – €5"), std::string("Zo\xEB \x96 \x80"
                                                     "5"));
}

TEST(Cp1252, ReportsWhatItCannotHold) {
    EXPECT_FALSE(unicodeToCp1252(U'Ł'));
    EXPECT_FALSE(unicodeToCp1252(U'\u0100'));
    EXPECT_FALSE(encodeCp1252(U"Łukasz"));
    EXPECT_EQ(firstUnencodable(U"Ann Łukasz"), 4u);
    EXPECT_EQ(firstUnencodable(U"Anne"), std::u32string_view::npos);
}

TEST(Cp1252, WritesUtf8ForMessages) {
    // One character each of two, three and four bytes.
    EXPECT_EQ(toUtf8(U"é€😀"), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace learners
