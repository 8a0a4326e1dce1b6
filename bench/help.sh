#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# F1 in the trainer's main window, and Help > Instructions, to the help topic painted and
# quiet, against a bare window whose F1 shows the same topic's HTML in a QTextBrowser (the
# controls for F1, the step-by-step instructions for the menu), the yardstick the targets
# hold for; and, for comparison, against a bare window whose F1 opens a minimal Qt help
# window on the help file at that topic. Side by side in one run, pinned to the same cores,
# interleaved.
#   bash bench/help.sh [build-dir] [rounds] [busy]   (BENCH_CPUS=2,3 picks the cores)
# "busy" runs every program on one core that a shell loop at normal priority keeps busy,
# the first of the cores, as bench/startup.sh does.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
bench_session "$0" "$@"
build=${1:-build}
rounds=${2:-20}
mode=${3:-idle}
BENCH_BIN=$(cd "$build/bin" && pwd)
help_file=$BENCH_BIN/KUBOS~SU.HLP
# The help file's topics as compiled into it, figures worked out, and the page of an id.
topics=$(cd "$build/help/project" && pwd)
page_of() { sed -n "s/.* id=\"$1\" ref=\"\([^\"]*\)\".*/\1/p" "$topics/kubos.qhp"; }
controls_page=$topics/$(page_of kubos_controls)
instructions_page=$topics/$(page_of cs_introduction)

work=$(mktemp -d)
busy=""
trap 'rm -rf "$work"; [ -z "$busy" ] || kill "$busy"' EXIT
if [ "$mode" = busy ]; then
    BENCH_CPUS=$(bench_cpus | cut -d, -f1)
    export BENCH_CPUS
    taskset -c "$BENCH_CPUS" bash -c 'while :; do :; done' &
    busy=$!
elif [ "$mode" != idle ]; then
    echo "help.sh: the mode is idle or busy, not $mode" >&2
    exit 2
fi
export HOME=$work/home XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$HOME" "$work/plain"
cd "$work/plain"

# Each measure once: "start-ms help-ms peak-kB" appended to its file in folder $1. F1 in
# the fresh main window asks for the topic of its controls.
bare() {
    quiet --wait Bare --key F1 --wait "Bare Help" -- \
        "$BENCH_BIN/bench_bare_help" "$help_file" kubos_controls >>"$1/bare"
}
text() {
    quiet --wait Bare --key F1 --wait "Bare Help" -- \
        "$BENCH_BIN/bench_bare_text_help" "$controls_page" >>"$1/text"
}
text_instructions() {
    quiet --wait Bare --key F1 --wait "Bare Help" -- \
        "$BENCH_BIN/bench_bare_text_help" "$instructions_page" >>"$1/text_instructions"
}
bare_instructions() {
    quiet --wait Bare --key F1 --wait "Bare Help" -- \
        "$BENCH_BIN/bench_bare_help" "$help_file" cs_introduction >>"$1/bare_instructions"
}
f1() { quiet --wait Kubos --key F1 --wait "Kubos Help" -- "$BENCH_BIN/kubos" >>"$1/f1"; }
instructions() {
    quiet --wait Kubos --key alt+h --idle --key i --wait "Kubos Help" -- \
        "$BENCH_BIN/kubos" >>"$1/instructions"
}
contenders=(text text_instructions bare bare_instructions f1 instructions)

run_rounds "$rounds" "$work"

r=$work/runs
text=$(median_of "$r/text" 2)
text_instructions=$(median_of "$r/text_instructions" 2)
bare=$(median_of "$r/bare" 2)
bare_instructions=$(median_of "$r/bare_instructions" 2)
f1=$(median_of "$r/f1" 2)
instructions=$(median_of "$r/instructions" 2)
printf 'rounds: %d on cores %s%s (medians; from the key to the topic painted and quiet)\n' \
    "$rounds" "$(bench_cpus)" "$([ -z "$busy" ] || echo ', shared with a busy shell loop')"
printf 'F1                   text %6s ms   kubos %6s ms   ratio %.2f (target <= 1.3)\n' \
    "$text" "$f1" "$(ratio "$f1" "$text")"
printf 'Help > Instructions  text %6s ms   kubos %6s ms   ratio %.2f (target <= 1.3)\n' \
    "$text_instructions" "$instructions" "$(ratio "$instructions" "$text_instructions")"
printf 'F1                   qt help %6s ms   ratio %.2f\n' "$bare" "$(ratio "$f1" "$bare")"
printf 'Help > Instructions  qt help %6s ms   ratio %.2f\n' \
    "$bare_instructions" "$(ratio "$instructions" "$bare_instructions")"
