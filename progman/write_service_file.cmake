# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Install script: writes progman's bus activation file for the prefix actually installed to.
# Needs PROGMAN_BUS_NAME and PROGMAN_INSTALL_DIR (relative to the prefix).
set(program "${CMAKE_INSTALL_PREFIX}/${PROGMAN_INSTALL_DIR}/progman")
# The bus splits Exec like a shell: a path with other characters goes in single quotes.
if(NOT program MATCHES "^[A-Za-z0-9/._+-]+$")
    string(REPLACE "'" "'\\''" program "${program}")
    set(program "'${program}'")
endif()
set(dir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${PROGMAN_SERVICE_INSTALL_DIR}")
file(WRITE "${dir}/${PROGMAN_BUS_NAME}.service"
     "[D-BUS Service]\nName=${PROGMAN_BUS_NAME}\nExec=${program}\n")
message(STATUS "Installing: ${dir}/${PROGMAN_BUS_NAME}.service")
# Listed in install_manifest.txt like every installed file, so that the uninstall removes it.
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${dir}/${PROGMAN_BUS_NAME}.service")
