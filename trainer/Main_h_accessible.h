// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLineEdit;
class QTabBar;

// What a screen reader is told about two kinds of main-window control whose stock
// descriptions mislead it.

// A result box the program writes (Current trial, Trials, Mean, ...): read-only text that is
// available, neither editable nor disabled, whatever the look of the box.
void describeAsResultBox(QLineEdit* box);

// The exercise tabs: the selected tab reports the focus only while the tab list has it, so
// that only one object ever reports the focus.
void describeAsExerciseTabs(QTabBar* tabs);
