# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Setup's operation group as a screen reader meets it: Orca 43 says a radio button's
labelled-by target on every arrow unless the previous button is a member of the same
group, which Qt never reports; a named group ancestor it says once, as the focus enters.
So no option may be labelled by anything, and the group with its step hint must be an
ancestor of every option. Then the arrows move between the options as before.

Each of the two fields, reached with Tab, is said once and whole: Orca speaks a selection
told before the focus as a selection of its own, and builds the field's line from its text
attribute runs, so the select-all must come after the focus and the runs cover the text.
Enter on OK installs, and the copy's per cent is told as a listener can follow it."""
import atexit
import os
import subprocess
import sys
import time

import pyatspi

from atspi_testing import Events, application, find, focus_window, keys, states, until, walk


class Recorder(Events):
    """The shared recorder, told also of text selections."""

    def __init__(self, path):
        self.path = path
        self.process = subprocess.Popen([
            sys.executable, "-c",
            "import sys, atspi_testing as t;"
            "t.KINDS += ('object:text-selection-changed',); t.record(sys.argv[1])", path])
        atexit.register(self.stop)
        if not until(self.lines, 60):
            sys.exit("the event recorder did not start")


events = Recorder(os.path.join(sys.argv[1], "events"))
app = application("Setup.exe")
options = [find(app, name, "radio button")
           for name in ("Windows 3.1 install", "Copy files only", "Un-install KUBOS")]


def ancestors(node):
    node = node.parent
    while node is not None and node.getRoleName() != "application":
        yield node.getRoleName(), node.name
        node = node.parent


for option in options:
    labels = [r for r in option.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    if labels:
        sys.exit(f"{option.name!r} is labelled by {labels[0].getTarget(0).name!r}: "
                 "said again on every arrow")
    around = list(ancestors(option))
    for group in (("panel", "1. Select required operation."), ("panel", "Required operation")):
        if group not in around:
            sys.exit(f"{option.name!r} is not inside {group}: {around}")
    if option.description:
        sys.exit(f"{option.name!r} says {option.description!r} on every arrow")

focus_window("KUBOS SETUP")
until(lambda: "focused" in states(options[0]), 60)
mark = events.mark()
keys("key", "Down")
moved = events.wait(lambda e: e["type"] == "object:state-changed:focused" and e["detail1"] == 1
                    and e["name"] == "Copy files only", mark=mark)
if moved is None:
    sys.exit("Down from the first option did not reach the second")



def answer_message():
    find(app, "Information", "alert")
    focus_window("Information")
    keys("key", "Return")
    focus_window("KUBOS SETUP")


# Back to the full install, chosen, its message answered, and on to both fields.
keys("key", "Up")
until(lambda: "focused" in states(options[0]), 60)
keys("key", "space")
find(app, "Information", "alert")
focus_window("Information")
keys("key", "Return")
focus_window("KUBOS SETUP")
if not until(lambda: "focused" in states(options[0]) and "checked" in states(options[0]), 60):
    sys.exit("the full install was not chosen")
for name, shown in (("Directory", "c:\\kubos"), ("Group name", "Kubos")):
    field = find(app, name, "text")
    mark = events.mark()
    keys("key", "Tab")
    if not until(lambda: "focused" in states(field), 60):
        sys.exit(f"Tab did not reach {name}")
    selected = events.wait(lambda e: e["type"] == "object:text-selection-changed"
                           and e["name"] == name, mark=mark)
    told = [e for e in events.since(mark) if e["name"] == name and (
        e["type"] == "object:text-selection-changed" or
        (e["type"] == "object:state-changed:focused" and e["detail1"] == 1))]
    if selected is None or told[0]["type"] != "object:state-changed:focused":
        sys.exit(f"{name}: its select-all is told before its focus, said twice: "
                 f"{[e['type'] for e in told]}")
    if field.queryText().getSelection(0)[:2] != (0, len(shown)):
        sys.exit(f"{name}: Tab did not select its text")
    runs = []
    text = field.queryText()
    offset = 0
    while offset < text.characterCount:
        _, start, end = text.getAttributeRun(offset)
        runs.append((start, end))
        offset = max(end, offset + 1)
    # Orca joins runs of the same language and speaks from the first start to the last end.
    line = text.getText(min(s for s, _ in runs), max(e for _, e in runs))
    if line != shown:
        sys.exit(f"{name}: its attribute runs {runs} make the line {line!r}, not {shown!r}")

# Enter on the focused OK presses it, as space does: the directory question follows.
ok = find(app, "OK", "push button")
keys("key", "Tab")
if not until(lambda: "focused" in states(ok), 60):
    sys.exit("Tab from the group name did not reach OK")
keys("key", "Return")


def alert(names):
    return next((n for n in walk(app) if n.getRoleName() == "alert" and n.name in names
                 and "showing" in states(n)), None)


if not until(lambda: alert(["Confirm"]), 60):
    sys.exit("Enter on OK did nothing")

# The directory is made and the files copied: the copy's per cent is heard, beside the focus,
# no more often than a listener can follow (a flood of lines, one per tenth of every file,
# Orca drops whole). Without Program Manager the group then fails, with a message.
focus_window("Confirm")
mark = events.mark()
start = time.monotonic()
keys("key", "Return")
if not until(lambda: alert(["Information", "Error"]), 60):
    sys.exit("the copy did not end")
copying = time.monotonic() - start
told = [e["data"] for e in events.since(mark)
        if e["type"].startswith("object:text-changed:insert") and e["role"] == "status bar"]
if not told or not told[0].startswith("Setup.exe % of file copied ="):
    sys.exit(f"the copy's per cent was not told: {told}")
if len(told) > 1 + copying // 3:
    sys.exit(f"the copy's per cent was told {len(told)} times in {copying:.1f} s: {told[:12]}")
print("setup's options: group and step hint said once, arrows move between the options; "
      "both fields said once and whole; Enter presses OK; the copy's per cent heard")
