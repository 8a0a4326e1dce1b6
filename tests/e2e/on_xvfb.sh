#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# on_xvfb.sh COMMAND...: runs COMMAND on an X server of its own (lib.sh's start_xvfb) and
# ends the server after it. Every test that needs a display but none of its own starts here.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
trap cleanup EXIT
log=$(mktemp "${TMPDIR:-/tmp}/kubos-xvfb-XXXXXX")
at_exit "rm -f '$log'"
start_xvfb "$log"
status=0
"$@" || status=$?
exit "$status"
