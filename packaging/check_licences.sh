#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# check_licences.sh SOURCE_DIR: every file of the tree says who holds its copyright and under
# which licence (reuse lint), and the package's copyright file says the same: one licence
# paragraph for each licence text in LICENSES/, the same holder, and the files under a
# licence other than the project's are those whose headers name it.
set -euo pipefail
src=$1
fail() { echo "FAILED: $*"; exit 1; }
command -v reuse >/dev/null || fail "reuse is not installed (bash tools/deps installs it)"

report=$(cd "$src" && reuse lint 2>&1) || {
    echo "$report"
    fail "reuse lint: not every file has its copyright and licence"
}

copyright="$src/packaging/copyright"
licences=$(cd "$src/LICENSES" && ls -- *.txt | sed 's/\.txt$//' | sort)
paragraphs=$(sed -n 's/^License: \([^ ]*\)$/\1/p' "$copyright" | sort -u)
[ "$licences" = "$paragraphs" ] ||
    fail "the copyright file's licences ($(echo $paragraphs)) are not those in LICENSES/ ($(echo $licences))"
holders=$(sed -n 's/^Copyright: [0-9-]* *//p' "$copyright" | sort -u)
[ "$holders" = "The Kubos developers" ] || fail "the copyright file names other holders: $holders"

# Files: paragraphs by licence, against the headers.
tag="SPDX-License-Identifier"
for licence in $licences; do
    [ "$licence" = GPL-3.0-or-later ] && continue
    listed=$(awk -v want="$licence" '
        /^Files:/ { sub(/^Files: */, ""); files = $0 }
        /^License:/ { if ($2 == want && files != "") { n = split(files, f, " "); for (i = 1; i <= n; i++) print f[i] } files = "" }
    ' "$copyright" | sort)
    headed=$(cd "$src" && git ls-files | grep -v '^LICENSES/' |
        xargs grep -l -- "$tag: $licence\\b" 2>/dev/null | sort || true)
    [ "$listed" = "$headed" ] ||
        fail "$licence: the copyright file lists '$(echo $listed)', the headers '$(echo $headed)'"
done
echo "licences: reuse lint clean; the package's copyright file agrees"
