// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Writing freedesktop desktop-entry and menu files so that no name or path can add keys,
// arguments or elements of its own.
namespace progman {

// A string value of a desktop-entry key: backslash, line feed, carriage return and tab
// escaped, a leading blank as "\s"; other control characters become blanks.
std::string escapeValue(std::string_view value);

// A string value as a reader takes it: \s, \n, \t, \r and \\ stand for their characters.
// Nothing when a backslash starts no such escape.
std::optional<std::string> unescapeValue(std::string_view value);

// True when text is well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF), as every key of a desktop entry and every menu file must be.
bool isUtf8(std::string_view text);

// One argument of an Exec key before value escaping: quoted when it is empty or holds a
// reserved character, with '"', '`', '$' and '\' escaped inside the quotes; '%' doubled.
std::string quoteExecArgument(std::string_view arg);

// The Exec value (ready to write after "Exec=") that runs argv exactly as given.
std::string execValue(const std::vector<std::string>& argv);

// Text for XML character data: '&', '<', '>', '"' and '\'' as entities.
std::string xmlEscape(std::string_view text);

}  // namespace progman
