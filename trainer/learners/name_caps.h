// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The learner's name as the new-user dialog capitalises it while it is typed.
namespace learners {

// Lower-cases the whole name by the Windows ANSI rules (accented capitals too), skips
// leading blanks, then upper-cases a to z at the start of each word; a word starts
// after a blank or a hyphen. Trailing blanks are kept.
std::u32string CapitaliseName(std::u32string_view name);

struct NameEdit {
    std::u32string text;
    std::size_t caret = 0;
};
// The name after a key is released, with the caret at the same place from the start.
NameEdit capitaliseAsTyped(std::u32string_view name, std::size_t caret);

}  // namespace learners
