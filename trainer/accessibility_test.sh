#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a screen reader gets from the trainer, read through AT-SPI as Orca reads it: runs
# kubos (or setup) on a private X server and session bus with the accessibility bus, then a script
# against it (accessibility_test.py unless named).
# Usage: accessibility_test.sh <kubos program> [script.py [learner-file-bytes-in-hex]]
# With a learner file the trainer starts at its log-in. WINDOW_MANAGER=openbox runs the
# trainer under that window manager.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = --inside ]; then
    # On the private X server and session bus.
    kubos=$2 work=$3 script=$4
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    bus=$!
    wm=
    if [ -n "${WINDOW_MANAGER:-}" ]; then
        "$WINDOW_MANAGER" >"$work/wm.log" 2>&1 &
        wm=$!
        until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
            sleep 0.1
        done
    fi
    (cd "$work" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec "$kubos") &
    program=$!
    result=0
    PYTHONPATH=$here /usr/bin/python3 "$script" "$work" || result=$?
    kill "$program" "$bus" $wm 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    exit "$result"
fi

kubos=$(realpath "$1")
script=$(realpath "${2:-$here/accessibility_test.py}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
# Without a learner file (the default) there is no log-in.
if [ -n "${3:-}" ]; then
    /usr/bin/python3 -c 'import sys; sys.stdout.buffer.write(bytes.fromhex(sys.argv[1]))' \
        "$3" >"$work/kubos.cfg"
fi
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
"$here/../tests/e2e/on_xvfb.sh" dbus-run-session -- "$0" --inside "$kubos" "$work" "$script"
