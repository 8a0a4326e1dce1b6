// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLineEdit;

// Keeps what is typed into `edit` (a PIN) from screen readers: its text events carry one
// "*" for each character, as the field shows them, never the characters themselves.
void keepTextFromScreenReaders(QLineEdit* edit);
