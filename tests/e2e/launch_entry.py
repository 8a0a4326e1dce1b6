#!/usr/bin/python3

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""launch_entry.py ENTRY: starts a desktop entry the way a desktop launcher does, through
GLib's own desktop-entry parser (Exec split and field codes, Path as the working folder),
and waits for the program. Prints "pid N" first, then ends with the program's exit status;
with status 3 when GLib refuses the entry, as a launcher would not show it."""
import os
import signal
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

entry = sys.argv[1]
try:
    app = Gio.DesktopAppInfo.new_from_filename(entry)
except TypeError:  # the constructor returned NULL
    app = None
if app is None:
    print(f"GLib refuses the desktop entry {entry}", file=sys.stderr)
    sys.exit(3)

pids = []
app.launch_uris_as_manager([], None,
                           GLib.SpawnFlags.SEARCH_PATH | GLib.SpawnFlags.DO_NOT_REAP_CHILD,
                           None, None, lambda _app, pid, *_: pids.append(pid), None)
if not pids:
    print(f"GLib started nothing for {entry}", file=sys.stderr)
    sys.exit(4)
child = pids[0]
print(f"pid {child}", flush=True)

# Ending the launcher ends the program it started.
signal.signal(signal.SIGTERM, lambda *_: os.kill(child, signal.SIGTERM))
while True:
    try:
        _, status = os.waitpid(child, 0)
        break
    except ChildProcessError:
        sys.exit(0)
    except InterruptedError:
        continue
sys.exit(os.waitstatus_to_exitcode(status) if os.WIFEXITED(status) else 128 + os.WTERMSIG(status))
