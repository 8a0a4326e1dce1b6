#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# wayland.sh BUILD_DIR: the journey's main steps on a Wayland compositor. Setup refuses a
# close request after its question, then installs from the disk with the program group; the
# trainer starts from the installed folder, runs exercise 1, stops and leaves with No save; a
# message box and the trainer's window keep their size when asked to maximise (see the
# driver). Both are the disk's own programs on a headless
# weston (no X server at all), driven from inside by the kubos_driver plugin, as the
# compositor has no seat for input from outside. Drives in temporary folders, a private
# session bus with progman. With JOURNEY_SHOTS=1 every step leaves a screenshot in the
# current folder.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

if [ "${1:-}" != --inside ]; then
    build=$(cd "$1" && pwd)
    root=$(mktemp -d "${TMPDIR:-/tmp}/kubos-wayland-XXXXXX")
    at_exit "rm -rf '$root'"
    trap cleanup EXIT
    for v in $(compgen -e); do
        case $v in
        KUBOS_* | XDG_* | QT_* | DBUS_SESSION_BUS_ADDRESS | DISPLAY | WAYLAND_DISPLAY) unset "$v" ;;
        esac
    done
    mkdir -p "$root/home" "$root/c" "$root/data/dbus-1/services" "$root/config"
    mkdir -m 700 "$root/run"
    cp "$build"/share/dbus-1/services/*.service "$root/data/dbus-1/services/"
    export XDG_RUNTIME_DIR="$root/run" HOME="$root/home" XDG_DATA_HOME="$root/data"
    export XDG_CONFIG_HOME="$root/config" KUBOS_DRIVE_C="$root/c" KUBOS_DIALOG_LOG="$root/boxes.log"

    socket="kubos-$$"
    # Pixman draws the outputs, so the screenshooter (--debug) has pictures to take.
    weston --backend=headless-backend.so --socket="$socket" --use-pixman --width=1024 \
        --height=768 --idle-time=0 --debug >"$root/weston.log" 2>&1 &
    weston_pid=$!
    pids+=("$weston_pid")
    wait_for test -S "$XDG_RUNTIME_DIR/$socket" || fail "weston did not start: $(cat "$root/weston.log")"

    export WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland
    # Qt 6.4's Wayland text input dereferences the seat's input device when the focus leaves
    # a text field, and a headless weston has no seat: the compose input method instead.
    export QT_IM_MODULE=compose
    export QT_PLUGIN_PATH="$build/tests/e2e/plugins" QT_QPA_GENERIC_PLUGINS=kubos_driver
    export JOURNEY_ROOT="$root" JOURNEY_DISK="$build/disk" JOURNEY_OUT="$PWD"
    status=0
    dbus-run-session -- "$0" --inside || status=$?
    kill -0 "$weston_pid" 2>/dev/null || { echo "weston ended during the run"; cat "$root/weston.log"; exit 1; }
    exit $status
fi

root=$JOURNEY_ROOT
disk=$JOURNEY_DISK
installed="$KUBOS_DRIVE_C/kubos"
touch "$KUBOS_DIALOG_LOG"

on_failure() {
    echo "FAILED: $1"
    for f in "$root"/*.out "$KUBOS_DIALOG_LOG"; do
        [ -s "$f" ] && { echo "--- $(basename "$f"):"; sed 's/^/  /' "$f"; }
    done
}

# run NAME FOLDER PROGRAM: runs PROGRAM in FOLDER under the driver; it must end by itself.
run() {
    local status=0
    (cd "$2" && exec timeout 60 "./$3") >"$root/$1.out" 2>&1 || status=$?
    [ "$status" -eq 0 ] || fail "$1 ended with status $status"
    grep -q "driver: $1: " "$root/$1.out" || fail "the driver did not run in $1"
    echo "$1: $(grep -c "^driver: $1: " "$root/$1.out") steps on Wayland"
}

run setup "$disk" Setup.exe
for f in Setup.exe Kubos~su.hlp Mhdc200.vbx Readme.txt Gauge.vbx Mhrun300.dll Bivbx11.dll Kubos.exe; do
    cmp -s "$disk/$f" "$installed/$f" || fail "$f was not installed from the disk"
done
[ -f "$XDG_CONFIG_HOME/menus/applications-merged/kubos-progman-kubos.menu" ] ||
    fail "no program group"

run trainer "$installed" Kubos.exe
[ -e "$installed/kubos.cfg" ] && fail "No save left a learner file"

expected=$(printf '%s\n' \
    'Confirm	Abort KUBOS setup?	7' \
    'Information	Files will be copied into specified directory\r\n and a WINDOWS 3.1 group created.	1' \
    'Confirm	The specified directory does not exist.\r\nDo you want to create it ?	6' \
    'Information	Installation successful	1' \
    'Confirm	Do you want to make a new estimate?	7' \
    'Warning	All work will be lost	1')
[ "$(cat "$KUBOS_DIALOG_LOG")" = "$expected" ] || fail "the boxes were not as expected"
echo "both programs ran their steps on Wayland"
