// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cp1252.h"

#include <array>

namespace learners {

namespace {

// 80 to 9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> kHighControls{
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178',
};

}  // namespace

char32_t cp1252ToUnicode(std::uint8_t byte) {
    // The table starts at byte 80, so 0x80 reads entry 0 (the euro sign) and 0x9F reads entry 31,
    // the last.
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

std::optional<std::uint8_t> unicodeToCp1252(char32_t character) {
    // U+0080 to U+009F are left out here because their bytes mostly stand for other characters.
    // U+0081 is still found in the table below and keeps its number, while U+0085 is not and gives
    // nothing.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<std::uint8_t>(character);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == character) {
            // The place in the table gives the byte back: U+2026 is entry 5, so it becomes 0x85.
            return static_cast<std::uint8_t>(0x80 + i);
        }
    }
    return std::nullopt;
}

std::u32string decodeCp1252(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        // A plain char may be signed; the cast turns it into 0 to 255 before the range test.
        text.push_back(cp1252ToUnicode(static_cast<std::uint8_t>(byte)));
    }
    return text;
}

std::optional<std::string> encodeCp1252(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (char32_t character : text) {
        const auto byte = unicodeToCp1252(character);
        // One character without a byte drops the whole text, so a caller never gets a shortened
        // name.
        if (!byte) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

std::size_t firstUnencodable(std::u32string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!unicodeToCp1252(text[i])) {
            // Counts characters of the text, not bytes of its UTF-8 form.
            return i;
        }
    }
    return std::u32string_view::npos;
}

std::string toUtf8(std::u32string_view text) {
    std::string bytes;
    for (char32_t c : text) {
        if (c < 0x80) {
            bytes.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            // Two bytes hold 5 + 6 bits: U+00E9 gives 0xC0 | 3 = C3 and 0x80 | 0x29 = A9.
            bytes.push_back(static_cast<char>(0xC0 | (c >> 6)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // Three bytes hold 4 + 6 + 6 bits: U+20AC gives E2 82 AC.
            bytes.push_back(static_cast<char>(0xE0 | (c >> 12)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            // Four bytes hold 3 + 6 + 6 + 6 bits: U+1F600 gives F0 9F 98 80.
            bytes.push_back(static_cast<char>(0xF0 | (c >> 18)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return bytes;
}

}  // namespace learners
