// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_targets.h"

#include "command_parser.h"

#include <string>

namespace kubos_fuzz {

namespace {

using progman::Command;
using progman::CommandKind;

// Both bounds are inclusive.
struct Arity {
    std::size_t min;
    std::size_t max;
};

// A kind not listed in the switch gets {0, 0}, so a command of that kind with any argument fails
// the count in ProgmanCommands. A new kind needs its case here and in nameOf().
Arity arityOf(CommandKind kind) {
    switch (kind) {
        case CommandKind::CreateGroup:
            return {1, 2};
        case CommandKind::AddItem:
            return {1, 9};
        case CommandKind::ShowGroup:
            return {2, 2};
        case CommandKind::DeleteGroup:
            return {1, 1};
    }
    return {0, 0};
}

// These names go into the text that Write() produces, so they must be spelled as the parser
// accepts them or the second parse fails.
const char* nameOf(CommandKind kind) {
    switch (kind) {
        case CommandKind::CreateGroup:
            return "CreateGroup";
        case CommandKind::AddItem:
            return "AddItem";
        case CommandKind::ShowGroup:
            return "ShowGroup";
        case CommandKind::DeleteGroup:
            return "DeleteGroup";
    }
    return "";
}

// Without the cast, bytes of 0x80 and above would be negative where char is signed and would count
// as control characters.
bool IsControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

// The commands written back as text: quoted, except an argument holding a tab, which only
// the unquoted form can carry (and which then has no blank at either end to lose).
std::string Write(const std::vector<Command>& commands) {
    // A CreateGroup with the arguments A and B becomes [CreateGroup("A","B")] and a line break.
    std::string text;
    for (const auto& command : commands) {
        text += '[';
        text += nameOf(command.kind);
        text += '(';
        for (std::size_t i = 0; i < command.args.size(); ++i) {
            if (i > 0) {
                text += ',';
            }
            const std::string& arg = command.args[i];
            if (arg.find('\t') != std::string::npos) {
                text += arg;
            } else {
                // Nothing is escaped between the quotes. That works because ProgmanCommands has
                // already made sure that no argument holds a quote.
                text += '"' + arg + '"';
            }
        }
        text += ")]\r\n";
    }
    return text;
}

}  // namespace

// A refused text must carry a message and no commands. An accepted one has its counts and
// characters tested first, since Write() depends on them, and is then written out and parsed again
// to the same commands.
void ProgmanCommands(Input data) {
    const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    const auto result = progman::parseCommands(text);
    if (!result.ok()) {
        Check(result.commands.empty(), "an error still carries commands");
        Check(!result.error->empty(), "an error without a message");
    } else {
        Check(!result.commands.empty(), "success without any command");
        for (const auto& command : result.commands) {
            const Arity arity = arityOf(command.kind);
            Check(command.args.size() >= arity.min && command.args.size() <= arity.max,
                  "a command with the wrong number of arguments was accepted");
            for (const auto& arg : command.args) {
                Check(arg.find('"') == std::string::npos, "an argument holds a quote");
                for (const char c : arg) {
                    // The tab is the one control character let through, and the one for which
                    // Write() leaves out the quotes.
                    Check(!IsControl(c) || c == '\t', "an argument holds a control character");
                }
            }
        }
        const auto again = progman::parseCommands(Write(result.commands));
        // Success is tested apart from equality, so a text that no longer parses is told from one
        // that parses to something else.
        Check(again.ok(), "commands written back do not parse");
        Check(again.commands == result.commands, "commands written back parse differently");
    }

    // DDE text may arrive with its terminating zero.
    const auto terminated = progman::parseCommands(std::string(text) + '\0');
    // Only success and the commands are compared, so the error message may differ between the two
    // forms.
    Check(terminated.ok() == result.ok() && terminated.commands == result.commands,
          "a terminating zero changes the result");
}

}  // namespace kubos_fuzz
