// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The Windows ANSI code page (1252) the learner file stores names in.
namespace learners {

// The character a byte stands for. The five bytes the code page leaves undefined
// (81, 8D, 8F, 90, 9D) stand for the control characters of the same number, so every
// byte read back is kept as it was.
char32_t cp1252ToUnicode(std::uint8_t byte);
// The byte for a character, or nothing when the code page cannot hold it.
std::optional<std::uint8_t> unicodeToCp1252(char32_t character);

std::u32string decodeCp1252(std::string_view bytes);
// The bytes for a text, or nothing when any of its characters cannot be held.
std::optional<std::string> encodeCp1252(std::u32string_view text);
// The index of the first character the code page cannot hold; npos when there is none.
std::size_t firstUnencodable(std::u32string_view text);

// UTF-8 for messages.
std::string toUtf8(std::u32string_view text);

}  // namespace learners
