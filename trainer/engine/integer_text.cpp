// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "integer_text.h"

#include <limits>

namespace engine {

namespace {

// Turns typed text into a 32-bit number and builds the texts shown for numbers and refusals. The
// parser takes an optional sign and then follows one of two paths, hexadecimal after '$' or
// decimal, and gives nothing at the first character that does not fit. This helper serves the
// hexadecimal path, with -1 for a character that is no digit.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::int32_t> parseInteger(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i < text.size() && text[i] == '$') {
        ++i;
        const std::size_t digits = text.size() - i;
        // Eight digits of four bits fill the 32-bit magnitude exactly; a ninth would push bits
        // out.
        if (digits == 0 || digits > 8)
            return std::nullopt;
        std::uint32_t magnitude = 0;
        for (; i < text.size(); ++i) {
            const int d = hexDigit(text[i]);
            if (d < 0)
                return std::nullopt;
            magnitude = magnitude * 16 + static_cast<std::uint32_t>(d);
        }
        // Hexadecimal is taken as 32 bits, as the old conversion did.
        if (negative)
            magnitude = 0u - magnitude;
        return static_cast<std::int32_t>(magnitude);
    }
    if (i == text.size())
        return std::nullopt;
    std::int64_t magnitude = 0;
    // The limit is 2147483648, one above the maximum, so that "-2147483648" gets through.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Tested after each digit, so the 64-bit magnitude cannot overflow however long the text
        // is.
        if (magnitude > kLimit)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Only an unsigned or '+' 2147483648 is still too large here.
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string invalidIntegerMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid integer value";
}

std::string decimalText(long long value) {
    return std::to_string(value);
}

}  // namespace engine
