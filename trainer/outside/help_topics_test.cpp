// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_topics.h"

#include "recording_help.h"

#include <gtest/gtest.h>

namespace {

using winhelp::Data;
using winhelp::RecordingHelp;

// Runs OpenHelpTopic against a recorder in place of the help viewer, then reads which calls were
// made, in what order and with what data.
TEST(OpenHelpTopic, OpensContentsThenJumpsToTheTopic) {
    RecordingHelp help;
    EXPECT_TRUE(outside::OpenHelpTopic(help, nullptr, "Kubossu_cs13"));
    // ASSERT ends the test here on a wrong count, before calls that do not exist are indexed.
    ASSERT_EQ(help.calls.size(), 2u);
    EXPECT_EQ(help.calls[0].file, "KUBOS~SU.HLP");
    EXPECT_EQ(help.calls[0].command, winhelp::HELP_CONTENTS);
    EXPECT_EQ(help.calls[0].data, Data{quint32{0}});
    EXPECT_EQ(help.calls[1].file, "KUBOS~SU.HLP");
    EXPECT_EQ(help.calls[1].command, winhelp::HELP_COMMAND);
    EXPECT_EQ(help.calls[1].data, Data{QString(R"(JumpID("","Kubossu_cs13"))")});
}

TEST(OpenHelpTopic, NoJumpWhenTheContentsFail) {
    RecordingHelp help;
    // Makes the contents call fail, so the jump must not follow.
    help.answer = false;
    EXPECT_FALSE(outside::OpenHelpTopic(help, nullptr, "Cs_Introduction"));
    ASSERT_EQ(help.calls.size(), 1u);
    EXPECT_EQ(help.calls[0].command, winhelp::HELP_CONTENTS);
}

}  // namespace
