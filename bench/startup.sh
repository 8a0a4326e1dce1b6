#!/usr/bin/env bash
# Start-up to the shown main window, and peak memory, of the trainer against a bare Qt
# Widgets window with one label, side by side in one run under Xvfb.
#   bash bench/startup.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-20}
bin=$(cd "$build/bin" && pwd)

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi
# A desktop session has a session bus; without one, the first accessible name makes Qt's
# accessibility bridge try to autolaunch a bus, which no user's start-up pays.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints "milliseconds-to-window peak-kB" for one start of $1 whose window is titled $2.
measure() {
    local program=$1 title=$2 start end pid hwm
    start=$(date +%s%N)
    (cd "$work" && exec "$program") >/dev/null 2>&1 &
    pid=$!
    # Poll finely: xdotool's own --sync waits half a second between looks.
    until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
        sleep 0.002
    done
    end=$(date +%s%N)
    sleep 0.3  # let the first paint settle before reading the peak
    hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(( (end - start) / 1000000 )) $hwm"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

: >"$work/bare" ; : >"$work/kubos"
for ((i = 0; i < runs; i++)); do
    measure "$bin/bench_bare_window" Bare >>"$work/bare"
    measure "$bin/kubos" Kubos >>"$work/kubos"
done

bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
kubos_ms=$(cut -d' ' -f1 "$work/kubos" | median)
bare_kb=$(cut -d' ' -f2 "$work/bare" | median)
kubos_kb=$(cut -d' ' -f2 "$work/kubos" | median)
printf 'runs: %d (medians)\n' "$runs"
printf 'start-up  bare %6s ms   kubos %6s ms   ratio %.2f (target <= 1.5)\n' \
    "$bare_ms" "$kubos_ms" "$(echo "$kubos_ms / $bare_ms" | bc -l)"
printf 'peak RSS  bare %6s kB   kubos %6s kB   ratio %.2f (target <= 1.3)\n' \
    "$bare_kb" "$kubos_kb" "$(echo "$kubos_kb / $bare_kb" | bc -l)"
