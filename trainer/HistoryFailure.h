// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Why the run history cannot be used, in words for the learner.
#pragma once

#include "history/run_history.h"

#include <QString>

// The reason, to follow a colon in a sentence ("it is read-only"), in the installed language;
// a failure of no kind of its own gives what the system or SQLite said, worded here too, and
// in English SQLite's own sentence.
QString historyFailureReason(const history::HistoryError& error);

// What a window shows after "cannot be read:": in English the history's own sentence, as it
// always was; in another language historyFailureReason.
QString historyFailureShown(const history::HistoryError& error);
