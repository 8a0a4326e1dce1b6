# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DKUBOS_BUILD_DIR=build [-DPREFIX=folder] -P uninstall.cmake (the uninstall target):
# removes what each cmake --install from this build put in its prefix, or in PREFIX alone:
# the files it installed, then each folder it made once nothing is left in it. Files the user
# put beside them, and folders that were there before, stay.
file(GLOB records "${KUBOS_BUILD_DIR}/installs/*.cmake")
if(NOT records)
    message(STATUS "Nothing installed from ${KUBOS_BUILD_DIR} to remove")
endif()
foreach(record IN LISTS records)
    set(KUBOS_INSTALLED_PREFIX)
    include("${record}" OPTIONAL)
    if(NOT KUBOS_INSTALLED_PREFIX)
        continue()
    endif()
    if(DEFINED PREFIX AND NOT KUBOS_INSTALLED_PREFIX STREQUAL PREFIX)
        continue()
    endif()
    foreach(file IN LISTS KUBOS_INSTALLED_FILES)
        if(IS_SYMLINK "${file}" OR EXISTS "${file}")
            message(STATUS "Uninstalling: ${file}")
            file(REMOVE "${file}")
        endif()
    endforeach()
    # The deepest first, so that a folder emptied of its folders goes too.
    list(SORT KUBOS_INSTALLED_FOLDERS ORDER DESCENDING)
    foreach(folder IN LISTS KUBOS_INSTALLED_FOLDERS)
        if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
            file(GLOB left LIST_DIRECTORIES true "${folder}/*")
            if(NOT left)
                message(STATUS "Removing folder: ${folder}")
                file(REMOVE_RECURSE "${folder}")
            endif()
        endif()
    endforeach()
    file(REMOVE "${record}")
endforeach()
