#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# F1 in the trainer's main window, and Help > Instructions, to the help topic painted and
# quiet, against a bare window whose F1 opens a minimal Qt help window on the same help file
# at the same topic (the controls for F1, the step-by-step instructions for the menu): side
# by side in one run, pinned to the same cores, interleaved.
#   bash bench/help.sh [build-dir] [rounds]      (BENCH_CPUS=2,3 picks the cores)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
bench_session "$0" "$@"
build=${1:-build}
rounds=${2:-20}
BENCH_BIN=$(cd "$build/bin" && pwd)
help_file=$BENCH_BIN/KUBOS~SU.HLP

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$HOME" "$work/plain"
cd "$work/plain"

# Each measure once: "start-ms help-ms peak-kB" appended to its file in folder $1. F1 in
# the fresh main window asks for the topic of its controls.
bare() {
    quiet --wait Bare --key F1 --wait "Bare Help" -- \
        "$BENCH_BIN/bench_bare_help" "$help_file" kubos_controls >>"$1/bare"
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
contenders=(bare bare_instructions f1 instructions)

run_rounds "$rounds" "$work"

r=$work/runs
bare=$(median_of "$r/bare" 2)
bare_instructions=$(median_of "$r/bare_instructions" 2)
f1=$(median_of "$r/f1" 2)
instructions=$(median_of "$r/instructions" 2)
printf 'rounds: %d on cores %s (medians; from the key to the topic painted and quiet)\n' \
    "$rounds" "$(bench_cpus)"
printf 'F1                   bare %6s ms   kubos %6s ms   ratio %.2f (target <= 1.3)\n' \
    "$bare" "$f1" "$(ratio "$f1" "$bare")"
printf 'Help > Instructions  bare %6s ms   kubos %6s ms   ratio %.2f (target <= 1.3)\n' \
    "$bare_instructions" "$instructions" "$(ratio "$instructions" "$bare_instructions")"
