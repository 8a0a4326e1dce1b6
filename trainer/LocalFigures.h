// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string>

// A figure the engine writes in English ("0.89 % (1 in 112)", "under 0.1 %", "impossible",
// "1 in 14.2 million") as the learner's language writes it: its decimal and thousands marks,
// its per cent sign and its few words, from the installed translation. With none installed
// the text is the engine's own, byte for byte.
QString localFigures(const std::string& english);
