// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "name_caps.h"

#include <gtest/gtest.h>

namespace learners {
namespace {

// Typed names are run through CapitaliseName from a table and compared with the text the dialog
// should show; the caret is tested apart through capitaliseAsTyped. Each row carries its own name,
// which ends up in the test's name.
struct CapsCase {
    const char* name;
    std::u32string typed;
    std::u32string shown;
};

class Capitalise : public testing::TestWithParam<CapsCase> {};

TEST_P(Capitalise, AsTheDialogShowsIt) {
    EXPECT_EQ(CapitaliseName(GetParam().typed), GetParam().shown);
}

// Rows cover what starts a word, which letters are lowered or raised, and blanks at either end. In
// "o'neil" the apostrophe starts no word, so the n stays small.
INSTANTIATE_TEST_SUITE_P(
    Cases, Capitalise,
    testing::Values(CapsCase{"leadingBlanksDropped", U"  jOHN smith", U"John Smith"},
                    CapsCase{"hyphenStartsAWord", U"anne-marie o'neil", U"Anne-Marie O'neil"},
                    // The second blank is taken at word start, so "smith" stays small.
                    CapsCase{"twoBlanks", U"john  smith", U"John  smith"},
                    CapsCase{"accentedNotRaised", U"émile", U"émile"},
                    CapsCase{"accentedCapitalsLowered", U"ÉMILE ZOLA", U"émile Zola"},
                    CapsCase{"ansiCapitalsLowered", U"ŠŒŽŸ", U"šœžÿ"},
                    CapsCase{"timesSignKept", U"a×B", U"A×b"},
                    CapsCase{"trailingBlanksKept", U"ann  ", U"Ann  "},
                    CapsCase{"onlyBlanks", U"   ", U""}, CapsCase{"empty", U"", U""},
                    CapsCase{"digitAtStart", U"2pac", U"2pac"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(capitaliseAsTyped, KeepsTheCaretCountedFromTheStart) {
    // Lowering and raising keep the length here, so caret 3 still stands after "Joh".
    NameEdit edit = capitaliseAsTyped(U"jOHN sMith", 3);
    EXPECT_EQ(edit.text, U"John Smith");
    EXPECT_EQ(edit.caret, 3u);
    // Dropped leading blanks leave the caret at most at the end.
    edit = capitaliseAsTyped(U"  ", 2);
    EXPECT_EQ(edit.text, U"");
    // Both blanks go, so caret 2 is cut to the length of the empty text.
    EXPECT_EQ(edit.caret, 0u);
}

}  // namespace
}  // namespace learners
