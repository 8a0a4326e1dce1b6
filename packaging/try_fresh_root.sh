#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# try_fresh_root.sh DEB [ROOT]: installs the package into a fresh Debian 12 root and starts its
# programs there, as a new user of a machine that has nothing else would. Run by hand, as
# root, with network for apt (not a CTest test). Needs mmdebstrap. ROOT, a folder or a
# tarball mmdebstrap made earlier, saves its download; without one a new root is made with
# this machine's apt sources. Leaves screenshots of each program in ./fresh-root-*.png, and
# purges the package at the end.
set -euo pipefail
deb=$(realpath "$1")
given=${2:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/kubos-fresh-XXXXXX")
root="$work/root"
mounted=()
cleanup() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "run as root: it makes a root folder and mounts /proc there"

mkdir "$root"
if [ -z "$given" ]; then
    sources=/etc/apt/sources.list.d/debian.sources
    [ -f "$sources" ] || sources=/etc/apt/sources.list
    mmdebstrap --variant=apt bookworm "$work/root.tar" "$sources"
    given="$work/root.tar"
fi
if [ -d "$given" ]; then cp -a "$given/." "$root/"; else tar -C "$root" -xf "$given"; fi
for m in proc sys dev dev/pts; do
    mount --bind "/$m" "$root/$m"
    mounted+=("$root/$m")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/kubos.deb"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }

in_root apt-get update -q
# The package alone: everything it needs must come with it.
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/kubos.deb
echo "Depends: $(in_root dpkg-query -W -f='${Depends}' kubos)"
# What the check needs, installed afterwards so it cannot stand in for a missing dependency.
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    xvfb xauth xdotool imagemagick
in_root useradd -m learner

cat >"$root/tmp/start.sh" <<'INNER'
set -euo pipefail
cd
wait_for_window() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1 && return 0
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
start() {
    local name=$1
    shift
    "$@" >"$HOME/$name.out" 2>&1 &
    local pid=$!
    if ! wait_for_window "$pid"; then
        echo "FAIL: $name showed no window:"
        cat "$HOME/$name.out"
        exit 1
    fi
    sleep 1
    import -window root "/tmp/fresh-root-$name.png"
    kill "$pid"
    echo "$name: window up"
}
disk=/usr/lib/kubos/disk
(cd "$disk" && start setup ./Setup.exe)
mkdir -p kubos
cp "$disk"/* kubos/
(cd kubos && start trainer ./Kubos.exe)
(cd kubos && start help /usr/bin/kubos-winhelp Kubos~su.hlp)
# The root has no program for text files: the group's Read me shows the notes itself.
(cd kubos && start readme /usr/lib/kubos/opendocument Readme.txt)
INNER
chmod 755 "$root/tmp/start.sh"
in_root runuser -u learner -- xvfb-run -a -s "-screen 0 1024x768x24" bash /tmp/start.sh
cp "$root"/tmp/fresh-root-*.png . 2>/dev/null || true
in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q kubos
for gone in /usr/lib/kubos /usr/share/doc/kubos /usr/bin/kubos-progman; do
    [ ! -e "$root$gone" ] || fail "$gone is still there after the purge"
done
echo "the package installs on a fresh Debian 12 root, its programs start there, and it purges"
