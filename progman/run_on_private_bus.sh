#!/bin/sh

# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# run_on_private_bus.sh SERVICE_DIR COMMAND...: runs COMMAND on a private session bus whose
# home, XDG folders and drive C: are fresh temporary folders, with the services of SERVICE_DIR
# activatable. The folders are removed afterwards.
set -eu
service_dir=$1
shift
root=$(mktemp -d "${TMPDIR:-/tmp}/kubos-bus-XXXXXX")
trap 'rm -rf "$root"' EXIT INT TERM
mkdir -p "$root/home" "$root/data/dbus-1/services" "$root/config" "$root/c"
cp "$service_dir"/*.service "$root/data/dbus-1/services/"
export HOME="$root/home" XDG_DATA_HOME="$root/data" XDG_CONFIG_HOME="$root/config"
export KUBOS_DRIVE_C="$root/c"
unset DBUS_SESSION_BUS_ADDRESS
dbus-run-session -- "$@"
