// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLineEdit;
class QTabBar;

namespace engine {
struct EvaluatedThrow;
}

// What a screen reader is told about the trainer's controls whose stock descriptions
// mislead it.

// A result box the program writes (Current trial, Trials, Mean, ...): read-only text that is
// available, neither editable nor disabled, whatever the look of the box. While its panel is
// usable Tab reaches it, with no focus mark drawn, so a screen reader reads its name and value.
void describeAsResultBox(QLineEdit* box);

// A tab list (the exercise tabs, the Outcomes views): named by its own name, not its current
// tab's; the selected tab reports the focus only while the tab list has it, so that only one
// object ever reports the focus, and is told as the focus reaches the list.
void describeAsTabList(QTabBar* tabs);

// What a listener is told of a throw just evaluated: the faces and, for a completed trial,
// the trial's number, its outcome and whether Best and Safe were right. `brief` is the
// short form for a fast run: the outcome and which estimates were right, or nothing for a
// throw that completes no trial but one of exercise 0.
QString throwAnnouncement(const engine::EvaluatedThrow& evaluated, int exercise, bool brief);
