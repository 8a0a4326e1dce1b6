// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QPainter;
class QRect;

namespace icons {

// The whole of an icon-drawing program's main: "PROGRAM FILE SIZE" writes what draw paints
// into a transparent SIZE x SIZE square (16 to 1024) as the PNG FILE. Runs without a display.
// Returns the exit status: 0, 1 when FILE cannot be written, 2 for wrong arguments.
int writeIconFile(int argc, char* argv[], const std::function<void(QPainter&, const QRect&)>& draw);

}  // namespace icons
