// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

namespace frames {

// From now on, a window of fixed size that is asked to become maximised or full screen (by a
// frame's button, the window manager or the compositor) goes back to its normal state and
// size. The frames Qt draws on Wayland offer a maximise box on every window, whatever its
// flags.
void keepFixedWindowsNormal(QApplication& app);

}  // namespace frames
