# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What every test script shares: failing with a message, waiting for a state, cleaning up,
# and an X server of its own. Source it, then `trap cleanup EXIT`.
#
# Waits are generous: they only run out when something is wrong, and a loaded machine may
# take many times longer than an idle one to show a window. KUBOS_WAIT (seconds) changes the
# default limit.

pids=()
cleanups=()

# fail TEXT: prints TEXT and ends the script with status 1; a script that defines
# on_failure (what it saw, a screenshot) has it run first, with its output on stderr.
fail() {
    if declare -F on_failure >/dev/null; then
        on_failure "$*" >&2 || true
    else
        echo "FAIL: $*" >&2
    fi
    exit 1
}

# wait_for [-t SECONDS] COMMAND...: runs COMMAND until it succeeds; fails (status 1) when it
# has not within SECONDS (KUBOS_WAIT, or 60).
wait_for() {
    local limit=${KUBOS_WAIT:-60}
    if [ "${1:-}" = -t ]; then
        limit=$2
        shift 2
    fi
    local end=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
}

# wait_gone PID [SECONDS]: until process PID has ended.
wait_gone() {
    local pid=$1
    wait_for -t "${2:-${KUBOS_WAIT:-60}}" eval "! kill -0 $pid 2>/dev/null"
}

# at_exit COMMAND: run by cleanup, last registered first.
at_exit() { cleanups=("$*" "${cleanups[@]}"); }

# Ends every process in pids, then runs what at_exit registered.
cleanup() {
    local pid command
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for command in "${cleanups[@]}"; do eval "$command" || true; done
}

# Every test that needs an X server starts one here: Xvfb picks a display no other server
# holds (-displayfd, so two tests starting at once never race for a number) and keeps it
# when its last client leaves (-noreset: a reset between two programs leaves the second
# without a display for a moment). DISPLAY is exported; cleanup ends the server.
start_xvfb() {
    local log=$1 displayfile pid
    displayfile=$(mktemp "${TMPDIR:-/tmp}/kubos-display-XXXXXX")
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$displayfile" \
        >"$log" 2>&1 &
    pid=$!
    at_exit "kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -f '$displayfile'"
    wait_for test -s "$displayfile" || {
        echo "Xvfb did not start:" >&2
        cat "$log" >&2
        return 1
    }
    export DISPLAY=":$(cat "$displayfile")"
}
