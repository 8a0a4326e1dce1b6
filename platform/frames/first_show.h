// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

namespace frames {

// Runs step once, when the message loop has started with window shown: after window's first
// show, before its first drawing, whether or not a window manager ever hands it the focus
// (some withhold it from a program started in the background). A window's activation step
// runs so.
void runOnFirstShow(QWidget& window, std::function<void()> step);

}  // namespace frames
