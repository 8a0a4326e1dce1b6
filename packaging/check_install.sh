#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# check_install.sh BUILD_DIR: installs into a scratch prefix and checks the installed tree:
# the disk file for file, the platform beside itself, the service and desktop files naming
# the installed programs, the icons, the AppStream metainfo.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/lib.sh"
root=$(mktemp -d "${TMPDIR:-/tmp}/kubos-install-XXXXXX")
at_exit "rm -rf '$root'"
trap cleanup EXIT
# A prefix with a blank and a dollar sign: the desktop entry must quote its Exec.
prefix="$root/opt/kubos \$test"

cmake --install "$build" --prefix "$prefix" >"$root/install.log" || {
    cat "$root/install.log"
    fail "cmake --install failed"
}

disk="$prefix/lib/kubos/disk"
for f in Setup.exe Kubos~su.hlp Mhdc200.vbx Readme.txt Gauge.vbx Mhrun300.dll Bivbx11.dll \
    Kubos.exe; do
    cmp -s "$build/disk/$f" "$disk/$f" || fail "$f is not the disk's"
done
[ "$(ls "$disk" | wc -l)" -eq 8 ] || fail "the installed disk holds $(ls "$disk")"
cmp -s "$build/disk/.kubos-disk" "$disk/.kubos-disk" || fail "the installed disk has no disk label"
[ -x "$disk/Setup.exe" ] && [ -x "$disk/Kubos.exe" ] || fail "the programs are not executable"
grep -q 'RUNPATH.*\[\$ORIGIN\]' <<<"$(readelf -d "$disk/Kubos.exe")" || fail "Kubos.exe lost RUNPATH \$ORIGIN"
# Test tools, such as the journey's driver plugin, stay in the build tree.
leaked=$(find "$prefix" -name '*kubos_driver*' -o -name '*.so' -path '*plugins*')
[ -z "$leaked" ] || fail "the installed tree holds test tools: $leaked"

for p in progman winhelp; do
    [ -x "$prefix/lib/kubos/$p" ] || fail "no $p in lib/kubos"
    [ "$(readlink -f "$prefix/bin/kubos-$p")" = "$(readlink -f "$prefix/lib/kubos/$p")" ] ||
        fail "bin/kubos-$p does not lead to lib/kubos/$p"
done
[ -x "$prefix/lib/kubos/opendocument" ] || fail "no opendocument in lib/kubos"

service="$prefix/share/dbus-1/services/org.kubos.progman.service"
# The bus splits Exec as a shell would.
eval "service_argv=($(sed -n 's/^Exec=//p' "$service"))"
[ "${#service_argv[@]}" -eq 1 ] && [ "${service_argv[0]}" = "$prefix/lib/kubos/progman" ] ||
    fail "service file: $(cat "$service")"

entry="$prefix/share/applications/org.kubos.Setup.desktop"
[ -f "$entry" ] || fail "no desktop entry"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "desktop-file-validate refused the entry"
fi
grep -qx 'Name=Kubos Setup' "$entry" || fail "entry is not named Kubos Setup"
# Read the Exec as a launcher does: undo the string escape, then the argument quoting.
exec_value=$(sed -n 's/^Exec=//p' "$entry" | sed 's/\\\\/\\/g')
eval "argv=($exec_value)"
[ "${#argv[@]}" -eq 1 ] && [ "${argv[0]}" = "$disk/Setup.exe" ] ||
    fail "Exec runs '${argv[*]}', not $disk/Setup.exe"
grep -qxF "Path=$disk" "$entry" || fail "entry does not start in the disk folder"

for size in 16 22 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/kubos.png"
    [ -f "$png" ] || fail "no ${size} pixel icon"
    [ "$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] ||
        fail "the ${size} pixel icon has another size"
done
metainfo="$prefix/share/metainfo/org.kubos.setup.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream metainfo"
grep -qF '<launchable type="desktop-id">org.kubos.Setup.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not launch the Kubos Setup entry"
if command -v appstreamcli >/dev/null; then
    # The tree as a software centre reads it: the metainfo and the entry it launches.
    appstreamcli validate-tree --pedantic --no-net "$prefix" >"$root/appstream.log" || {
        cat "$root/appstream.log"
        fail "appstreamcli refused the installed tree"
    }
    grep -q "^[IWEP]:" "$root/appstream.log" && {
        cat "$root/appstream.log"
        fail "appstreamcli has remarks on the installed tree"
    }
    grep -qE '<release version="[0-9.]+" date="[0-9-]+">' "$metainfo" || fail "the metainfo lists no release"
    # Where the build's screenshot is published, the metainfo lists it and stays valid.
    contact=$(sed -n 's:.*<update_contact>\(.*\)</update_contact>.*:\1:p' "$metainfo")
    cmake -DTEMPLATE="$here/org.kubos.setup.metainfo.xml.in" -DOUTPUT="$root/shot.metainfo.xml" \
        -DKUBOS_VERSION=1.0 -DCONTACT="$contact" \
        -DSCREENSHOT_URL=https://example.org/kubos/kubos-setup.png -P "$here/write_metainfo.cmake"
    grep -qF '<image type="source">https://example.org/kubos/kubos-setup.png</image>' \
        "$root/shot.metainfo.xml" || fail "the metainfo does not list the published screenshot"
    appstreamcli validate --no-net "$root/shot.metainfo.xml" >"$root/appstream.log" || {
        cat "$root/appstream.log"
        fail "appstreamcli refused the metainfo with a screenshot"
    }
fi
echo "installed tree checked in $prefix"
