# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs last in every cmake --install: keeps what this install put in its prefix (the files of
# install_manifest.txt and the folders install_begin.cmake found it making) in
# <build>/installs, one record per prefix, which the uninstall target reads. A second install
# into the same prefix adds to its record. Records of prefixes that are gone are dropped.
# Needs KUBOS_BUILD_DIR.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
    return()
endif()
set(records "${KUBOS_BUILD_DIR}/installs")
file(GLOB kept "${records}/*.cmake")
foreach(record IN LISTS kept)
    # Another install may drop it meanwhile.
    set(KUBOS_INSTALLED_PREFIX)
    include("${record}" OPTIONAL)
    if(NOT KUBOS_INSTALLED_PREFIX)
        continue()
    endif()
    if(NOT EXISTS "${KUBOS_INSTALLED_PREFIX}")
        file(REMOVE "${record}")
    endif()
endforeach()

string(MD5 name "${CMAKE_INSTALL_PREFIX}")
set(record "${records}/${name}.cmake")
set(KUBOS_INSTALLED_FILES)
set(KUBOS_INSTALLED_FOLDERS)
if(EXISTS "${record}")
    include("${record}")
endif()
list(APPEND KUBOS_INSTALLED_FILES ${CMAKE_INSTALL_MANIFEST_FILES})
list(APPEND KUBOS_INSTALLED_FOLDERS ${KUBOS_MADE_FOLDERS})
list(REMOVE_DUPLICATES KUBOS_INSTALLED_FILES)
list(REMOVE_DUPLICATES KUBOS_INSTALLED_FOLDERS)
set(text "set(KUBOS_INSTALLED_PREFIX [==[${CMAKE_INSTALL_PREFIX}]==])\n")
foreach(kind FILES FOLDERS)
    string(APPEND text "set(KUBOS_INSTALLED_${kind}\n")
    foreach(path IN LISTS KUBOS_INSTALLED_${kind})
        string(APPEND text "    [==[${path}]==]\n")
    endforeach()
    string(APPEND text ")\n")
endforeach()
# Whole or not at all, for an install that reads it at the same time.
string(RANDOM LENGTH 10 part)
file(WRITE "${record}.part-${part}" "${text}")
file(RENAME "${record}.part-${part}" "${record}")
