# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the AT-SPI tests share: finding the trainer's objects, waiting for a state, and a
recorder of the events a screen reader gets, in a process of its own (the registry's event
loop blocks), one line each: kind, the source's role and name, the event's text and numbers."""
import atexit
import json
import subprocess
import sys
import time


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def application(name, seconds=60):
    import pyatspi

    end = time.time() + seconds
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.1)
    sys.exit(f"no accessible application {name!r}")


def find(root, name, role, seconds=30):
    """The first object below `root` with this name and role, waiting for it to show."""
    end = time.time() + seconds
    while True:
        for node in walk(root):
            try:
                if node.name == name and node.getRoleName() == role:
                    return node
            except Exception:
                pass
        if time.time() > end:
            sys.exit(f"no {role} {name!r}")
        time.sleep(0.1)


def until(condition, seconds=30):
    end = time.time() + seconds
    while time.time() < end and not condition():
        time.sleep(0.05)
    return condition()


def act(node, action):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        sys.exit(f"{node.name}: no {action} among {names}")
    actions.doAction(names.index(action))


def text(node):
    return node.queryText().getText(0, -1)


def states(node):
    import pyatspi

    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def keys(*args):
    """Real key presses to the window with the keyboard focus, as a learner types them."""
    subprocess.run(["xdotool", *args], check=True)


def focus_window(title):
    keys("search", "--sync", "--onlyvisible", "--name", f"^{title}$", "windowfocus", "--sync")


def log_in(app, pin):
    """Types `pin` into the log-in dialog and presses OK; returns once the dialog is gone."""
    find(app, "Enter PIN", "password text")
    focus_window("Log In")
    keys("type", "--delay", "60", pin)
    login = find(app, "Log In", "dialog")
    act(find(login, "OK", "push button"), "Press")
    until(lambda: "showing" not in states(login), 10)

KINDS = ("object:text-changed", "object:property-change:accessible-name",
         "object:property-change:accessible-description", "object:state-changed:focused",
         "object:children-changed", "window:activate", "object:value-changed",
         "object:property-change:accessible-value", "object:text-caret-moved",
         "object:text-selection-changed")


class Events:
    def __init__(self, path):
        self.path = path
        self.process = subprocess.Popen([sys.executable, __file__, path])
        # A test that fails half-way must not leave the recorder running.
        atexit.register(self.stop)
        end = time.time() + 20
        while time.time() < end and not self.lines():
            time.sleep(0.05)
        if not self.lines():
            sys.exit("the event recorder did not start")

    def lines(self):
        try:
            with open(self.path) as f:
                return [json.loads(line) for line in f if line.endswith("\n")]
        except FileNotFoundError:
            return []

    def since(self, mark):
        return self.lines()[mark:]

    def mark(self):
        return len(self.lines())

    def wait(self, predicate, seconds=60, mark=0):
        """The first event after `mark` that satisfies `predicate`, or None."""
        end = time.time() + seconds
        while time.time() < end:
            for event in self.since(mark):
                if predicate(event):
                    return event
            time.sleep(0.05)
        return None

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def record(path):
    import pyatspi

    out = open(path, "a", buffering=1)

    def text_of(value):
        return value if isinstance(value, str) else (
            value.name if hasattr(value, "name") else str(value))

    def on_event(event):
        source = event.source
        try:
            role, name = source.getRoleName(), source.name
            parent = source.parent.name if source.parent is not None else ""
        except Exception:
            role, name, parent = "", "", ""
        out.write(json.dumps({"type": event.type, "role": role, "name": name, "parent": parent,
                              "data": text_of(event.any_data), "detail1": event.detail1,
                              "detail2": event.detail2}) + "\n")

    for kind in KINDS:
        pyatspi.Registry.registerEventListener(on_event, kind)
    out.write(json.dumps({"type": "ready"}) + "\n")
    pyatspi.Registry.start()


if __name__ == "__main__":
    record(sys.argv[1])
