// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// Tells a screen reader of something that just happened without moving the focus: a
// status line inside `focused` (the control that has the focus) changes to `what`, which
// a screen reader speaks at once. An empty `what` empties the line and says nothing.
// Costs nothing while no screen reader listens.
void announce(QWidget* focused, const QString& what);
