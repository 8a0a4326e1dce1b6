# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads and sets the trainer's number controls through AT-SPI, as a screen reader does, and
reads the Outcomes window's table and lines against the statistics panel."""
import math
import re
import sys
import time

import pyatspi

from atspi_testing import Events, application, focus_window, keys, until, walk

failures = []


def check(what, got, expected):
    if got != expected:
        failures.append(f"{what}: got {got!r}, expected {expected!r}")


def find(app, name, role):
    for node in walk(app):
        if node.name == name and node.getRoleName() == role:
            return node
    sys.exit(f"no {role} {name!r}")


def value(node):
    return node.queryValue().currentValue


def act(node, action):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        failures.append(f"{node.name}: no {action} among {names}")
        return
    actions.doAction(names.index(action))


def read(node):
    v = node.queryValue()
    return (v.currentValue, v.minimumValue, v.maximumValue, v.minimumIncrement)


events = Events(sys.argv[1] + "/events")
app = application("Kubos")
speed = find(app, "Speed", "spin button")
gauge = find(app, "Speed", "progress bar")
check("speed arrows", read(speed), (50.0, 0.0, 100.0, 6.0))
# The gauge answers for itself, as its control file makes it: the share it shows, 0 to 100.
check("speed gauge", read(gauge), (50.0, 0.0, 100.0, 1.0))
act(speed, "Decrease")
until(lambda: value(gauge) != 50.0)
check("slower", (value(speed), value(gauge)), (44.0, 44.0))
speed.queryValue().currentValue = 100.0
until(lambda: value(gauge) == 100.0)
check("fastest", (value(speed), value(gauge)), (100.0, 100.0))

# "Exercise" offers exercise 1: Best and Safe 1 to 6, the worksheet greyed.
act(find(app, "Exercise", "menu item"), "Press")
best = find(app, "Best", "spin button")
until(lambda: best.queryValue().maximumValue == 6.0)
safe = find(app, "Safe", "spin button")
check("Best, not set yet", read(best), (0.0, 1.0, 6.0, 1.0))
act(best, "Increase")
until(lambda: value(best) != 0.0)
check("Best after Increase", value(best), 1.0)
best.queryValue().currentValue = 5.0
until(lambda: value(safe) == 5.0)
check("Best set", value(best), 5.0)
check("Safe follows Best", value(safe), 5.0)
act(safe, "Decrease")
# Actions are carried out in order: once Best has moved, Safe's Decrease has been answered.
act(best, "Decrease")
until(lambda: value(best) != 5.0)
check("Best after Decrease", value(best), 4.0)
check("Safe never below Best", value(safe), 5.0)
item = find(app, "Item No.", "spin button")
check("Item No.", read(item), (1.0, 1.0, 12.0, 1.0))
act(item, "Increase")
# In order again: once Best has gone up and back, the step on Item No. has been answered.
act(best, "Increase")
until(lambda: value(best) == 5.0)
act(best, "Decrease")
until(lambda: value(best) == 4.0)
check("greyed Item No. takes no step", value(item), 1.0)

grid = find(app, "Worksheet", "table").queryTable()
check("worksheet size: the twelve items", (grid.nRows, grid.nColumns), (12, 3))
check("worksheet cells", [grid.getAccessibleAt(r, 0).name for r in (0, 11)], ["1", "12"])
# A cell's row is announced by its item number, its column by what the column holds.
check("worksheet row headings", [grid.getRowHeader(r).name for r in (0, 11)], ["1", "12"])
check("worksheet column headings", [grid.getColumnHeader(c).name for c in range(3)],
      ["Item", "Your entries", "Dice thrown"])
check("the current cell is selected", [grid.isSelected(0, c) for c in range(3)],
      [False, True, False])


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


window = find(app, "Kubos", "frame")
# Only the control with the focus reports it: the help window opened by Exercise has it now.
check("no exercise tab reports the focus",
      [n.name for n in walk(window) if n.getRoleName() == "page tab" and "focused" in states(n)],
      [])
check("tabs", [n.name for n in walk(window) if n.getRoleName() == "page tab"],
      ["Exercise 0", "Exercise 1"])

# Outcomes, opened before a run, keeps up with it; after the run completes exercise 1 its
# table and its two "right" lines hold the statistics panel's figures and the exact chances.
def text(node):
    return node.queryText().getText(0, -1)


def find_any(name, role, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        for node in walk(app):
            if node.name == name and node.getRoleName() == role:
                return node
        time.sleep(0.1)
    sys.exit(f"no {role} {name!r}")


act(find(app, "Outcomes", "menu item"), "Press")
table_node = find_any("Outcomes table", "table")
act(find(app, "Start", "push button"), "Press")
trials_box = find(app, "Trials", "text")
until(lambda: text(trials_box).strip() not in ("", "0", "1", "2"), 60)
outcomes_table = table_node.queryTable()
check("counts during the run",
      sum(int(outcomes_table.getAccessibleAt(r, 1).name) for r in range(outcomes_table.nRows)) > 0,
      True)
until(lambda: text(trials_box).strip() != "" and int(text(trials_box)) >= 14, 120)
# Results read as available text the program writes, not as disabled or editable boxes.
for name in ("Current trial", "Last trial", "Trials", "Correct best", "Correct safe", "Mean",
             "Std. Dev.", "CV"):
    got = states(find(app, name, "text"))
    check(f"{name} during a run", ("editable" in got, "enabled" in got, "read only" in got),
          (False, True, True))
check("the dice column is current during the run", grid.isSelected(0, 2), True)
act(find(app, "Stop", "push button"), "Press")
act(find_any("No", "push button"), "Press")
until(lambda: not any(n.name == "No" and n.getRoleName() == "push button" for n in walk(app)))
trials = int(text(trials_box))
correct_best = int(text(find(app, "Correct best", "text")))
correct_safe = int(text(find(app, "Correct safe", "text")))
until(lambda: table_node.queryTable().nColumns == 3)
outcomes_table = table_node.queryTable()
check("outcomes table size", (outcomes_table.nRows, outcomes_table.nColumns), (6, 3))
check("outcomes table columns",
      [outcomes_table.getColumnHeader(c).name for c in range(3)],
      ["Outcome", "Count", "Exact chance"])
rows = [[outcomes_table.getAccessibleAt(r, c).name for c in range(3)] for r in range(6)]
check("outcomes", [row[0] for row in rows], ["1", "2", "3", "4", "5", "6"])
check("counts add up to the trials", sum(int(row[1]) for row in rows), trials)
check("count at Best 4", int(rows[3][1]), correct_best)
check("counts up to Safe 5", sum(int(row[1]) for row in rows[:5]), correct_safe)
check("exact chances", {row[2] for row in rows}, {"16.7 % (1 in 6)"})
# Each trial of the run at the top speed was told on Start/Stop in the short form: its
# outcome and which estimates were right.
told = [e["data"] for e in events.lines()
        if e["type"].startswith("object:text-changed:insert") and e["role"] == "status bar"
        and e["parent"] == "Stop"]
check("every trial told", len(told), trials)
check("told in the short form",
      [t for t in told if not re.fullmatch(r"[1-6], (both|Best|Safe|none) right", t)], [])
check("outcomes told", [sum(1 for t in told if t.startswith(f"{v},")) for v in range(1, 7)],
      [int(row[1]) for row in rows])
check("Best right told", sum(1 for t in told if re.search("both|Best", t)), correct_best)
check("Safe right told", sum(1 for t in told if re.search("both|Safe", t)), correct_safe)
outcomes_window = next(n for n in walk(app) if n.name == "Outcomes" and n.getRoleName() != "menu item")
lines = {n.name for n in walk(outcomes_window) if n.getRoleName() == "label"}
def share_text(right):
    # Whole per cents from 10 %, two figures at least below.
    share = 100 * right / trials
    if share >= 10 or right == 0:
        return f"{math.floor(share + 0.5)} %"
    decimals = max(1, 1 - math.floor(math.log10(share)))
    return f"{share:.{decimals}f} %"
right_lines = []
for estimate, right in (("Best", correct_best), ("Safe", correct_safe)):
    line = f"{estimate} right: {right} of {trials} ({share_text(right)})"
    right_lines.append(line)
    check(f"{estimate} line", line in lines, True)
check("Best could be right", "could be right 16.7 % (1 in 6) of the time" in lines, True)
# The hit rates and their luck as text, and the view that reads the share off at Safe.
hit_rates = next(n for n in walk(outcomes_window) if n.name == "Hit rates over the run")
check("hit rates as text", all(line in hit_rates.description for line in right_lines), True)
check("luck of the trials", "Best by luck alone: " in hit_rates.description, True)
act(find(outcomes_window, "At or below", "page tab"), "Press")
picture = next(n for n in walk(outcomes_window) if n.name == "Outcomes picture")
until(lambda: "at or below Safe" in picture.description)
check("share at or below Safe", right_lines[1].split(": ", 1)[1] in picture.description, True)
check("Safe could be right", "could be right 83.3 % of the time" in lines, True)
check("Outcomes window role", outcomes_window.getRoleName(), "frame")

# Tab walks the whole window, out of the table and back: the view tabs, the pictures with
# their texts, every summary line.
focus_window("Outcomes")
mark = events.mark()
keys("key", "--delay", "50", *["Tab"] * 20)
until(lambda: len([e for e in events.since(mark) if e["type"] == "object:state-changed:focused"
                   and e["detail1"] == 1]) >= 20, 10)
reached = {e["name"] for e in events.since(mark)
           if e["type"] == "object:state-changed:focused" and e["detail1"] == 1}
for line in ["Outcomes table", "Outcomes picture", "Hit rates over the run", *right_lines,
             "could be right 83.3 % of the time"]:
    check(f"Tab reaches {line!r}", line in reached, True)
check("Tab reaches the view tabs", bool(reached & {"Outcomes picture view", "Counts", "At or below"}),
      True)
# The view tabs are named as a list and tell their current tab as Tab reaches them.
focused = [(e["role"], e["name"]) for e in events.since(mark)
           if e["type"] == "object:state-changed:focused" and e["detail1"] == 1]
at = focused.index(("page tab list", "Outcomes picture view"))
views = next(n for n in walk(outcomes_window) if n.name == "Outcomes picture view")
current = next(n.name for n in walk(views) if n is not views and "selected" in states(n))
check("the view tab told after its list", focused[at + 1], ("page tab", current))

events.stop()
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
