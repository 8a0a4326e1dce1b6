#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# check_uninstall.sh BUILD_DIR SOURCE_DIR: installs twice (stripped, as the README says) into a
# scratch prefix that already holds some of the user's folders and files, adds a file of the
# user's into a folder the install made, and uninstalls: the prefix must be as it was, with
# the user's file and the folders that lead to it.
set -euo pipefail
build=$1
src=$2
root=$(mktemp -d "${TMPDIR:-/tmp}/kubos-uninstall-XXXXXX")
trap 'rm -rf "$root"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
prefix="$root/my prefix"
tree() { (cd "$prefix" && find . -printf '%y %p\n' | sort); }

# What the user had: a folder the install also uses, with a file; an empty one; a program.
mkdir -p "$prefix/share/applications" "$prefix/share/man" "$prefix/bin"
echo "[Desktop Entry]" >"$prefix/share/applications/mine.desktop"
echo "#!/bin/sh" >"$prefix/bin/my-tool"
tree >"$root/before"

for round in 1 2; do
    cmake --install "$build" --prefix "$prefix" --strip >"$root/install.log" 2>&1 || {
        cat "$root/install.log"
        fail "cmake --install failed"
    }
done
[ -L "$prefix/bin/kubos-progman" ] && [ -f "$prefix/lib/kubos/disk/Setup.exe" ] ||
    fail "the install did not install"
# A file of the user's in a folder the install made keeps that folder.
kept="$prefix/share/icons/hicolor/16x16/apps/my-icon.png"
echo png >"$kept"

cmake -DKUBOS_BUILD_DIR="$build" -DPREFIX="$prefix" -P "$src/cmake/uninstall.cmake" \
    >"$root/uninstall.log" 2>&1 || {
    cat "$root/uninstall.log"
    fail "the uninstall failed"
}
[ -f "$kept" ] || fail "the uninstall removed the user's $kept"
rm "$kept"
rmdir "$prefix/share/icons/hicolor/16x16/apps" "$prefix/share/icons/hicolor/16x16" \
    "$prefix/share/icons/hicolor" "$prefix/share/icons" ||
    fail "the folders leading to the user's file did not stay: $(tree)"
tree >"$root/after"
diff "$root/before" "$root/after" >"$root/diff" || {
    cat "$root/diff"
    fail "the prefix is not as it was before the install"
}
echo "uninstall: the prefix is as it was, the user's files kept"
