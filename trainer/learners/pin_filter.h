// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The PIN entries of the log-in and new-user dialogs.
namespace learners {

inline constexpr std::size_t kPinLength = 4;
// MessageBeep's exclamation sound.
inline constexpr unsigned kExclamationBeep = 48;

// Virtual-key codes, compared on their low 8 bits, that may change a PIN entry:
// Backspace, the page and arrow keys, Home, End, Insert, Delete and both rows of digits.
bool isPinKey(std::uint16_t key);

// What becomes of a change of a PIN entry.
struct PinChange {
    bool refused = false;  // the entry gets `text` back and the caret goes to `caret`
    std::u32string text;
    std::size_t caret = 0;
    bool beep = false;  // sound kExclamationBeep
};

// The key filter: a change made by a key outside the PIN keys is refused, unless it
// emptied the entry; the caret goes back to where the refused character was typed.
PinChange filterPinChange(std::uint16_t lastKey, std::u32string_view textBeforeKey,
                          std::u32string_view textNow, std::size_t caretNow);

// The stored PIN as the entries show it: four digits with leading zeros, so a PIN
// below 1000 can be typed. Empty for a number of more than four digits.
std::u32string PinText(std::uint16_t pin);
// Whether a log-in entry is the stored PIN: four digits whose value is `pin`.
bool pinMatches(std::u32string_view entry, std::uint16_t pin);
// Reads an entry of exactly four digits into `pin`; false for any other text.
bool readPin(std::u32string_view entry, std::uint16_t& pin);

// The new-user dialog's OK rule: a name, a PIN of four characters, and the same again.
bool ValidateNewUser(std::u32string_view name, std::u32string_view pin, std::u32string_view repeat);

}  // namespace learners
