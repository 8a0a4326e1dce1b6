#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# no_bus.sh DISK: with a display but no session bus, setup, the trainer and the help viewer
# start no bus daemon. libdbus autolaunches one on an X display when no address is set,
# and that daemon outlives the program; its mark is the address file it leaves in
# ~/.dbus/session-bus. Run under on_xvfb.sh.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

disk=$(cd "$1" && pwd)
viewer=$2
root=$(mktemp -d "${TMPDIR:-/tmp}/kubos-nobus-XXXXXX")
# A daemon that was started anyway goes with the test.
kill_daemons() {
    local file pid
    for file in "$root"/home/.dbus/session-bus/*; do
        [ -f "$file" ] || continue
        pid=$(sed -n 's/^DBUS_SESSION_BUS_PID=//p' "$file")
        [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    done
}
at_exit "rm -rf '$root'"
at_exit kill_daemons
trap cleanup EXIT
has_window() { [ -n "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null)" ]; }
# The accessibility bridge has asked for its bus: Qt's bus thread is there and the program is
# back in its event loop (the first connection blocks it until the bus is found or not).
bridge_settled() {
    grep -qx QDBusConnection /proc/"$1"/task/*/comm && [[ $(cat "/proc/$1/wchan") == *poll* ]]
}

[ -n "${DISPLAY:-}" ] || fail "run under on_xvfb.sh"
for v in $(compgen -e); do
    case $v in KUBOS_* | XDG_* | DBUS_SESSION_BUS_ADDRESS | WAYLAND_DISPLAY) unset "$v" ;; esac
done
mkdir -p "$root/home" "$root/c/kubos" "$root/run"
chmod 700 "$root/run"
export HOME="$root/home" KUBOS_DRIVE_C="$root/c" XDG_RUNTIME_DIR="$root/run"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
cp "$disk"/* "$root/c/kubos/"

# Each program with its first window up, then ended.
run() {
    local folder=$1
    shift
    (cd "$folder" && exec "$@") >"$root/out" 2>&1 &
    pids+=($!)
    wait_for has_window "${pids[-1]}" || fail "$1 showed no window: $(cat "$root/out")"
    wait_for bridge_settled "${pids[-1]}" || fail "$1 never looked for its accessibility bus"
    kill "${pids[-1]}"
    wait "${pids[-1]}" 2>/dev/null || true
    [ ! -e "$HOME/.dbus" ] || fail "$1 started a bus daemon: $(ls -R "$HOME/.dbus")"
}
run "$disk" ./Setup.exe
run "$root/c/kubos" ./Kubos.exe
run "$root/c/kubos" "$viewer" Kubos~su.hlp
echo "no session bus: setup, the trainer and the help viewer started no bus daemon"
