// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plain logic's texts in the learner's language, looked up in the translations by
// their English.
#pragma once

#include "learners/user_record.h"
#include "outcome_summary.h"

#include <QString>

#include <string>

// The engine's phrases as the installed translation words them; the engine's own English
// while none is installed.
const engine::Wording& learnersWording();

// A message of the plain logic (learners, engine) for a box, in the installed language:
// known by its English, with what it sets in ("'12a' is not a valid integer value") kept.
// A message the table lacks, and every message in English, stays as it is.
QString shownMessage(const std::string& english);

// A failure of the learner file for a box: shownMessage of its text, with what the system
// said in the installed language.
QString shownFileError(const learners::FileError& failure);
