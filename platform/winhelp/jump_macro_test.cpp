// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jump_macro.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the macro goes through parseJumpId and must give exactly the context. The
// name becomes part of the test's name, so GoogleTest needs it unique and made only of letters,
// digits and underscores.
struct Case {
    const char* name;
    const char* macro;
    const char* context;  // null: refused
};

class JumpMacro : public testing::TestWithParam<Case> {};

TEST_P(JumpMacro, ParsesOnlyAJumpInTheCurrentFile) {
    const Case& c = GetParam();
    const std::optional<QString> context = winhelp::parseJumpId(QString::fromUtf8(c.macro));
    // Null is not the same as "" here: an empty string would demand a parsed but empty context.
    if (c.context) {
        // Fatal on purpose: the test ends here on a refusal, before the next line dereferences an
        // empty optional.
        ASSERT_TRUE(context.has_value()) << c.macro;
        EXPECT_EQ(*context, QString::fromUtf8(c.context));
    } else {
        EXPECT_FALSE(context.has_value()) << c.macro;
    }
}

// The leading_text and trailing_text rows hold the pattern to both ends of the macro; quote_inside
// is refused because a quote is not among the context's permitted characters.
INSTANTIATE_TEST_SUITE_P(
    Macros, JumpMacro,
    testing::Values(Case{"plain", R"(JumpID("","Kubossu_cs11"))", "Kubossu_cs11"},
                    Case{"keeps_case", R"(JumpID("","Cs_Introduction"))", "Cs_Introduction"},
                    Case{"macro_name_any_case", R"(jumpid("","x.y_1"))", "x.y_1"},
                    Case{"space_after_comma", R"(JumpID("", "abc"))", "abc"},
                    Case{"other_file", R"(JumpID("other.hlp","abc"))", nullptr},
                    Case{"empty_context", R"(JumpID("",""))", nullptr},
                    Case{"unquoted", R"(JumpID("",abc))", nullptr},
                    Case{"one_argument", R"(JumpID("abc"))", nullptr},
                    Case{"three_arguments", R"(JumpID("","a","b"))", nullptr},
                    Case{"trailing_text", R"(JumpID("","abc");Exit())", nullptr},
                    Case{"leading_text", R"( JumpID("","abc"))", nullptr},
                    Case{"quote_inside", R"(JumpID("","a"b"))", nullptr},
                    Case{"other_macro", R"(JumpContext("",200))", nullptr},
                    Case{"no_paren", R"(JumpID "","abc")", nullptr}, Case{"empty", "", nullptr}),
    [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

}  // namespace
