// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

// Checks the worked sums a help topic states, such as "12 &times; 3.5 = 42.000" or
// "&radic;12 &times; 1.708 &asymp; 5.916": each side is worked out from the numbers as
// printed. "=" must hold to the last printed digit of its right side; "&asymp;" to that digit
// or within one per cent. A number may end in % (hundredths). A chain "a = b = c" is checked
// link by link; a side with an ellipsis is skipped. Sums in words, "twelve times 25 is 300",
// are checked as well.
namespace figures {

// One line per sum that does not hold, naming it; empty when all hold.
std::vector<std::string> wrongSums(std::string_view html);

}  // namespace figures
