#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a screen reader gets from the main window, read through AT-SPI as Orca reads it:
# runs kubos on a private X server and session bus with the accessibility bus, then
# accessibility_test.py against it. Usage: accessibility_test.sh <kubos program>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = --inside ]; then
    # On the private X server and session bus.
    kubos=$2 work=$3
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    bus=$!
    # A fresh folder: no learner file, so no log-in.
    (cd "$work" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec "$kubos") &
    program=$!
    result=0
    /usr/bin/python3 "$here/accessibility_test.py" || result=$?
    kill "$program" "$bus" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    exit "$result"
fi

kubos=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
"$here/../tests/e2e/on_xvfb.sh" dbus-run-session -- "$0" --inside "$kubos" "$work"
