#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# run_folder.sh SOURCE: the folder tools/run starts the trainer in is ~/kubos, and never one
# inside the source tree (a clone that landed in ~/kubos).
set -euo pipefail
source=$(cd "$1" && pwd -P)
home=$(mktemp -d "${TMPDIR:-/tmp}/kubos-run-home-XXXXXX")
source "$(dirname "$0")/lib.sh"
at_exit "rm -rf '$home'"
trap cleanup EXIT
folder() { env -u XDG_STATE_HOME HOME="$home" "$@" bash "$source/tools/run_folder"; }

[ "$(folder)" = "$home/kubos" ] || fail "an ordinary home gives $(folder)"
ln -s "$source" "$home/kubos"  # the clone is ~/kubos
[ "$(folder)" = "$home/.local/state/kubos" ] || fail "a clone in ~/kubos gives $(folder)"
[ "$(folder XDG_STATE_HOME="$home/state")" = "$home/state/kubos" ] ||
    fail "XDG_STATE_HOME is not followed"
if out=$(folder XDG_STATE_HOME="$source/build" 2>&1); then
    fail "a folder inside the source tree was given: $out"
fi
echo "tools/run: ~/kubos, or the state folder when ~/kubos is the checkout"
