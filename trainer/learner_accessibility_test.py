# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a blind learner hears and reads in the main window, through AT-SPI: which exercise is
selected, each worksheet entry with the total and the Best it sets, each throw of a run and
each trial's outcome at a slow speed, and every result placed on the screen for review. Runs
against a trainer started at its log-in for "Ann Lee", PIN 1234, exercise 2 completed."""
import collections
import os
import re
import sys

from atspi_testing import (Events, act, application, find, focus_window, keys, log_in, states,
                           text, until, walk)

failures = []
Box = collections.namedtuple("Box", "x y width height")


def check(what, got, expected):
    if got != expected:
        failures.append(f"{what}: got {got!r}, expected {expected!r}")


events = Events(os.path.join(sys.argv[1], "events"))
app = application("Kubos")
log_in(app, "1234")
window = find(app, "Kubos", "frame")
best = find(window, "Best", "spin button")
tabs = find(window, "Exercise Number", "page tab list")


def selected_tab():
    return next(n.name for n in walk(tabs) if "selected" in states(n))


# The exercise the log-in selected is told by Best, where the focus goes.
until(lambda: "focused" in states(best), 60)
check("Best after log-in", best.description, selected_tab())
check("the tab list says its name once", tabs.description, "")


def from_box(mark, name, kind):
    return [e for e in events.since(mark) if e["name"] == name and e["type"].startswith(kind)]


def read_whole(name, box):
    shown = box.queryText()
    check(f"{name} read as one run", tuple(shown.getAttributeRun(0, False)[1:]),
          (0, shown.characterCount))


# An arrow in Best tells the new value only: the box's caret stays put (a screen reader reads
# a moved caret's line first), and its text is one run, so a line read there is whole.
safe = find(window, "Safe", "spin button")
focus_window("Kubos")
mark = events.mark()
keys("key", "Up")
until(lambda: best.queryValue().currentValue == 12.0, 60)
events.wait(lambda e: e["name"] == "Best" and e["type"].startswith("object:text-changed:insert"),
            60, mark)
check("Best's text events after Up",
      [e["data"] for e in from_box(mark, "Best", "object:text-changed:insert")], ["12"])
check("Best's caret moves after Up",
      [e["detail1"] for e in from_box(mark, "Best", "object:text-caret-moved")], [])
read_whole("Best", best)

# Tab to Safe tells Safe, and its highlight is no selection a screen reader reads out; nothing
# of Safe's text is told before its focus.
mark = events.mark()
keys("key", "Tab")
until(lambda: "focused" in states(safe), 60)
events.wait(lambda e: e["type"] == "object:text-selection-changed" and e["parent"] == "Safe",
            60, mark)
told = [e for e in events.since(mark) if "Safe" in (e["name"], e["parent"])]
focus_at = next(i for i, e in enumerate(told)
                if e["type"] == "object:state-changed:focused" and e["detail1"] == 1)
check("Safe's text told before its focus", [e["type"] for e in told[:focus_at]
                                            if e["type"].startswith("object:text")], [])
check("Safe's selections", safe.queryText().getNSelections(), 0)
check("Safe's line edit selections",
      [n.queryText().getNSelections() for n in walk(safe) if n is not safe
       and n.getRoleName() == "text"], [0])
read_whole("Safe", safe)

# From the tab list the focus goes to Best, which tells the exercise now selected once: in its
# description, with its name; nothing of Best is told before its focus.
for exercise in ("Exercise 1", "Exercise 2"):
    focus_window("Kubos")
    tabs.queryComponent().grabFocus()
    check(f"the tab list takes the focus before {exercise}",
          until(lambda: any("focused" in states(n) for n in walk(tabs)), 60), True)
    mark = events.mark()
    act(find(tabs, exercise, "page tab"), "Press")
    until(lambda: best.description == exercise, 60)
    events.wait(lambda e: e["type"] == "object:state-changed:focused" and e["name"] == "Best"
                and e["detail1"] == 1, 60, mark)
    check(f"Best after choosing {exercise}", best.description, exercise)
    check(f"{exercise} said again beside Best",
          [e["data"] for e in events.since(mark) if e["role"] == "status bar"], [])
    check(f"Best's caret moves choosing {exercise}",
          [e["detail1"] for e in from_box(mark, "Best", "object:text-caret-moved")], [])


def spoken(mark, parent=None):
    return [e["data"] for e in events.since(mark)
            if e["type"].startswith("object:text-changed:insert") and e["role"] == "status bar"
            and (parent is None or e["parent"] == parent)]


# Worksheet entries: the entry, the new total and, with Transfer ticked, the Best it sets.
focus_window("Kubos")
transfer = find(window, "Transfer", "check box")
if "checked" not in states(transfer):
    act(transfer, "Toggle")
until(lambda: "checked" in states(transfer), 60)
mark = events.mark()
total = find(window, "Worksheet Total", "text")
# Best is held within its range, 12 to 72 in exercise 2.
enter_6 = find(window, "Enter 6", "push button")
# A press is an animated click: one at a time.
act(enter_6, "Press")
until(lambda: len(spoken(mark)) == 1, 60)
act(enter_6, "Press")
until(lambda: len(spoken(mark)) == 2, 60)
check("entries told", spoken(mark),
      ["Entered 6. Worksheet Total 6. Best 12.", "Entered 6. Worksheet Total 12. Best 12."])
check("the total and Best", (text(total).strip(), best.queryValue().currentValue), ("12", 12.0))

# No worksheet cell reports the focus: the table never has it.
sheet = find(window, "Worksheet", "table")
check("worksheet cells that report the focus",
      [n.name for n in walk(sheet) if "focused" in states(n)], [])

# A run at the starting speed: every throw told, then the trial's outcome.
best.queryValue().currentValue = 42.0
safe.queryValue().currentValue = 45.0
until(lambda: safe.queryValue().currentValue == 45.0)
start = find(window, "Start", "push button")
mark = events.mark()
act(start, "Press")
last = find(window, "Last trial", "text")
trials = find(window, "Trials", "text")
until(lambda: any(t.startswith("Trial") for t in spoken(mark, "Stop")), 60)
told = spoken(mark, "Stop")
check("throws told", [t for t in told[:11] if not re.fullmatch(r"Threw [1-6]", t)], [])
outcome = text(last).strip()
best_right = "1" if int(outcome) == 42 else "0"
check("Best right counted", text(find(window, "Correct best", "text")).strip(), best_right)
trial_told = [t for t in told if t.startswith("Trial")]
check("the trial told", [bool(re.fullmatch(
    rf"Trial 1: threw [1-6], outcome {outcome}\. "
    rf"Best {'right' if int(outcome) == 42 else 'wrong'}\. "
    rf"Safe {'right' if int(outcome) <= 45 else 'wrong'}\.", t)) for t in trial_told[:1]], [True])
# T during the run tells the running totals on Stop, as the boxes show them.
focus_window("Kubos")
mark = events.mark()
keys("key", "t")
until(lambda: any(t.startswith("Trials") for t in spoken(mark, "Stop")), 60)
totals = [re.fullmatch(r"Trials (\d+)\. Correct best (\d+)\. Correct safe (\d+)\.", t)
          for t in spoken(mark, "Stop") if t.startswith("Trials")]
check("totals told", [m is not None for m in totals], [True])
told_trials, told_best, told_safe = (int(n) for n in totals[0].groups())
check("totals as counted", told_trials >= 1 and told_best <= told_trials
      and told_safe <= told_trials, True)
keys("key", "Escape")
find(app, "No", "push button", 60)
keys("key", "n")
start = find(window, "Start", "push button", 60)
# Without a window manager the focus may not come back here; focus_window below sees to it.
until(lambda: "focused" in states(start), 10)

# After the run T tells every result with its name, as the boxes show them. The question box
# that closed took the X focus with it: without a window manager nothing gives it back.
focus_window("Kubos")
results = ("Current trial", "Last trial", "Correct best", "Correct safe", "Trials", "Mean",
           "Std. Dev.", "CV")
shown = {name: text(find(window, name, "text")).strip() for name in results}
mark = events.mark()
keys("key", "t")
until(lambda: spoken(mark, "Start"), 60)
check("results told after the run", spoken(mark, "Start"),
      [" ".join(f"{name} {shown[name]}." for name in results)])

# Tab reads them too, each with its name, after the exercise tabs and in screen order.
mark = events.mark()
tabs.queryComponent().grabFocus()
events.wait(lambda e: e["type"] == "object:state-changed:focused" and e["detail1"] == 1
            and e["name"] == "Exercise Number", 60, mark)
mark = events.mark()
for _ in results:
    keys("key", "Tab")
until(lambda: "focused" in states(find(window, "CV", "text")), 60)
check("results reached by Tab", [e["name"] for e in events.since(mark)
                                 if e["type"] == "object:state-changed:focused"
                                 and e["detail1"] == 1], list(results))
# T there tells them all again, through the box the learner is reading.
mark = events.mark()
keys("key", "t")
until(lambda: spoken(mark, "CV"), 60)
check("results told at a result's Tab stop", spoken(mark, "CV"),
      [" ".join(f"{name} {shown[name]}." for name in results)])
for name in results:
    box = find(window, name, "text")
    check(f"{name} readable at its Tab stop",
          ({"focusable", "read only"} <= states(box), "editable" in states(box)), (True, False))

# Every result is where it is drawn, each character inside its box, left to right.
for name in ("Current trial", "Last trial", "Trials", "Correct best", "Correct safe", "Mean",
             "Std. Dev.", "CV"):
    box = find(window, name, "text")
    shown = box.queryText()
    extents = box.queryComponent().getExtents(0)
    chars = [Box(*shown.getCharacterExtents(i, 0)) for i in range(shown.characterCount)]
    value = shown.getText(0, -1)
    # Leading spaces wider than the box are cut off, nowhere on the screen.
    placed = [c for c, ch in zip(chars, value) if ch != " "]
    inside = all(c.width > 0 and c.height > 0 and extents.x <= c.x
                 and c.x + c.width <= extents.x + extents.width
                 and extents.y <= c.y and c.y + c.height <= extents.y + extents.height
                 for c in placed)
    in_order = all(a.x < b.x for a, b in zip(placed, placed[1:]))
    check(f"{name} placed for review ({value!r})", (bool(placed), inside, in_order),
          (True, True, True))
    middle = chars[-1] if chars else None
    if middle is not None:
        check(f"{name}: the character at a point",
              shown.getOffsetAtPoint(middle.x + middle.width // 2, middle.y + middle.height // 2, 0),
              shown.characterCount - 1)

events.stop()
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
