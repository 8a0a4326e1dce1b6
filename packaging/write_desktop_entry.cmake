# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Install script: writes the Setup desktop entry for the prefix actually installed to, so its
# Exec starts Setup.exe in the installed disk folder, which it then sees as drive A:.
# Needs KUBOS_ENTRY_TEMPLATE, KUBOS_ENTRY_NAME and KUBOS_DISK_DIR (relative to the prefix).
set(disk "${CMAKE_INSTALL_PREFIX}/${KUBOS_DISK_DIR}")

# A string value of a desktop entry: backslashes doubled.
string(REPLACE "\\" "\\\\" KUBOS_DISK_PATH "${disk}")

# The Exec argument: quoted when it holds a reserved character, with ", `, $ and \ escaped
# inside the quotes and % doubled; then escaped once more as a string value.
set(program "${disk}/Setup.exe")
set(quote OFF)
foreach(reserved " " "\t" "\"" "'" "\\" ">" "<" "~" "|" "&" ";" "$" "*" "?" "#" "(" ")" "`")
    string(FIND "${program}" "${reserved}" at)
    if(at GREATER -1)
        set(quote ON)
    endif()
endforeach()
if(quote)
    foreach(special "\\" "\"" "`" "$")
        string(REPLACE "${special}" "\\${special}" program "${program}")
    endforeach()
    set(program "\"${program}\"")
endif()
string(REPLACE "%" "%%" program "${program}")
string(REPLACE "\\" "\\\\" KUBOS_SETUP_EXEC "${program}")

set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/${KUBOS_ENTRY_NAME}")
message(STATUS "Installing: ${target}")
configure_file("${KUBOS_ENTRY_TEMPLATE}" "${target}" @ONLY)
# Listed in install_manifest.txt like every installed file, so that the uninstall removes it.
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${target}")
