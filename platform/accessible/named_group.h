// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// A bare layer over `parent`'s whole face that a screen reader reads as a group named
// `name`. Controls placed in it are no longer direct children of `parent`: Qt labels every
// direct child of a titled group box by the box, and Orca 43 repeats that label on each
// arrow between radio buttons; a group ancestor it says once, as the focus enters it.
// Draws nothing and takes no input.
QWidget* makeNamedGroup(QWidget* parent, const QString& name);
