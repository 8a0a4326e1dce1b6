#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# journey.sh [OPTIONS] BUILD_DIR: a learner's whole journey with the real programs.
# Installs from the installation disk with the program group, plays exercise 1 until it is
# completed, saves as a new learner, logs in again, and un-installs, checking on the way what
# a user would see: window titles, the texts of message boxes, the files left behind, and
# every icon of the group started as a desktop launcher starts it (GLib's own reading of the
# entry: Exec split and Path as the working folder).
#
# Options:
#   --default-drives   no drive settings: drive C: is the (throwaway) home folder, menus go
#                      where a desktop keeps them, and progman is installed into ~/.local as
#                      the README says, so the session bus finds it there
#   --from build       setup runs in BUILD_DIR/disk (the default)
#   --from prefix      the disk as `cmake --install --prefix ~/.local` places it, started
#                      through the "Kubos Setup" desktop entry
#   --from home-copy   a copy of the disk in a build tree under the home folder, started as
#                      `cd .../disk && ./Setup.exe`
#   --dir TEXT         the directory typed into setup (default: setup's own c:\kubos)
#   --short            the trainer is started and left, not played
#   --reinstall        setup installs a second time over the first installation
#
# Runs on its own Xvfb, in a throwaway home, on a private session bus. Message boxes are read
# through the platform's box log and answered with real key presses. On failure it prints
# what it saw and leaves journey-failure.png in the current folder; with JOURNEY_SHOTS=1 it
# leaves a screenshot of every step there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

if [ "${1:-}" != --inside ]; then
    drives=temp from=build dir='c:\kubos' short=0 reinstall=0
    while [ $# -gt 1 ]; do
        case $1 in
        --default-drives) drives=default ;;
        --from) from=$2 && shift ;;
        --dir) dir=$2 && shift ;;
        --short) short=1 ;;
        --reinstall) reinstall=1 ;;
        *) echo "journey.sh: unknown option $1" >&2 && exit 2 ;;
        esac
        shift
    done
    build=$(cd "$1" && pwd)
    root=$(mktemp -d "${TMPDIR:-/tmp}/kubos-journey-XXXXXX")
    at_exit "rm -rf '$root'"
    trap cleanup EXIT
    mkdir -p "$root/home" "$root/bin"
    mkdir -m 700 "$root/run"
    start_xvfb "$root/xvfb.log"

    for v in $(compgen -e); do
        case $v in KUBOS_* | XDG_* | DBUS_SESSION_BUS_ADDRESS | WAYLAND_DISPLAY) unset "$v" ;; esac
    done
    export QT_QPA_PLATFORM=xcb
    export HOME="$root/home" XDG_RUNTIME_DIR="$root/run" KUBOS_DIALOG_LOG="$root/boxes.log"
    if [ "$drives" = temp ]; then
        mkdir -p "$root/data/dbus-1/services" "$root/config" "$root/c"
        cp "$build"/share/dbus-1/services/*.service "$root/data/dbus-1/services/"
        export XDG_DATA_HOME="$root/data" XDG_CONFIG_HOME="$root/config" XDG_DATA_DIRS=/usr/share
        export KUBOS_DRIVE_C="$root/c"
    else
        # The bus daemon takes the home from the user database, not from HOME; with the
        # throwaway home its default service folder is named for it, at the same place.
        export XDG_DATA_HOME="$HOME/.local/share"
        cmake --install "$build" --prefix "$HOME/.local" >"$root/install.txt" 2>&1 ||
            { cat "$root/install.txt"; echo "cmake --install failed"; exit 1; }
    fi
    case $from in
    build) disk="$build/disk" ;;
    prefix) disk="$HOME/.local/lib/kubos/disk" ;;
    home-copy)
        disk="$HOME/src/kubos/build/disk"
        mkdir -p "$(dirname "$disk")"
        cp -a "$build/disk" "$disk"
        ;;
    *) echo "journey.sh: --from build, prefix or home-copy" >&2 && exit 2 ;;
    esac
    # A harmless stand-in for the opener of documents: it notes where and with what it ran.
    cat >"$root/bin/xdg-open" <<EOF
#!/bin/sh
{ pwd; printf '%s\n' "\$@"; } >"$root/xdg-open.log"
EOF
    chmod +x "$root/bin/xdg-open"
    export PATH="$root/bin:$PATH"
    # What the home holds before setup runs; afterwards it must hold the same.
    (cd "$HOME" && find . ! -path ./.cache ! -path './.cache/*' | sort) >"$root/home-before"
    (cd "$disk" && find . -type f -exec sha256sum {} + | sort) >"$root/disk-before"

    export JOURNEY_ROOT="$root" JOURNEY_DISK="$disk" JOURNEY_FROM=$from JOURNEY_DIR=$dir
    export JOURNEY_SHORT=$short JOURNEY_REINSTALL=$reinstall JOURNEY_OUT="$PWD" JOURNEY_HERE="$here"
    # The bus gets the same environment, so the progman it starts sees the same drives.
    dbus-run-session -- "$0" --inside
    exit $?
fi

root=$JOURNEY_ROOT
disk=$JOURNEY_DISK
boxes=$KUBOS_DIALOG_LOG
drive_c=${KUBOS_DRIVE_C:-$HOME}
# c:\my kubos is "$drive_c/my kubos"; setup names it C:\my kubos when it runs there.
dos_dir=$JOURNEY_DIR
rest=${dos_dir#?:\\}
installed="$drive_c/${rest//\\//}"
shown_dir="C:\\$rest"
touch "$boxes"
step=start
# Launchers started in subshells note their pids in $root/pids.
at_exit 'for p in $(cat "$root/pids" 2>/dev/null); do kill "$p" 2>/dev/null; done'
trap cleanup EXIT

say() { echo "[$(date +%T)] $*"; }

# What fail shows (on stderr: callers read ids and pids from the standard output).
on_failure() {
    {
        echo "FAILED at step '$step': $1"
        echo "--- windows on the display:"
        for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
            echo "  $w '$(xdotool getwindowname "$w" 2>/dev/null)' $(xdotool getwindowgeometry "$w" 2>/dev/null | tr -s '\n ' ' ')"
        done
        echo "--- message boxes so far:"
        sed 's/^/  /' "$boxes"
        echo "--- files on drive C: ($drive_c), without ~/.local and ~/.cache"
        (cd "$drive_c" && find . -path ./.local -prune -o -path ./.cache -prune -o -print | sed 's/^/  /')
        for f in "$root"/*.out "$root"/*.log; do
            [ -s "$f" ] && { echo "--- $(basename "$f"):"; sed 's/^/  /' "$f"; }
        done
        import -window root "$JOURNEY_OUT/journey-failure.png" 2>/dev/null &&
            echo "screenshot: $JOURNEY_OUT/journey-failure.png"
    } >&2
}

# With JOURNEY_SHOTS=1 every step leaves a screenshot journey-<n>-<name>.png beside the test.
shots=0
shot() {
    [ "${JOURNEY_SHOTS:-0}" = 1 ] || return 0
    shots=$((shots + 1))
    import -window root "$JOURNEY_OUT/journey-$shots-$1.png" 2>/dev/null || true
}

# Prints the id of a visible window whose whole title is $1, once there is one.
wait_window() {
    wait_for xdotool search --onlyvisible --name "^$1\$" || fail "no window titled '$1'"
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1
}

wait_no_window() {
    wait_for eval "! xdotool search --onlyvisible --name '^$1\$'" || fail "window '$1' stays open"
}

# Focuses the window titled $1 and presses the keys that follow.
keys_to() {
    local id
    id=$(wait_window "$1")
    shift
    xdotool windowfocus --sync "$id"
    xdotool key --delay 60 "$@"
}

type_to() {
    local id
    id=$(wait_window "$1")
    xdotool windowfocus --sync "$id"
    xdotool type --delay 80 "$2"
}

# Clicks at x, y inside the window titled $1.
click_in() {
    local id
    id=$(wait_window "$1")
    xdotool mousemove --window "$id" "$2" "$3" click 1
}

# answer CAPTION KEY TEXT RESULT: the box titled CAPTION is answered with KEY; it must have
# shown TEXT (as the box log escapes it) and closed with RESULT.
answer() {
    local caption=$1 key=$2 text=$3 result=$4 before line
    before=$(wc -l <"$boxes")
    wait_window "$caption" >/dev/null
    shot "box-$(wc -l <"$boxes")"
    keys_to "$caption" "$key"
    wait_for eval '[ "$(wc -l <"$boxes")" -gt "$before" ]' || true
    line=$(sed -n "$((before + 1))p" "$boxes")
    [ -n "$line" ] || fail "the '$caption' box did not close on $key"
    [ "$line" = "$caption	$text	$result" ] ||
        fail "expected box '$caption	$text	$result', saw '$line'"
    say "box: $caption \"$text\" -> $result"
}

wait_exit() { wait_gone "$1" || fail "process $1 did not end"; }

# launch ENTRY NAME: starts a desktop entry as a launcher does and prints the launcher's pid,
# which lives as long as the program; the program's own pid goes to $root/NAME.pid.
launch() {
    local entry=$1 name=$2 launcher
    "$JOURNEY_HERE/launch_entry.py" "$entry" >"$root/$name.out" 2>&1 &
    launcher=$!
    echo "$launcher" >>"$root/pids"
    wait_for eval "grep -q '^pid ' '$root/$name.out' || ! kill -0 $launcher" || true
    grep -q '^pid ' "$root/$name.out" || fail "no launcher starts $entry"
    sed -n 's/^pid //p' "$root/$name.out" | head -1 >"$root/$name.pid"
    echo "$launcher"
}

# ran_in NAME FOLDER: the program launched as NAME runs in FOLDER.
ran_in() {
    local pid cwd
    pid=$(cat "$root/$1.pid")
    cwd=$(readlink "/proc/$pid/cwd") || fail "$1 ended at once"
    [ "$cwd" = "$(readlink -f "$2")" ] || fail "$1 runs in '$cwd', not in '$2'"
}

# same_file PATH FILE: PATH names FILE of the installed folder (which holds the disk's copy).
same_file() {
    [ -f "$1" ] || fail "'$1' is no file"
    cmp -s "$1" "$disk/$2" || fail "'$1' is not the disk's $2"
}

product_files=(Setup.exe Kubos~su.hlp Mhdc200.vbx Readme.txt Gauge.vbx Mhrun300.dll Bivbx11.dll
    Kubos.exe)
data_home=${XDG_DATA_HOME:-$HOME/.local/share}
config_home=${XDG_CONFIG_HOME:-$HOME/.config}
menu="$config_home/menus/applications-merged/kubos-progman-kubos.menu"
entries="$data_home/applications"

# ---------------------------------------------------------------- install from the disk
# install_from_disk NAME EXISTS: runs setup from the disk, "Windows 3.1 install" into the
# directory; EXISTS says whether the directory is already there (a re-install), which setup
# asks about: the answer No installs over the files there.
install_from_disk() {
    local name=$1 exists=$2 setup_pid
    say "setup from the installation disk $disk"
    case $JOURNEY_FROM in
    prefix) setup_pid=$(launch "$data_home/applications/org.kubos.Setup.desktop" "$name") ;;
    *)
        (cd "$disk" && exec ./Setup.exe >"$root/$name.out" 2>&1) &
        setup_pid=$!
        pids+=("$setup_pid")
        ;;
    esac
    wait_window "KUBOS SETUP" >/dev/null
    shot setup-from-disk
    # Un-install is offered only from a hard disk; from A: the first option has the focus.
    keys_to "KUBOS SETUP" space
    answer Information Return \
        'Files will be copied into specified directory\r\n and a WINDOWS 3.1 group created.' 1
    # Tab order: option, Directory, Group name, OK.
    if [ "$dos_dir" = 'c:\kubos' ]; then
        keys_to "KUBOS SETUP" Tab Tab Tab space
    else
        keys_to "KUBOS SETUP" Tab ctrl+a
        xdotool type --delay 40 "$dos_dir"
        shot setup-directory
        xdotool key --delay 60 Tab Tab space
    fi
    if [ "$exists" = yes ]; then
        answer Confirm n \
            'The specified directory already exists.\r\nDo you want to modify the directory name?' 7
    else
        answer Confirm y 'The specified directory does not exist.\r\nDo you want to create it ?' 6
    fi
    answer Information Return 'Installation successful' 1
    wait_exit "$setup_pid"
}

# The installed folder holds the disk's eight files and nothing else; the group its four
# entries, in order, each valid, and no more.
check_installation() {
    local n entry names=()
    step="installed files"
    for f in "${product_files[@]}"; do
        [ -f "$installed/$f" ] || fail "$f missing in $dos_dir"
        cmp -s "$disk/$f" "$installed/$f" || fail "$f in $dos_dir differs from the disk"
    done
    [ "$(ls "$installed" | wc -l)" -eq 8 ] || fail "$dos_dir holds more than the eight files"

    step="program group"
    [ -f "$menu" ] || fail "no menu file for the Kubos group"
    grep -q '<Name>Kubos</Name>' "$menu" || fail "the menu is not the Kubos submenu"
    for n in 1 2 3 4; do
        entry="$entries/kubos-progman-kubos-$n.desktop"
        grep -q "<Filename>kubos-progman-kubos-$n.desktop</Filename>" "$menu" ||
            fail "the submenu does not list entry $n"
        [ -f "$entry" ] || fail "entry $n missing"
        desktop-file-validate "$entry" || fail "entry $n is not a valid desktop entry"
        names+=("$(sed -n 's/^Name=//p' "$entry")")
    done
    [ "${names[*]}" = "Kubos Kubos Help Read me Un-Install" ] ||
        fail "group entries are '${names[*]}'"
    [ "$(find "$entries" -name 'kubos-progman-kubos-*.desktop' | wc -l)" -eq 4 ] ||
        fail "the group has more than four entries: $(ls "$entries" | tr "\n" " ")"
    say "group Kubos: ${names[*]}"
}

step="install"
install_from_disk setup-install no
check_installation
if [ "$JOURNEY_REINSTALL" = 1 ]; then
    # Installed again over the first: the same eight files, the same four icons.
    step="re-install"
    install_from_disk setup-reinstall yes
    check_installation
    say "re-installed over the first installation"
fi
trainer_entry="$entries/kubos-progman-kubos-1.desktop"
help_entry="$entries/kubos-progman-kubos-2.desktop"
readme_entry="$entries/kubos-progman-kubos-3.desktop"
uninstall_entry="$entries/kubos-progman-kubos-4.desktop"
say "trainer entry: $(grep -E '^(Exec|Path)=' "$trainer_entry" | tr '\n' ' ')"

step="read me icon"
launcher=$(launch "$readme_entry" readme)
wait_exit "$launcher"
[ -s "$root/xdg-open.log" ] || fail "the Read me icon did not open a document"
mapfile -t opened <"$root/xdg-open.log"
[ "${opened[0]}" = "$(readlink -f "$installed")" ] ||
    fail "the Read me icon opens in '${opened[0]}', not in $dos_dir"
[ "${#opened[@]}" -eq 2 ] || fail "the Read me icon opens '${opened[*]:1}'"
same_file "${opened[1]}" Readme.txt
say "Read me opens ${opened[1]}"

step="help icon"
launcher=$(launch "$help_entry" help)
ran_in help "$installed"
mapfile -d '' -t argv <"/proc/$(cat "$root/help.pid")/cmdline"
[ "${#argv[@]}" -eq 2 ] || fail "the Kubos Help icon runs '${argv[*]}'"
same_file "${argv[1]}" Kubos~su.hlp
wait_window "Kubos Help.*" >/dev/null
shot help-from-group
kill "$launcher"
wait_exit "$launcher"
grep -q '^Error' "$boxes" && fail "the help viewer showed an error"
say "Kubos Help opens ${argv[1]}"

# The trainer's main window sits where it places itself (47, 105); its menu bar is above the
# 509 x 393 client area, so client positions are offset by the bar's height.
main_window() { wait_window Kubos; }
bar_height() {
    local h
    h=$(xdotool getwindowgeometry "$(main_window)" | sed -n 's/.*Geometry: [0-9]*x//p')
    echo $((h - 393))
}
click_client() { click_in Kubos "$1" $(($2 + $(bar_height))); }
focus_main() {
    local id
    id=$(main_window)
    xdotool windowraise "$id" windowfocus --sync "$id"
}
# The exercise tabs, as raw pixels of the tab bar at the foot of the right-hand column.
tabs_picture() {
    import -window root -crop "228x18+$((47 + 278))+$((105 + $(bar_height) + 372))" "rgb:$1"
}
# Two pictures of the tabs a moment apart agree (drawing has ended), and with same or other
# REF, the picture is the same as REF or another.
tabs_settled() {
    tabs_picture "$1.before"
    sleep 0.2
    tabs_picture "$1"
    cmp -s "$1.before" "$1" || return 1
    case ${2:-} in
    same) cmp -s "$1" "$3" ;;
    other) ! cmp -s "$1" "$3" ;;
    esac
}
# grab_tabs FILE [same|other REF]: the tabs' picture into FILE once the main window is in
# front and drawn (as tabs_settled says); fails when they do not come to that.
grab_tabs() {
    focus_main
    wait_for tabs_settled "$@"
}
# wait_trials N: until the main window's Trials field has changed N times, once a trial.
wait_trials() {
    local changes=-1 last="" now bar
    focus_main
    bar=$(bar_height)
    local end=$((SECONDS + 4 * ${KUBOS_WAIT:-60}))
    while [ "$SECONDS" -lt "$end" ]; do
        now=$(import -window root -crop "40x17+$((47 + 282))+$((105 + bar + 293))" rgb:- | sha1sum)
        [ "$now" != "$last" ] && changes=$((changes + 1)) && last=$now
        [ "$changes" -ge "$1" ] && return 0
        sleep 0.05
    done
    fail "the Trials field changed $changes times, not $1"
}
# cfg_field OFFSET COUNT TYPE: bytes of kubos.cfg read as od type TYPE.
cfg_field() { od -An -v -t "$3" -j "$1" -N "$2" "$installed/kubos.cfg" | tr -s ' \n' ' ' | sed 's/^ //;s/ $//'; }
check_learner_file() {
    local name
    [ -f "$installed/kubos.cfg" ] || fail "no kubos.cfg in $dos_dir"
    [ "$(stat -c %s "$installed/kubos.cfg")" -eq 47 ] || fail "kubos.cfg is not 47 bytes"
    name=$(dd if="$installed/kubos.cfg" bs=1 skip=1 count="$(cfg_field 0 1 u1)" 2>/dev/null)
    [ "$name" = "Ann Lee" ] || fail "kubos.cfg names '$name'"
    [ "$(cfg_field 33 2 u2)" = 1234 ] || fail "kubos.cfg holds PIN $(cfg_field 33 2 u2)"
    [ "$(cfg_field 35 2 d2)" = 1 ] || fail "kubos.cfg holds level $(cfg_field 35 2 d2)"
    # Day 1 is 1 January of year 1; 1 January 1970 is day 719163.
    local today=$(($(date -u -d "$(date +%F)" +%s) / 86400 + 719163)) saved
    saved=$(cfg_field 39 8 f8)
    [ "${saved%%.*}" = "$today" ] || fail "kubos.cfg is dated day $saved, today is $today"
    say "kubos.cfg: 47 bytes, Ann Lee, PIN 1234, level 1, day $today"
}

# ---------------------------------------------------------------- first run: exercise 1
step="first run"
trainer=$(launch "$trainer_entry" trainer-1)
ran_in trainer-1 "$installed"
main_window >/dev/null
# No learner file, so no log-in: a dialog here would be modal, and the first step below,
# which needs the main window, would fail.
if [ "$JOURNEY_SHORT" = 1 ]; then
    shot trainer-from-group
    keys_to Kubos alt+e n
    answer Warning Return 'All work will be lost' 1
    wait_exit "$trainer"
    [ -e "$installed/kubos.cfg" ] && fail "No save left a learner file"
    say "trainer started from its icon and left with No save"
else
    grab_tabs "$root/tabs-start.rgb" || fail "the tabs are not drawn"
    # "&Exercise" shares its mnemonic with "&Exit", which Alt+E opens; it is clicked instead.
    click_in Kubos 70 9
    wait_window "Kubos Help - Exercise 1: one die" >/dev/null
    say "Exercise opened its help topic"
    shot exercise-help
    grab_tabs "$root/tabs-offered.rgb" other "$root/tabs-start.rgb" ||
        fail "Exercise did not offer tab 1"
    # Best has the focus: one step up each for Best and Safe.
    keys_to Kubos Up Tab Up
    # Eight steps faster reach the fastest speed; a ninth changes nothing.
    for _ in $(seq 9); do click_client 74 303; done
    keys_to Kubos Return
    say "exercise 1 running"
    # Twelve trials complete the exercise: wait for thirteen before stopping.
    wait_trials 13
    shot exercise-1-run
    keys_to Kubos Escape
    answer Confirm n 'Do you want to make a new estimate?' 7

    step="save as a new learner"
    keys_to Kubos alt+e
    xdotool key Return
    type_to "New User" "ann lee"
    xdotool key Tab
    xdotool type --delay 80 1234
    xdotool key Tab
    xdotool type --delay 80 1234
    shot new-user
    xdotool key Return
    wait_exit "$trainer"
    check_learner_file

    # ------------------------------------------------------------ second run: log in
    step="log in"
    trainer=$(launch "$trainer_entry" trainer-2)
    type_to "Log In" 1234
    shot log-in
    # Enter does not close the log-in dialog; OK follows the PIN in the Tab order.
    xdotool key Tab space
    wait_no_window "Log In"
    grab_tabs "$root/tabs-login.rgb" same "$root/tabs-offered.rgb" ||
        fail "after log-in the tabs are not 0 and 1 with exercise 1 selected"
    say "logged in: tabs 0 and 1"
    shot logged-in
    # Leave with Save again: name and the repeated PIN are filled in, the PIN is asked.
    keys_to Kubos alt+e
    xdotool key Return
    type_to "New User" 1234
    xdotool key Return
    wait_exit "$trainer"
    check_learner_file
fi

# ---------------------------------------------------------------- un-install
step="un-install"
setup_pid=$(launch "$uninstall_entry" setup-uninstall)
ran_in setup-uninstall "$installed"
wait_window "KUBOS SETUP" >/dev/null
# From the hard disk "Un-install KUBOS" is offered; the arrow keys would click every option
# on the way, so it is clicked directly (option 3 of the group box on the lower panel).
shot setup-from-group
click_in "KUBOS SETUP" 78 245
answer Information Return 'Kubos files will be deleted from the specified directory.' 1
keys_to "KUBOS SETUP" Tab Tab Tab space
answer Confirm y 'Please confirm you want to un-install KUBOS' 6
answer Confirm y "8 out of 8 KUBOS files have been removed.\\r\\n\\r\\nRemove directory ${shown_dir//\\/\\\\}" 6
answer Confirm y 'Please confirm you want to delete the group Kubos' 6
answer Information Return 'Un-install completed' 1
wait_exit "$setup_pid"

step="nothing left"
[ -e "$installed" ] && fail "$dos_dir is still there"
[ -e "$menu" ] && fail "the Kubos submenu is still there"
# Menu files, and the folder of the items' icon files with them.
left=$(find "$data_home" "$config_home/menus" -name 'kubos-progman-*' 2>/dev/null || true)
[ -z "$left" ] || fail "menu files left: $left"
if [ -n "${KUBOS_DRIVE_C:-}" ]; then
    left=$(cd "$KUBOS_DRIVE_C" && find . -mindepth 1)
    [ -z "$left" ] || fail "drive C: still holds: $left"
fi
# What the help viewer kept of the help file went with it: only copies of help on help, which
# is built into the programs, may stay in its cache.
help_cache="$HOME/.cache/winhelp/help"
if [ -d "$help_cache" ]; then
    left=$(cd "$help_cache" && grep -l '^/' -- *.sources 2>/dev/null || true)
    [ -z "$left" ] || fail "the help viewer still keeps the removed help file: $left"
    [ "$(find "$help_cache" -maxdepth 1 -name '*.qch' | wc -l)" = \
        "$(find "$help_cache" -maxdepth 1 -name '*.sources' | wc -l)" ] ||
        fail "the help viewer keeps copies it cannot account for: $(ls -A "$help_cache")"
    [ -n "$(ls -A "$help_cache" | grep -vx '.made-by-kubos')" ] ||
        fail "the help viewer's cache folder is left empty"
fi
# The help viewer keeps help on help and fontconfig its own files in the cache; Program
# Manager's icon files went with the items, and the folders Kubos made went once empty.
# Nothing else may be added or lost.
(cd "$HOME" && find . ! -path ./.cache ! -path './.cache/*' | sort) >"$root/home-after"
diff "$root/home-before" "$root/home-after" >"$root/home.diff" ||
    fail "the home folder changed: $(cat "$root/home.diff")"
(cd "$disk" && find . -type f -exec sha256sum {} + | sort) >"$root/disk-after"
cmp -s "$root/disk-before" "$root/disk-after" ||
    fail "the installation disk changed: $(diff "$root/disk-before" "$root/disk-after")"
say "un-installed: nothing left, the disk untouched"
