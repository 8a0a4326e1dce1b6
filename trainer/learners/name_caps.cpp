// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "name_caps.h"

#include <algorithm>

namespace learners {

namespace {

// The capitals of the ANSI code page and their small letters.
char32_t ansiLower(char32_t c) {
    // These capitals lie 0x20 below their small letters. The times sign U+00D7 sits among them but
    // is no letter; adding 0x20 would make it a division sign.
    if ((c >= U'A' && c <= U'Z') || (c >= U'\u00C0' && c <= U'\u00DE' && c != U'\u00D7')) {
        return c + 0x20;
    }
    switch (c) {
        case U'\u0160':  // Š
        case U'\u0152':  // Œ
        case U'\u017D':  // Ž
            // Here the small letter is the very next code point, as U+0160 and U+0161.
            return c + 1;
        case U'\u0178':  // Ÿ
            return U'\u00FF';
        default:
            return c;
    }
}

}  // namespace

std::u32string CapitaliseName(std::u32string_view name) {
    std::size_t start = 0;
    while (start < name.size() && name[start] == U' ') {
        ++start;
    }
    std::u32string result;
    result.reserve(name.size() - start);
    bool atWordStart = true;
    for (char32_t c : name.substr(start)) {
        c = ansiLower(c);
        if (atWordStart) {
            // Accented letters fall outside a to z and stay small even at a word start.
            if (c >= U'a' && c <= U'z') {
                c -= 0x20;
            }
            // Whatever comes first uses up the word start, so "2pac" keeps its small p.
            atWordStart = false;
        } else if (c == U' ' || c == U'-') {
            atWordStart = true;
        }
        result.push_back(c);
    }
    return result;
}

NameEdit capitaliseAsTyped(std::u32string_view name, std::size_t caret) {
    NameEdit edit{CapitaliseName(name), 0};
    // Dropping leading blanks can leave the text shorter than the caret's place.
    edit.caret = std::min(caret, edit.text.size());
    return edit;
}

}  // namespace learners
