#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a screen reader gets from the trainer, read through AT-SPI as Orca reads it: runs
# kubos on a private X server and session bus with the accessibility bus, then a script
# against it (accessibility_test.py unless named).
# Usage: accessibility_test.sh <kubos program> [script.py [learner-file-bytes-in-hex]]
# With a learner file the trainer starts at its log-in.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = --inside ]; then
    # On the private X server and session bus.
    kubos=$2 work=$3 script=$4
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    bus=$!
    (cd "$work" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec "$kubos") &
    program=$!
    result=0
    PYTHONPATH=$here /usr/bin/python3 "$script" "$work" || result=$?
    kill "$program" "$bus" 2>/dev/null || true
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
    echo "$3" | xxd -r -p >"$work/kubos.cfg"
fi
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
"$here/../tests/e2e/on_xvfb.sh" dbus-run-session -- "$0" --inside "$kubos" "$work" "$script"
