#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# window_manager.sh DISK: both programs under a real window manager (openbox, on the X server
# on_xvfb.sh gives), which is where window flags are honoured or not.
# Setup: a dialog with the title bar "KUBOS SETUP" that moves the window, asking the window
# manager for no close, minimise or maximise box (openbox draws them anyway, whatever the
# hints ask); a close request (Alt+F4) asks "Abort KUBOS setup?" and only Yes ends setup.
# Trainer: a title bar "Kubos", and the window can be neither maximised nor resized.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

disk=$(cd "$1" && pwd)
root=$(mktemp -d "${TMPDIR:-/tmp}/kubos-wm-XXXXXX")
at_exit "rm -rf '$root'"
trap cleanup EXIT
on_failure() {
    echo "FAIL: $1"
    import -window root "$root/failure.png" 2>/dev/null && cp "$root/failure.png" "$PWD/window-manager-failure.png"
}
window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1; }
has_window() { [ -n "$(window "$1")" ]; }
managed() { wait_for sh -c "xprop -id $1 _NET_FRAME_EXTENTS | grep -q ="; }
geometry() { xwininfo -id "$1" | grep -E "Absolute|Width|Height"; }

mkdir -p "$root/home" "$root/c"
HOME="$root/home" openbox >"$root/openbox.log" 2>&1 &
pids+=($!)
wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start"

export HOME="$root/home" KUBOS_DRIVE_C="$root/c" KUBOS_DIALOG_LOG="$root/boxes.log"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$root/run"
mkdir -m 700 "$root/run"

# --- setup
(cd "$disk" && exec ./Setup.exe) >"$root/setup.out" 2>&1 &
setup=$!
pids+=($setup)
wait_for has_window "KUBOS SETUP" || fail "the setup window did not appear"
form=$(window "KUBOS SETUP")
managed "$form" || fail "openbox did not manage the setup window"

title=$(xprop -id "$form" _NET_FRAME_EXTENTS | sed 's/.*= //' | cut -d, -f3)
[ "$title" -gt 0 ] || fail "setup has no title bar"
# Motif hints: functions given (flag 1), and of them only resize (2) and move (4): no close
# (32), minimise (8) or maximise (16). Desktops that honour them draw no such boxes.
motif=$(xprop -id "$form" _MOTIF_WM_HINTS)
[ "$motif" = "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x1, 0x6, 0x0, 0x0, 0x0" ] ||
    fail "setup asks the window manager for other functions: $motif"
actions=$(xprop -id "$form" _NET_WM_ALLOWED_ACTIONS)
for action in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
    case "$actions" in *_NET_WM_ACTION_$action*) fail "setup may be $action: $actions" ;; esac
done
# The title bar moves the window.
left() { xwininfo -id "$form" | awk '/Absolute upper-left X/ { print $4 }'; }
upper() { xwininfo -id "$form" | awk '/Absolute upper-left Y/ { print $4 }'; }
x=$(left)
y=$(upper)
xdotool mousemove --sync $((x + 150)) $((y - title / 2))
xdotool mousedown 1
for i in $(seq 20); do xdotool mousemove --sync $((x + 150 - 5 * i)) $((y - title / 2 - 4 * i)); done
xdotool mouseup 1
wait_for sh -c "[ \"\$(xwininfo -id $form | awk '/Absolute upper-left X/ { print \$4 }')\" = $((x - 100)) ]" ||
    fail "dragging the title bar did not move setup: from $x,$y to $(left),$(upper)"
[ "$(upper)" = $((y - 80)) ] || fail "setup moved to $(left),$(upper) instead of $((x - 100)),$((y - 80))"

# Alt+F4 asks as Abort does; No keeps setup, Yes ends it.
close_request() {
    xdotool windowactivate --sync "$form" >/dev/null 2>&1 || true
    xdotool key alt+F4
    wait_for has_window Confirm || fail "a close request asked nothing"
    xdotool windowactivate --sync "$(window Confirm)" >/dev/null 2>&1 || true
    xdotool key "$1"
    wait_for sh -c "! xdotool search --onlyvisible --name '^Confirm\$'" || fail "the question stayed"
}
close_request n
kill -0 "$setup" 2>/dev/null || fail "setup ended though the user answered No"
has_window "KUBOS SETUP" || fail "the setup window closed though the user answered No"
close_request y
wait_gone "$setup" || fail "setup kept running after Yes"
wait "$setup" || fail "setup ended with status $?"

expected=$'Confirm\tAbort KUBOS setup?\t7\nConfirm\tAbort KUBOS setup?\t6'
[ "$(cat "$root/boxes.log")" = "$expected" ] || fail "boxes were: $(cat "$root/boxes.log")"

# --- trainer, from a copy of the disk (no learner file: straight to its main window)
mkdir "$root/c/kubos"
cp "$disk"/* "$root/c/kubos/"
(cd "$root/c/kubos" && exec ./Kubos.exe) >"$root/kubos.out" 2>&1 &
pids+=($!)
wait_for has_window Kubos || fail "the trainer's window did not appear"
main=$(window Kubos)
managed "$main" || fail "openbox did not manage the trainer's window"
top=$(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //' | cut -d, -f3)
[ "$top" -gt 0 ] || fail "the trainer's window has no title bar"
actions=$(xprop -id "$main" _NET_WM_ALLOWED_ACTIONS)
case "$actions" in *_NET_WM_ACTION_MINIMIZE*) ;; *) fail "the trainer cannot be minimised: $actions" ;; esac
for action in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
    case "$actions" in *_NET_WM_ACTION_$action*) fail "the trainer may be $action: $actions" ;; esac
done
# Openbox maximises on a double click in the title bar: the window must keep its size.
before=$(geometry "$main")
x=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ { print $4 }')
y=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ { print $4 }')
xdotool mousemove $((x + 100)) $((y - top / 2)) click --repeat 2 --delay 80 1
# Openbox handles its requests in order: once a move asked for after the clicks shows, the
# clicks have been handled.
xdotool windowmove "$main" $((x + 8)) "$y"
moved() { xwininfo -id "$main" | grep -q "Absolute upper-left X: *$((x + 8))\$"; }
wait_for moved || fail "the trainer's window did not move: $(geometry "$main")"
size() { geometry "$1" | grep -E "Width|Height"; }
[ "$(size "$main")" = "$(echo "$before" | grep -E "Width|Height")" ] ||
    fail "the trainer's window changed: $(geometry "$main")"
echo "under openbox: setup has a title bar that moves it and asks before a close; the trainer is fixed"
