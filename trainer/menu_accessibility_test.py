# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""F1 on a menu item opened from the keyboard, then the help closed with Alt+F4: the menus
still open from the keyboard. Runs under a window manager, against a trainer started at its
log-in for "Ann Lee", PIN 1234."""
import subprocess
import sys

from atspi_testing import application, find, focus_window, keys, log_in, states, until

app = application("Kubos")
log_in(app, "1234")
focus_window("Kubos")
until(lambda: "focused" in states(find(app, "Best", "spin button")), 10)
contents = find(app, "Contents", "menu item")
keys("key", "alt+h")
if not until(lambda: "showing" in states(contents), 10):
    sys.exit("Alt+H opened no Help menu")
keys("key", "Down", "F1")


def active_window():
    return subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True,
                          text=True).stdout.strip()


if not until(lambda: active_window().startswith("Kubos Help"), 20):
    sys.exit(f"F1 on Instructions opened no help; {active_window()!r} is active")
keys("key", "alt+F4")
until(lambda: active_window() == "Kubos", 10)
# The focus is back where it was before the menu, not left on the menu bar.
best = find(app, "Best", "spin button")
if not until(lambda: "focused" in states(best), 10):
    sys.exit("after the help closed, the focus did not come back to Best")
keys("key", "alt+h")
if not until(lambda: "showing" in states(contents), 10):
    sys.exit("after the help closed, Alt+H opened no Help menu")
keys("key", "Escape")
