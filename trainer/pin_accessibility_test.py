# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A PIN typed into the log-in and new-user dialogs never reaches a screen reader: no event
and no text the PIN fields report carries a typed digit, a refused letter included. Runs
against a trainer started at its log-in for "Ann Lee", PIN 1234."""
import os
import re
import sys

from atspi_testing import Events, act, application, find, focus_window, keys, states, text, until

failures = []


def check(what, got, expected):
    if got != expected:
        failures.append(f"{what}: got {got!r}, expected {expected!r}")


events = Events(os.path.join(sys.argv[1], "events"))
app = application("Kubos")
pin = find(app, "Enter PIN", "password text")
focus_window("Log In")
start = events.mark()


def type_pin(typed, field, count):
    keys("type", "--delay", "60", typed)
    if not until(lambda: field.queryText().characterCount == count, 60):
        failures.append(f"{field.name} holds {field.queryText().characterCount} characters "
                        f"after {typed!r}, not {count}")


def leaked(since, field_name):
    """The events on a PIN field, and those of them that carry a digit."""
    on_field = [e for e in events.since(since) if e["name"] == field_name]
    # A caret's or a value's event carries a number of its own, no text.
    texts = [e for e in on_field if not e["type"].startswith(
        ("object:text-caret-moved", "object:property-change:accessible-value"))]
    return on_field, [e for e in texts if re.search(r"[0-9]", str(e["data"]) + e["name"])]


# A wrong PIN with a refused letter, then the right one.
type_pin("12a35", pin, 4)
events.wait(lambda e: e["type"].startswith("object:text-changed:insert") and e["name"] == "Enter PIN"
            and e["detail1"] == 3, mark=start)
check("what the field reports", text(pin), "")
act(find(app, "OK", "push button"), "Press")
box = find(app, "PIN not recognised", "label", 60)
keys("key", "Return")
until(lambda: pin.queryText().characterCount == 0, 60)
focus_window("Log In")
type_pin("1234", pin, 4)
events.wait(lambda e: e["type"].startswith("object:text-changed:insert") and e["name"] == "Enter PIN"
            and e["detail1"] == 3, mark=start)
on_field, digits = leaked(start, "Enter PIN")
check("Enter PIN tells of each key", sum(1 for e in on_field if "insert" in e["type"]) >= 8, True)
check("events on Enter PIN that carry a digit", digits, [])

# Save asks for the name and the PIN again; the repeat is filled in from the record.
act(find(app, "OK", "push button"), "Press")
login = find(app, "Log In", "dialog")
until(lambda: "showing" not in states(login), 60)
start = events.mark()
# The dialog runs its own loop: keys, as a Press would wait for it to end.
focus_window("Kubos")
keys("key", "alt+e", "s")
new_user = find(app, "New User", "dialog")
until(lambda: "showing" in states(new_user), 60)
user_pin = find(app, "User PIN", "password text")
repeat = find(app, "Re-enter PIN", "password text", 60)
focus_window("New User")
type_pin("9b87", user_pin, 3)
events.wait(lambda e: e["type"].startswith("object:text-changed:insert") and e["name"] == "User PIN"
            and e["detail1"] == 2, mark=start)
for name, field in (("User PIN", user_pin), ("Re-enter PIN", repeat)):
    on_field, digits = leaked(start, name)
    check(f"{name} tells of a change", bool(on_field), True)
    check(f"events on {name} that carry a digit", digits, [])
    check(f"what {name} reports", (text(field), field.description), ("", "Four digits exactly"
                                                                     if name == "User PIN" else ""))

# Tab from the fourth digit goes to the repeat, which empties itself: its focus is told before
# its change, or a screen reader never names it and the learner seems to land on Cancel.
type_pin("6", user_pin, 4)
until(lambda: "showing" in states(repeat), 60)
mark = events.mark()
keys("key", "Tab")
until(lambda: "focused" in states(repeat) and repeat.queryText().characterCount == 0, 60)
events.wait(lambda e: e["type"].startswith("object:text-changed") and e["name"] == "Re-enter PIN",
            60, mark)
check("Re-enter PIN: its focus, then its emptying",
      [e["type"].split(":")[1] for e in events.since(mark) if e["name"] == "Re-enter PIN"
       and (e["type"].startswith("object:text-changed")
            or (e["type"] == "object:state-changed:focused" and e["detail1"] == 1))][:2],
      ["state-changed", "text-changed"])

# The name, reached by Shift+Tab, is read whole: one run of text over the whole line.
name_field = find(new_user, "User Name", "text")
keys("key", "shift+Tab", "shift+Tab")
until(lambda: "focused" in states(name_field), 60)
named = name_field.queryText()
check("User Name read as one run", tuple(named.getAttributeRun(0, False)[1:]),
      (0, named.characterCount))
check("User Name", text(name_field), "Ann Lee")
events.stop()
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
