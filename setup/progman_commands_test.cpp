// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progman_commands.h"
#include "product_group.h"
#include "qt_printers_test.h"
#include "recording_conversation_test.h"
#include "scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace setup;

// Tests the command texts, the rules for names that go into them, and the conversation that
// creates or deletes the group. The first tests call the text functions directly. The GroupTest
// cases run the group functions against a RecordingConversation, which keeps each command and can
// refuse chosen ones, and ScriptedDialogs, which keeps the messages shown.
TEST(Commands, ExactTexts) {
    EXPECT_EQ(createGroupCommand("Kubos"), "[CreateGroup(Kubos)]\r\n");
    EXPECT_EQ(showGroupCommand("Kubos"), "[ShowGroup(Kubos),2]\r\n");
    EXPECT_EQ(deleteGroupCommand("Kubos"), "[DeleteGroup(Kubos)]\r\n");
    // The builder does not reject an empty name; it just leaves the parentheses empty.
    EXPECT_EQ(createGroupCommand(""), "[CreateGroup()]\r\n");
    // With no translator installed, translate returns the source text, so the English names are
    // expected.
    EXPECT_EQ(addItemCommands("c:\\kubos"),
              QStringList({"[AddItem(c:\\kubos\\kubos.exe,Kubos,,,)]\r\n",
                           "[AddItem(c:\\kubos\\kubos~su.hlp,Kubos Help,,,)]\r\n",
                           "[AddItem(c:\\kubos\\readme.txt,Read me,,,)]\r\n",
                           "[AddItem(c:\\kubos\\setup.exe,Un-Install,,,)]\r\n"}));
}

TEST(Commands, CutTo255) {
    // Before the cut the text has 13 + 300 + 4 = 317 characters.
    EXPECT_EQ(createGroupCommand(QString(300, 'g')).size(), 255);
}

TEST(Commands, SafeNames) {
    // Backslash and colon have to pass, since paths are among the accepted texts. The empty text
    // passes because there is no character to refuse.
    for (const char* ok : {"Kubos", "My Kubos", "Kubos-2 & co.", "c:\\kubos", "c:kubos", ""}) {
        EXPECT_TRUE(safeInCommand(ok)) << ok;
    }
    // The first text would turn one command into two: "[CreateGroup(K)][DeleteGroup(Main)]".
    for (const char* bad :
         {"K)][DeleteGroup(Main", "a,b", "x]", "[x", "(x", "\"x\"", "a\r\nb", "tab\there", "a/b"}) {
        EXPECT_FALSE(safeInCommand(bad)) << bad;
    }
}

TEST(groupNameFitsMenuFiles, CountsBytesNotLetters) {
    // 63 letters is the longest name groupNameOf returns; in ASCII that is 63 bytes, below the
    // limit of 75.
    EXPECT_TRUE(groupNameFitsMenuFiles(QString(63, 'k')));
    EXPECT_TRUE(groupNameFitsMenuFiles(QString(25, QChar(0x20ac))));  // 75 bytes of euro signs
    EXPECT_FALSE(groupNameFitsMenuFiles(QString(38, QChar(0xe9))));   // 76 bytes of é
    // 26 signs of three bytes make 78, while the 25 above hit the limit exactly and still fit.
    EXPECT_FALSE(groupNameFitsMenuFiles(QString(26, QChar(0x20ac))));
}

TEST(groupNameOf, TidiedAndCut) {
    EXPECT_EQ(groupNameOf("  Kubos"), "Kubos");
    EXPECT_EQ(groupNameOf("   "), "");
    EXPECT_EQ(groupNameOf(QString(70, 'g')).size(), 63);
}

namespace {

using Sent = RecordingConversation::Sent;

class GroupTest : public testing::Test {
  protected:
    GroupWork work() {
        // The callback writes to the conversation's own log, so a test can see whether events ran
        // before or after the close. The result refers to the fixture's members and is valid as
        // long as they are.
        return {conversation, boxes, [this] { conversation.log.push_back("events"); }};
    }
    RecordingConversation conversation;
    dialogs::ScriptedDialogs boxes;
};

}  // namespace

TEST_F(GroupTest, CreateSendsGroupThenFourItemsWithoutWaiting) {
    EXPECT_TRUE(CreateProductGroup(work(), "Kubos", "c:\\kubos"));
    // ASSERT, because the lines below index into `sent`.
    ASSERT_EQ(conversation.sent.size(), 5u);
    EXPECT_EQ(conversation.sent[0], (Sent{"[CreateGroup(Kubos)]\r\n", false}));
    EXPECT_EQ(conversation.sent[1], (Sent{"[AddItem(c:\\kubos\\kubos.exe,Kubos,,,)]\r\n", false}));
    for (const auto& s : conversation.sent) {
        EXPECT_FALSE(s.wait);
    }
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(conversation.log.front(), "open");
    EXPECT_EQ(conversation.log[conversation.log.size() - 2], "close");
    EXPECT_EQ(conversation.log.back(), "events");
}

TEST_F(GroupTest, RefusedGroupSkipsTheItems) {
    // Refused numbers count from 0 in sending order, so 0 is the CreateGroup command.
    conversation.refused = {0};
    EXPECT_FALSE(CreateProductGroup(work(), "Kubos", "c:\\kubos"));
    EXPECT_EQ(conversation.sent.size(), 1u);
    EXPECT_EQ(boxes.texts(), QStringList{"Unable to create group."});
    EXPECT_EQ(conversation.log.back(), "events");
}

TEST_F(GroupTest, RefusedItemsEachReportedAndTheRestStillSent) {
    const QStringList messages{
        "Unable to add \"Kubos\" icon.", "Unable to add \"Kubos help\" icon.",
        "Unable to add \"Readme.txt\" icon.", "Unable to add \"Seteup.exe\" icon."};
    // Each item alone, two apart, and Program Manager gone after the first item.
    for (const std::vector<int>& refused :
         std::vector<std::vector<int>>{{1}, {2}, {3}, {4}, {1, 4}, {2, 3, 4}}) {
        // Both doubles are reset for each case, or earlier commands and messages would be counted
        // again.
        conversation = {};
        boxes = {};
        conversation.refused = refused;
        EXPECT_FALSE(CreateProductGroup(work(), "Kubos", "c:\\kubos"));
        EXPECT_EQ(conversation.sent.size(), 5u);
        QStringList expected;
        for (int number : refused) {
            // Number 0 is the group, so item n has message n - 1: {1, 4} expects messages[0] and
            // messages[3].
            expected << messages[number - 1];
        }
        EXPECT_EQ(boxes.texts(), expected);
        for (const auto& box : boxes.shown) {
            EXPECT_EQ(box.kind, dialogs::Kind::Information);
        }
        EXPECT_EQ(conversation.log.back(), "events");
    }
}

TEST_F(GroupTest, DeleteShowsThenDeletesWithTheWaitFlag) {
    EXPECT_TRUE(DeleteProductGroup(work(), "Kubos"));
    EXPECT_EQ(conversation.sent, (std::vector<Sent>{{"[ShowGroup(Kubos),2]\r\n", false},
                                                    {"[DeleteGroup(Kubos)]\r\n", true}}));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(GroupTest, DeleteResultIgnoresTheShowCommand) {
    // Here 0 is the ShowGroup command and 1 the DeleteGroup command.
    conversation.refused = {0};
    EXPECT_TRUE(DeleteProductGroup(work(), "Kubos"));
    conversation.refused = {1};
    // The double numbers a command by the size of `sent`; without clearing, the next two would be
    // 2 and 3 and nothing would be refused.
    conversation.sent.clear();
    EXPECT_FALSE(DeleteProductGroup(work(), "Kubos"));
    // A single message: the first deletion, with only the show refused, reported nothing.
    EXPECT_EQ(boxes.texts(), QStringList{"Unable to delelte group Kubos"});
    EXPECT_EQ(conversation.log.back(), "events");
}
