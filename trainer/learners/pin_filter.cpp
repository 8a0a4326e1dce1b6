// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pin_filter.h"

#include <algorithm>

namespace learners {

// Key codes decide whether an edit of a PIN entry stands, and entries are turned into numbers and
// back. The filter asks isPinKey about the last key and hands back the earlier text on refusal;
// pinMatches relies on readPin, so both accept the same entries.
bool isPinKey(std::uint16_t key) {
    const unsigned code = key & 0xFFu;
    return code == 8 || (code >= 33 && code <= 40) || code == 45 || code == 46 ||
           (code >= 48 && code <= 57) || (code >= 96 && code <= 105);
}

PinChange filterPinChange(std::uint16_t lastKey, std::u32string_view textBeforeKey,
                          std::u32string_view textNow, std::size_t caretNow) {
    if (textNow.empty() || isPinKey(lastKey)) {
        return {false, std::u32string(textNow), caretNow, false};
    }
    // The refused character moved the caret one on, so it steps back by one. Zero is tested first
    // because an unsigned 0 - 1 would wrap.
    const std::size_t caret = std::min(caretNow > 0 ? caretNow - 1 : 0, textBeforeKey.size());
    return {true, std::u32string(textBeforeKey), caret, true};
}

std::u32string PinText(std::uint16_t pin) {
    if (pin > 9999) {
        return {};
    }
    std::u32string text(kPinLength, U'0');
    // Fills from the right: 123 gives 3, 2, 1, and the last round writes 0.
    for (std::size_t i = kPinLength; i-- > 0; pin = static_cast<std::uint16_t>(pin / 10)) {
        text[i] = static_cast<char32_t>(U'0' + pin % 10);
    }
    return text;
}

bool readPin(std::u32string_view entry, std::uint16_t& pin) {
    if (entry.size() != kPinLength || !std::all_of(entry.begin(), entry.end(), [](char32_t c) {
            return c >= U'0' && c <= U'9';
        })) {
        // `pin` is left untouched on failure.
        return false;
    }
    unsigned value = 0;
    for (char32_t c : entry) {
        value = value * 10 + static_cast<unsigned>(c - U'0');
    }
    // Four digits give at most 9999, which fits in 16 bits.
    pin = static_cast<std::uint16_t>(value);
    return true;
}

bool pinMatches(std::u32string_view entry, std::uint16_t pin) {
    std::uint16_t typed = 0;
    return readPin(entry, typed) && typed == pin;
}

bool ValidateNewUser(std::u32string_view name, std::u32string_view pin,
                     std::u32string_view repeat) {
    return !name.empty() && pin.size() == kPinLength && repeat == pin;
}

}  // namespace learners
