# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the window benchmarks: a private X server and session bus, pinning, medians.
# Source it from a script, then call bench_session "$0" "$@" first.

# Reruns the calling script under its own Xvfb and session bus, unless it already has them.
bench_session() {
    if [ -z "${BENCH_X:-}" ]; then
        BENCH_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$@"
    fi
    # A desktop session has a session bus; without one, the first accessible name makes Qt's
    # accessibility bridge try to autolaunch a bus, which no user's start-up pays.
    local runtime=""
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        runtime=$(mktemp -d)
        export XDG_RUNTIME_DIR=$runtime
    fi
    if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
        # Not exec: the runtime folder made here goes when the benchmark ends.
        local status=0
        dbus-run-session -- bash "$@" || status=$?
        [ -z "$runtime" ] || rm -rf "$runtime"
        exit "$status"
    fi
}

# The cores every measured program runs on: BENCH_CPUS, or else the last two.
bench_cpus() {
    local n
    n=$(nproc)
    echo "${BENCH_CPUS:-$((n > 2 ? n - 2 : 0)),$((n - 1))}"
}

# Runs bench_quiet_window with its steps ($1...) and the program after "--", pinned; gives
# up the whole benchmark when it does.
quiet() {
    local steps=() out
    while [ "$1" != "--" ]; do steps+=("$1"); shift; done
    shift
    if ! out=$("$BENCH_BIN/bench_quiet_window" "${steps[@]}" -- taskset -c "$(bench_cpus)" "$@"); then
        echo "benchmark stopped: $1 did not reach a quiet window" >&2
        exit 1
    fi
    echo "$out"
}

# Runs each of the caller's contenders (functions given an output folder) once into
# $2/warm, then $1 rounds into $2/runs, each round in an order rotated by one, so that no
# program always follows the same one (what ran before leaves caches warm or cold).
run_rounds() {
    mkdir -p "$2/warm" "$2/runs"
    local c i j n=${#contenders[@]}
    for c in "${contenders[@]}"; do "$c" "$2/warm"; done
    for ((i = 0; i < $1; i++)); do
        for ((j = 0; j < n; j++)); do
            "${contenders[$(((i + j) % n))]}" "$2/runs"
        done
    done
}

median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# Column $2 of file $1, median.
median_of() { cut -d' ' -f"$2" "$1" | median; }

ratio() { echo "$1 / $2" | bc -l; }
