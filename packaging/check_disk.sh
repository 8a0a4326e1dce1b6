#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# check_disk.sh BUILD_DIR [sanitizer]: the installation disk in BUILD_DIR/disk fits a 1.44 MB
# floppy (not checked for a sanitizer build, whose programs are several times larger) and
# its programs and libraries carry no debug information, while BUILD_DIR/debug keeps it for
# them: each stripped file names its debug file, whose checksum and build id match.
set -euo pipefail
source "$(dirname "$0")/../tests/e2e/lib.sh"
build=$1
sanitizer=no
[ "${2:-}" = sanitizer ] && sanitizer=yes
disk="$build/disk"
debug="$build/debug"
floppy=1474560
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kubos-disk-XXXXXX")
at_exit "rm -rf '$scratch'"
trap cleanup EXIT

names=(Setup.exe Kubos~su.hlp Mhdc200.vbx Readme.txt Gauge.vbx Mhrun300.dll Bivbx11.dll Kubos.exe)
[ "$(ls "$disk" | sort)" = "$(printf '%s\n' "${names[@]}" | sort)" ] ||
    fail "the disk holds $(ls "$disk" | tr '\n' ' ')"
# Every file counts, the hidden disk label too.
total=0
while IFS= read -r -d '' file; do
    total=$((total + $(stat -c %s "$file")))
done < <(find "$disk" -type f -print0)
if [ "$sanitizer" = yes ]; then
    echo "floppy size check skipped: a sanitizer build's disk takes $total bytes"
else
    [ "$total" -le "$floppy" ] || fail "the disk's files take $total bytes, more than a floppy's $floppy"
fi

build_id() { readelf -n "$1" 2>/dev/null | sed -n 's/.*Build ID: //p'; }
# Whether the build tree's own programs were compiled with debug information. Listings are
# read whole before grep -q looks at them: grep leaving early would break readelf's pipe,
# and pipefail would take that for a failure.
built_with_debug=no
grep -q ' \.debug_info ' <<<"$(readelf -S -W "$build/bin/setup")" && built_with_debug=yes

elf=0
for name in "${names[@]}"; do
    file="$disk/$name"
    [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
    elf=$((elf + 1))
    sections=$(readelf -S -W "$file")
    if grep -qE ' \.(debug_[a-z_]+|zdebug_[a-z_]+|symtab) ' <<<"$sections"; then
        fail "$name carries debug information or a symbol table"
    fi
    grep -q 'RUNPATH.*\[\$ORIGIN\]' <<<"$(readelf -d "$file")" || fail "$name lost RUNPATH \$ORIGIN"
    # The help viewer, with Qt Help and its database, is loaded when help is first asked for.
    if grep -qE 'NEEDED.*libQt6(Help|Sql)' <<<"$(readelf -d "$file")"; then
        fail "$name loads the help libraries at start"
    fi

    rm -f "$scratch/link"
    objcopy --dump-section ".gnu_debuglink=$scratch/link" "$file" "$scratch/copy" 2>/dev/null &&
        [ -s "$scratch/link" ] || fail "$name names no debug file"
    read -r linked crc < <(python3 - "$scratch/link" <<'EOF'
import struct, sys
data = open(sys.argv[1], "rb").read()
name, _, _ = data.partition(b"\0")
print(name.decode(), struct.unpack("<I", data[-4:])[0])
EOF
)
    [ "$linked" = "$name.debug" ] || fail "$name names $linked as its debug file"
    [ -f "$debug/$linked" ] || fail "no $linked in $debug"
    [ "$(python3 -c 'import sys, zlib; print(zlib.crc32(open(sys.argv[1], "rb").read()))' \
        "$debug/$linked")" = "$crc" ] || fail "$linked is not the debug file of this $name"
    id=$(build_id "$file")
    [ -n "$id" ] && [ "$(build_id "$debug/$linked")" = "$id" ] ||
        fail "$linked has another build id than $name"
    [ "$(readlink -f "$debug/.build-id/${id:0:2}/${id:2}.debug")" = "$(readlink -f "$debug/$linked")" ] ||
        fail "no build-id link to $linked"
    if [ "$built_with_debug" = yes ]; then
        grep -q ' \.debug_info ' <<<"$(readelf -S -W "$debug/$linked" 2>/dev/null)" ||
            fail "$linked lost the debug information"
    fi
done
[ "$elf" -eq 6 ] || fail "$elf programs and libraries on the disk, not 6"
echo "the disk takes $total of $floppy bytes; debug information in $debug"
