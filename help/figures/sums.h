// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "language.h"

#include <string>
#include <string_view>
#include <vector>

// Checks the worked sums a help topic states, such as "12 &times; 3.5 = 42.000" or
// "&radic;12 &times; 1.708 &asymp; 5.916": each side is worked out from the numbers as
// printed. "=" must hold to the last printed digit of its right side; "&asymp;" to that digit
// or within one per cent. A number may end in % (hundredths). A chain "a = b = c" is checked
// link by link; a side with an ellipsis is skipped. Sums in words, "twelve times 25 is 300",
// are checked as well. A topic in a language with a decimal comma writes its numbers so,
// "12 &times; 3,5 = 42", and its sums in words in that language: "zwölf mal 25 ergibt 300".
namespace figures {

// One line per sum that does not hold, naming it; empty when all hold. In a language with a
// decimal comma a number written with a decimal point counts as wrong too.
std::vector<std::string> wrongSums(std::string_view html, const Language& language = english());

// Every number the topic's text writes in digits, in English digits and sorted: what a
// translation must keep. Digits after a letter name a key ("F1") and are left out.
std::vector<std::string> numbersIn(std::string_view html, const Language& language);

}  // namespace figures
