# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""F1 on a menu item opened from the keyboard; in the help, a link reached with Tab is told,
and so is the title of each topic reached by a link or Back; the help closed with Alt+F4, the
menus still open from the keyboard. Runs under a window manager, against a trainer started at
its log-in for "Ann Lee", PIN 1234."""
import os
import subprocess
import sys

from atspi_testing import Events, application, find, focus_window, keys, log_in, states, until

events = Events(os.path.join(sys.argv[1], "events"))
app = application("Kubos")
log_in(app, "1234")
focus_window("Kubos")
if not until(lambda: "focused" in states(find(app, "Best", "spin button")), 60):
    sys.exit("after the log-in the focus did not reach Best")
contents = find(app, "Contents", "menu item")
keys("key", "alt+h")
if not until(lambda: "showing" in states(contents), 60):
    sys.exit("Alt+H opened no Help menu")
keys("key", "Down", "F1")


def active_window():
    return subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True,
                          text=True).stdout.strip()


if not until(lambda: active_window().startswith("Kubos Help"), 60):
    sys.exit(f"F1 on Instructions opened no help; {active_window()!r} is active")


def told(mark):
    return [e["data"] for e in events.since(mark)
            if e["type"].startswith("object:text-changed:insert") and e["role"] == "status bar"]


def topic():
    return active_window().split(" - ", 1)[-1]


first = topic()
mark = events.mark()
for _ in range(8):
    keys("key", "Tab")
    if until(lambda: told(mark), 2):
        break
link = told(mark)
if not link or events.since(mark)[-1]["parent"] != "Topic":
    sys.exit(f"Tab in the topic told no link: {link!r}")
mark = events.mark()
keys("key", "Return")
if not until(lambda: topic() != first and told(mark), 60) or told(mark)[-1] != topic():
    sys.exit(f"the link's topic {topic()!r} was not told: {told(mark)!r}")
mark = events.mark()
keys("key", "alt+Left")
if not until(lambda: first in told(mark), 60):
    sys.exit(f"Back to {first!r} was not told: {told(mark)!r}")
keys("key", "alt+F4")
until(lambda: active_window() == "Kubos", 60)
# The focus is back where it was before the menu, not left on the menu bar.
best = find(app, "Best", "spin button")
if not until(lambda: "focused" in states(best), 60):
    sys.exit("after the help closed, the focus did not come back to Best")
keys("key", "alt+h")
if not until(lambda: "showing" in states(contents), 60):
    sys.exit("after the help closed, Alt+H opened no Help menu")
keys("key", "Escape")
