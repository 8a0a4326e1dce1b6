// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_parser.h"

#include <gtest/gtest.h>

using progman::Command;
using progman::CommandKind;
using progman::parseCommands;

namespace {

using Args = std::vector<std::string>;

// Checks parseCommands from outside with two tables. Texts in the first must parse into exactly
// the listed commands, and each row runs as a test of its own. Texts in the second must give an
// error and an empty command list, whatever good commands come before the fault.
struct Good {
    const char* name;
    std::string text;
    std::vector<Command> expected;
};

// Empty arguments count: "Kubos,,,)" yields three empty strings after the name. The row with a
// terminating zero gives its length, 23, because a string built from the literal alone would stop
// before that zero.
const Good kGood[] = {
    {"create", "[CreateGroup(Kubos)]\r\n", {{CommandKind::CreateGroup, {"Kubos"}}}},
    {"create with group file",
     "[CreateGroup(Kubos,kubos.grp)]",
     {{CommandKind::CreateGroup, {"Kubos", "kubos.grp"}}}},
    {"setup's item",
     "[AddItem(c:\\kubos\\kubos.exe,Kubos,,,)]\r\n",
     {{CommandKind::AddItem, {"c:\\kubos\\kubos.exe", "Kubos", "", "", ""}}}},
    {"several with blanks between",
     " [CreateGroup(Kubos)] \r\n[ShowGroup(Kubos,1)]\n",
     {{CommandKind::CreateGroup, {"Kubos"}}, {CommandKind::ShowGroup, {"Kubos", "1"}}}},
    {"names in any case, blanks trimmed",
     "[ showgroup ( Kubos Games , 2 ) ]",
     {{CommandKind::ShowGroup, {"Kubos Games", "2"}}}},
    {"quoted keeps commas, brackets, blanks",
     "[AddItem(\" a,b(c)[d] \",\"Read me\")]",
     {{CommandKind::AddItem, {" a,b(c)[d] ", "Read me"}}}},
    {"special characters unquoted",
     "[CreateGroup(K$`&;|<>'*?#\\x)]",
     {{CommandKind::CreateGroup, {"K$`&;|<>'*?#\\x"}}}},
    {"all nine item arguments",
     "[AddItem(a,b,c,0,1,2,d,0,1)]",
     {{CommandKind::AddItem, {"a", "b", "c", "0", "1", "2", "d", "0", "1"}}}},
    {"terminating zero",
     std::string("[DeleteGroup(Kubos)]\r\n\0", 23),
     {{CommandKind::DeleteGroup, {"Kubos"}}}},
};

class GoodCommands : public ::testing::TestWithParam<Good> {};

TEST_P(GoodCommands, Parse) {
    const auto result = parseCommands(GetParam().text);
    // The error is read only when the check fails, which is when it holds a value. The assertion
    // ends the test there, so no comparison follows a failed parse.
    ASSERT_TRUE(result.ok()) << *result.error;
    EXPECT_EQ(result.commands, GetParam().expected);
}

// GoogleTest accepts only letters, digits and underscores in these names, so "setup's item" runs
// as "setup_s_item". Two rows must not become equal this way, as names have to be unique.
INSTANTIATE_TEST_SUITE_P(Table, GoodCommands, ::testing::ValuesIn(kGood), [](const auto& row) {
    std::string name = row.param.name;
    for (auto& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
});

TEST(CommandParser, MalformedTextIsRefusedWhole) {
    // The cases fail at different stages: "[CreateGroup(Kubos]" runs to the end of the text
    // looking for ')', while "[CreateGroup Kubos]" stops at the missing ']'. The length 21 keeps
    // the zero inside the text, where it is refused as a control character.
    const std::string cases[] = {
        "",
        " \r\n",
        "CreateGroup(Kubos)",
        "[CreateGroup(Kubos)",
        "[CreateGroup(Kubos]",
        "[CreateGroup Kubos]",
        "[ShowGroup(Kubos),2]",  // the number outside the parentheses
        "[ShowGroup(Kubos)]",
        "[DeleteGroup(Kubos,1)]",
        "[DeleteGroup()]",
        "[AddItem(a,b,c,d,e,f,g,h,i,j)]",
        "[Reload(Kubos)]",
        "[]",
        "[CreateGroup(\"Kubos)]",
        "[CreateGroup(\"Ku\"bos)]",
        "[CreateGroup(Ku\"bos\")]",
        "[CreateGroup(Ku\nbos)]",
        std::string("[CreateGroup(Ku\0bos)]", 21),
        "[CreateGroup(Kubos)] trailing",
        "[CreateGroup(Kubos)][DeleteGroup(Kubos)",  // a good command before a bad one
    };
    for (const auto& text : cases) {
        const auto result = parseCommands(text);
        // Expectations rather than assertions, so one wrong case does not hide those after it.
        EXPECT_FALSE(result.ok()) << text;
        EXPECT_TRUE(result.commands.empty()) << text;
    }
}

}  // namespace
