# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DFROM=built -DTO=released -DDEBUG_DIR=dir -DOBJCOPY=objcopy -DREADELF=readelf -P split_debug.cmake
#
# Writes the debug information of FROM to DEBUG_DIR/<name>.debug and, when TO is given, a
# stripped copy of FROM to TO that points to it (.gnu_debuglink). DEBUG_DIR/.build-id/ holds
# the link debuggers look up by build id:
#   gdb -iex "set debug-file-directory DEBUG_DIR:/usr/lib/debug" TO core
# <name> is the name of TO, or of FROM when there is no TO.
foreach(required FROM DEBUG_DIR OBJCOPY READELF)
    if(NOT ${required})
        message(FATAL_ERROR "split_debug.cmake needs -D${required}=")
    endif()
endforeach()

if(TO)
    get_filename_component(name "${TO}" NAME)
else()
    get_filename_component(name "${FROM}" NAME)
endif()
set(debug "${DEBUG_DIR}/${name}.debug")
file(MAKE_DIRECTORY "${DEBUG_DIR}")

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed ERROR_VARIABLE message)
    if(failed)
        string(REPLACE ";" " " command "${ARGN}")
        message(FATAL_ERROR "${command}: ${message}")
    endif()
endfunction()

run("${OBJCOPY}" --only-keep-debug "${FROM}" "${debug}")
if(TO)
    run("${OBJCOPY}" --strip-unneeded --remove-section=.comment
        "--add-gnu-debuglink=${debug}" "${FROM}" "${TO}")
endif()

execute_process(COMMAND "${READELF}" -n "${FROM}" OUTPUT_VARIABLE notes RESULT_VARIABLE failed)
if(failed OR NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${FROM} has no build id")
endif()
set(by_id "${DEBUG_DIR}/.build-id/${CMAKE_MATCH_1}")
set(link_name "${by_id}/${CMAKE_MATCH_2}.debug")
set(link_target "../../${name}.debug")
# A rebuilt file has a new build id: drop the link to its earlier one.
file(GLOB earlier "${DEBUG_DIR}/.build-id/*/*.debug")
foreach(link IN LISTS earlier)
    if(IS_SYMLINK "${link}")
        file(READ_SYMLINK "${link}" points_to)
        if(points_to STREQUAL link_target)
            file(REMOVE "${link}")
        endif()
    endif()
endforeach()
file(MAKE_DIRECTORY "${by_id}")
file(CREATE_LINK "${link_target}" "${link_name}" SYMBOLIC)
