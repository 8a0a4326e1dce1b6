#!/usr/bin/python3

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""launch_entry.py ENTRY: starts a desktop entry as a desktop launcher does, through GLib.

Exits 3 when GLib refuses the entry, else with the started program's exit status (the
program is waited for)."""
import os
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

try:
    info = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
except TypeError:
    info = None
if info is None:
    print("refused by GLib: " + sys.argv[1], file=sys.stderr)
    sys.exit(3)

pids = []
info.launch_uris_as_manager([], None, GLib.SpawnFlags.SEARCH_PATH | GLib.SpawnFlags.DO_NOT_REAP_CHILD,
                            None, None, lambda app, pid, *rest: pids.append(pid), None)
_, status = os.waitpid(pids[0], 0)
sys.exit(os.waitstatus_to_exitcode(status))
