// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Text the learner types and the program reads as a number goes through here, so every
// box accepts and refuses the same texts.
namespace engine {

// The number a text spells, read as the old platform's integer conversion did: an optional
// sign, then decimal digits or '$' and hexadecimal digits. Empty text, blanks anywhere,
// other characters, and decimal values outside 32-bit signed range give nothing. Hexadecimal
// takes up to eight digits and reads them as 32 bits, so "$FFFFFFFF" is -1.
std::optional<std::int32_t> parseInteger(std::string_view text);

// "'text' is not a valid integer value", the refusal shown for such a text.
std::string invalidIntegerMessage(std::string_view text);

// The plain decimal text of a number, as fields and cells show it.
std::string decimalText(long long value);

}  // namespace engine
