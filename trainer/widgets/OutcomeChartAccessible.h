// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The Outcomes picture to a screen reader: a chart whose children are its bars, each named
// by what it holds ("Outcomes 184 to 188: 31 trials, 29.4 expected").
QAccessibleInterface* accessibleOutcomeChart(const QString& key, QObject* object);
