#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# check_package.sh BUILD_DIR CPACK: makes the Debian package in a scratch folder and reads it:
# Depends holds the libraries its programs are linked with (found by dpkg-shlibdeps) beside
# the ones loaded at run time; its maintainer is the metainfo's and the copyright file's
# contact; lintian, where it is installed, finds no error and no warning; without
# dpkg-shlibdeps no package is made, with a message.
set -euo pipefail
source "$(dirname "$0")/../tests/e2e/lib.sh"
build=$1
cpack=$2
root=$(mktemp -d "${TMPDIR:-/tmp}/kubos-package-XXXXXX")
at_exit "rm -rf '$root'"
trap cleanup EXIT

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$root/out" >"$root/cpack.log" 2>&1 || {
    cat "$root/cpack.log"
    fail "cpack failed"
}
debs=("$root"/out/*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no package: $(ls "$root/out")"
depends=$(dpkg-deb -f "${debs[0]}" Depends)
echo "Depends: $depends"
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
# The programs' own links, package by package, and what only the run time loads.
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6help6 \
    libqt6dbus6 libfontconfig1 libsqlite3-0 libqt6sql6-sqlite qt6-qpa-plugins libqt6svg6 dbus xdg-utils; do
    grep -Fxq "$package" <<<"$names" || fail "Depends lacks $package"
done

mkdir "$root/tree"
dpkg-deb -x "${debs[0]}" "$root/tree"
contact=$(sed -n 's:.*<update_contact>\(.*\)</update_contact>.*:\1:p' \
    "$root/tree/usr/share/metainfo/org.kubos.setup.metainfo.xml")
maintainer=$(dpkg-deb -f "${debs[0]}" Maintainer)
[ -n "$contact" ] && [[ "$maintainer" == *"<$contact>" ]] ||
    fail "the maintainer '$maintainer' is not the metainfo's contact '$contact'"
grep -qxF "Upstream-Contact: $maintainer" "$root/tree/usr/share/doc/kubos/copyright" ||
    fail "the copyright file names another contact than the maintainer '$maintainer'"
if command -v lintian >/dev/null; then
    # Informational tags (hardening hints and the like) do not fail the package; an error, a
    # warning or lintian failing to run does.
    lintian --fail-on error,warning --tag-display-limit 0 "${debs[0]}" >"$root/lintian.log" 2>&1 || {
        cat "$root/lintian.log"
        fail "lintian has errors or warnings"
    }
    echo "lintian: no error, no warning"
else
    echo "lintian is not installed (bash tools/deps installs it): the package was not linted"
fi

# The same with file but without dpkg-shlibdeps on the PATH: a clear stop, no package.
mkdir "$root/bare"
ln -s "$(command -v file)" "$root/bare/file"
if PATH="$root/bare" "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$root/bare-out" \
    >"$root/bare.log" 2>&1; then
    fail "a package was made without dpkg-shlibdeps"
fi
grep -q "The package needs 'dpkg-shlibdeps' to find its library dependencies" "$root/bare.log" ||
    fail "no clear message without the tools: $(cat "$root/bare.log")"
! ls "$root"/bare-out/*.deb >/dev/null 2>&1 || fail "a package was left without its dependencies"
echo "package: Depends names the linked libraries; no package without dpkg-shlibdeps"
