#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# bash bench/copy.sh [BUILD_DIR] [ROUNDS]
#
# Setup's copy of an installation disk whose Kubos.exe is large (KUBOS_EXE_MIB, 256 MiB by
# default) against `dd bs=65535 conv=fsync` file by file (setup's block size, with its
# durability: each file on the disk before the next) and against `cp`, from the disk folder
# into a fresh folder on the same file system (BENCH_TMP, else the build folder). Setup runs
# with its window on a private X server; its copy loop alone runs too, without a window.
# Everything, X server included, is pinned to the same cores; contenders take turns in a
# rotating order, each after a sync; medians and throughput ratios at the end.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
if [ -z "${BENCH_PINNED:-}" ]; then
    BENCH_PINNED=1 exec taskset -c "$(bench_cpus)" bash "$0" "$@"
fi
bench_session "$0" "$@"

build=$(cd "${1:-build}" && pwd)
rounds=${2:-15}
BENCH_BIN=$build/bin
mib=${KUBOS_EXE_MIB:-256}
work=$(mktemp -d "${BENCH_TMP:-$build}/bench-copy-XXXXXX")
trap 'rm -rf "$work"' EXIT

disk=$work/disk
cp -r "$build/disk" "$disk"
head -c "$((mib * 1024 * 1024))" /dev/urandom >"$disk/Kubos.exe"
names=(Setup.exe Kubos~su.hlp Mhdc200.vbx Readme.txt Gauge.vbx Mhrun300.dll Bivbx11.dll Kubos.exe)
echo "disk: $(du -sb "$disk" | cut -f1) bytes, Kubos.exe $mib MiB, in $work" \
    "($(df -T "$work" | awk 'NR == 2 {print $2}')); cores $(taskset -pc $$ | sed 's/.*: //')"

now() { date +%s%N; }
ms_since() { echo "($(now) - $1) / 1000000" | bc -l; }

# Each contender copies the disk into $1/kubos and prints its milliseconds.
# Setup that never ends its copy (a dialog it waits on, a loop) stops the benchmark.
c_setup() {
    timeout 120 "$BENCH_BIN/bench_copy_setup" "$disk" "$1" || {
        echo "benchmark stopped: setup did not end its copy" >&2
        exit 1
    }
}
c_loop() { "$BENCH_BIN/bench_copy_setup" --bare "$disk" "$1"; }
c_dd() {
    local start
    start=$(now)
    mkdir "$1/kubos"
    for name in "${names[@]}"; do
        dd if="$disk/$name" of="$1/kubos/$name" bs=65535 conv=fsync status=none
    done
    ms_since "$start"
}
c_cp() {
    local start
    start=$(now)
    mkdir "$1/kubos"
    cp "${names[@]/#/$disk/}" "$1/kubos/"
    ms_since "$start"
}
contenders=(setup loop dd cp)

run() {
    local target=$work/target
    rm -rf "$target"
    mkdir "$target"
    sync
    local ms
    ms=$("c_$1" "$target")
    cmp -s "$disk/Kubos.exe" "$target/kubos/Kubos.exe" || {
        echo "benchmark stopped: $1 did not copy Kubos.exe" >&2
        exit 1
    }
    echo "$ms" >>"$work/$1.$2"
}

# One warm-up round, then rounds in a rotating order.
for c in "${contenders[@]}"; do run "$c" warm; done
for ((i = 0; i < rounds; i++)); do
    for ((j = 0; j < ${#contenders[@]}; j++)); do
        run "${contenders[$(((i + j) % ${#contenders[@]}))]}" ms
    done
done
rm -rf "$work/target"

printf '\n%-6s %10s   %s\n' "" "median ms" "rounds (ms)"
for c in "${contenders[@]}"; do
    printf '%-6s %10.1f   %s\n' "$c" "$(median <"$work/$c.ms")" \
        "$(xargs printf '%.0f ' <"$work/$c.ms")"
done
m() { median <"$work/$1.ms"; }
echo
printf 'setup throughput / dd:  %.2f  (target at least 0.8)\n' "$(ratio "$(m dd)" "$(m setup)")"
printf 'setup throughput / cp:  %.2f\n' "$(ratio "$(m cp)" "$(m setup)")"
printf 'loop throughput / dd:   %.2f  (the copy loop without a window)\n' \
    "$(ratio "$(m dd)" "$(m loop)")"
printf 'dd throughput / cp:     %.2f\n' "$(ratio "$(m cp)" "$(m dd)")"
