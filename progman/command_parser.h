// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The Program Manager command language: "[CreateGroup(Kubos)][ShowGroup(Kubos,1)]".
//
// Each command is a name in square brackets with optional arguments in parentheses,
// separated by commas. Unquoted arguments lose the blanks around them; an argument in
// double quotes keeps everything up to the closing quote, commas and parentheses included.
// Blanks and line breaks may stand between commands. Names are matched regardless of case.
namespace progman {

enum class CommandKind { CreateGroup, AddItem, ShowGroup, DeleteGroup };

struct Command {
    CommandKind kind;
    std::vector<std::string> args;

    bool operator==(const Command&) const = default;
};

struct ParseResult {
    std::vector<Command> commands;  // empty when error is set
    std::optional<std::string> error;

    bool ok() const { return !error.has_value(); }
};

// Parses a whole command text, which may end in NUL bytes. Malformed text (bad brackets or
// quotes, an unknown command, a wrong number of arguments, control characters inside an
// argument, no command at all) gives an error and no commands, so nothing of it is carried out.
ParseResult parseCommands(std::string_view text);

}  // namespace progman
