#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# no_bus.sh DISK: with a display but no session bus, setup, the trainer and the help viewer
# start no bus daemon. libdbus autolaunches one on an X display when no address is set,
# and that daemon outlives the program; its mark is the address file it leaves in
# ~/.dbus/session-bus. Run under xvfb-run.
set -euo pipefail

disk=$(cd "$1" && pwd)
viewer=$2
root=$(mktemp -d "${TMPDIR:-/tmp}/kubos-nobus-XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    # A daemon that was started anyway goes with the test.
    for file in "$root"/home/.dbus/session-bus/*; do
        [ -f "$file" ] || continue
        pid=$(sed -n 's/^DBUS_SESSION_BUS_PID=//p' "$file")
        [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    done
    rm -rf "$root"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
wait_for() {
    for _ in $(seq 100); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}
has_window() { [ -n "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null)" ]; }

[ -n "${DISPLAY:-}" ] || fail "run under xvfb-run"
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
    sleep 1  # the accessibility bridge looks for its bus once the window is up
    kill "${pids[-1]}"
    wait "${pids[-1]}" 2>/dev/null || true
    [ ! -e "$HOME/.dbus" ] || fail "$1 started a bus daemon: $(ls -R "$HOME/.dbus")"
}
run "$disk" ./Setup.exe
run "$root/c/kubos" ./Kubos.exe
run "$root/c/kubos" "$viewer" Kubos~su.hlp
echo "no session bus: setup, the trainer and the help viewer started no bus daemon"
