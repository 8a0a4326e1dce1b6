# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Setup's operation group as a screen reader meets it: Orca 43 says a radio button's
labelled-by target on every arrow unless the previous button is a member of the same
group, which Qt never reports; a named group ancestor it says once, as the focus enters.
So no option may be labelled by anything, and the group with its step hint must be an
ancestor of every option. Then the arrows move between the options as before."""
import os
import sys

import pyatspi

from atspi_testing import Events, application, find, focus_window, keys, states, until

events = Events(os.path.join(sys.argv[1], "events"))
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
until(lambda: "focused" in states(options[0]), 10)
mark = events.mark()
keys("key", "Down")
moved = events.wait(lambda e: e["type"] == "object:state-changed:focused" and e["detail1"] == 1
                    and e["name"] == "Copy files only", mark=mark)
if moved is None:
    sys.exit("Down from the first option did not reach the second")
print("setup's options: group and step hint said once, arrows move between the options")
