#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of the trainer to its main window painted and quiet, without and with a learner
# file (then the log-in dialog comes first), and peak memory, against a bare Qt Widgets
# window with one label: side by side in one run, pinned to the same cores, interleaved.
#   bash bench/startup.sh [build-dir] [rounds] [busy]   (BENCH_CPUS=2,3 picks the cores)
# "busy" runs every program on one core that a shell loop at normal priority keeps busy,
# as on a laptop that compiles or plays a video: the first of the cores.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
bench_session "$0" "$@"
build=${1:-build}
rounds=${2:-20}
mode=${3:-idle}
BENCH_BIN=$(cd "$build/bin" && pwd)

work=$(mktemp -d)
busy=""
trap 'rm -rf "$work"; [ -z "$busy" ] || kill "$busy"' EXIT
if [ "$mode" = busy ]; then
    BENCH_CPUS=$(bench_cpus | cut -d, -f1)
    export BENCH_CPUS
    taskset -c "$BENCH_CPUS" bash -c 'while :; do :; done' &
    busy=$!
elif [ "$mode" != idle ]; then
    echo "startup.sh: the mode is idle or busy, not $mode" >&2
    exit 2
fi
# A throwaway home, the same for every program, warmed up by the first round.
export HOME=$work/home XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$HOME" "$work/plain" "$work/learner"
"$BENCH_BIN/bench_learner_file" "$work/learner/kubos.cfg"

# Each program once: "ms peak-kB" appended to its file in folder $1.
bare() { (cd "$work/plain" && quiet --wait Bare -- "$BENCH_BIN/bench_bare_window") >>"$1/bare"; }
kubos() { (cd "$work/plain" && quiet --wait Kubos -- "$BENCH_BIN/kubos") >>"$1/kubos"; }
log_in() { (cd "$work/learner" && quiet --wait "Log In" -- "$BENCH_BIN/kubos") >>"$1/login"; }
contenders=(bare kubos log_in)

run_rounds "$rounds" "$work"

r=$work/runs
bare=$(median_of "$r/bare" 1)
kubos=$(median_of "$r/kubos" 1)
login=$(median_of "$r/login" 1)
printf 'rounds: %d on cores %s%s (medians; painted and quiet)\n' "$rounds" "$(bench_cpus)" \
    "$([ -z "$busy" ] || echo ', shared with a busy shell loop')"
if [ -n "$busy" ]; then targets=(1.3 1.3); else targets=(1.2 1.25); fi
printf 'start-up            bare %6s ms   kubos %6s ms   ratio %.2f (target <= %s)\n' \
    "$bare" "$kubos" "$(ratio "$kubos" "$bare")" "${targets[0]}"
printf 'start-up to log-in  bare %6s ms   kubos %6s ms   ratio %.2f (target <= %s)\n' \
    "$bare" "$login" "$(ratio "$login" "$bare")" "${targets[1]}"
bare_kb=$(median_of "$r/bare" 2)
kubos_kb=$(median_of "$r/kubos" 2)
printf 'peak RSS            bare %6s kB   kubos %6s kB   ratio %.2f (target <= 1.3)\n' \
    "$bare_kb" "$kubos_kb" "$(ratio "$kubos_kb" "$bare_kb")"
