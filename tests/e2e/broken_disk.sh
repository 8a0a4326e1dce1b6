#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# broken_disk.sh DISK: the trainer started from a copy of the installation disk whose control
# host or a control file is missing or cannot be loaded shows the error box naming the file
# and, once it is answered, ends with a failure code instead of dying before any window.
# Boxes are read through the platform's box log and answered with a real key press on a
# private X server. With BROKEN_DISK_SHOTS=1 each box is left as broken-disk-<case>.png in
# the current folder.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

disk=$(cd "$1" && pwd)
out=$PWD
work=$(mktemp -d "${TMPDIR:-/tmp}/kubos-broken-disk-XXXXXX")
at_exit "rm -rf '$work'"
trap cleanup EXIT
mkdir -p "$work/home"
mkdir -m 700 "$work/run"
for v in $(compgen -e); do
    case $v in KUBOS_* | XDG_* | DBUS_SESSION_BUS_ADDRESS | WAYLAND_DISPLAY) unset "$v" ;; esac
done
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb
start_xvfb "$work/xvfb.log"
failed=0

# The visible window titled $1, or process $2 has ended.
error_box_or_end() {
    [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ] || ! kill -0 "$2" 2>/dev/null
}

# check NAME FILE CHANGE BOX [LANGUAGE CAPTION]: a copy of the disk with FILE changed as
# CHANGE says (missing, empty, text, or the name of another disk file to put in its place)
# shows BOX, in LANGUAGE under the box caption CAPTION where they are given.
check() {
    local name=$1 file=$2 change=$3 box=$4 language=${5:-} caption=${6:-Error}
    local copy="$work/$name" log="$work/$name.log" pid id rc=0
    cp -a "$disk" "$copy"
    case $change in
    missing) rm "$copy/$file" ;;
    empty) : >"$copy/$file" ;;
    text) echo "not a library" >"$copy/$file" ;;
    *) cp "$disk/$change" "$copy/$file" ;;
    esac
    (cd "$copy" && LANGUAGE=$language KUBOS_DIALOG_LOG="$log" exec ./Kubos.exe) \
        >"$work/$name.out" 2>&1 &
    pid=$!
    wait_for error_box_or_end "$caption" "$pid" || true
    id=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | tail -1 || true)
    if [ -n "$id" ]; then
        [ "${BROKEN_DISK_SHOTS:-0}" = 1 ] && import -window root "$out/broken-disk-$name.png"
        xdotool windowfocus --sync "$id"
        xdotool key Return
    fi
    if ! wait_gone "$pid"; then
        kill "$pid"
        rc=timeout
    fi
    wait "$pid" || rc=$?
    local seen
    seen=$(cat "$log" 2>/dev/null || true)
    if [ "$seen" = "$caption	$box	1" ] && [ "$rc" = 1 ]; then
        echo "ok: $name: box \"$box\", exit code 1"
    else
        echo "FAILED: $name: expected the box \"$box\" and exit code 1;" \
            "boxes '${seen//	/ | }', exit code $rc, output:"
        sed 's/^/  /' "$work/$name.out"
        failed=1
    fi
}

check host-missing Bivbx11.dll missing "Could not load 'BIVBX11.DLL'"
check host-empty Bivbx11.dll empty "Could not load 'BIVBX11.DLL'"
check host-not-a-library Bivbx11.dll text "Could not load 'BIVBX11.DLL'"
check host-without-entry Bivbx11.dll Mhrun300.dll "Could not load 'BIVBX11.DLL'"
check gauge-missing Gauge.vbx missing "Could not load 'GAUGE.VBX'"
check dice-without-runtime Mhrun300.dll missing "Could not load 'MHDC200.VBX'"
# The box in the learner's language, the file's name as asked for.
check dice-without-runtime-de Mhrun300.dll missing "„MHDC200.VBX“ konnte nicht geladen werden" \
    de Fehler
exit "$failed"
