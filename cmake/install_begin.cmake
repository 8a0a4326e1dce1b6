# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs first in every cmake --install: finds the folders this install is about to make in the
# prefix, so that the uninstall target removes them again and never one that was there
# before. The install is tried once into a scratch DESTDIR, which shows every folder it
# makes; a DESTDIR install (the package's staging) needs no record and makes no trial.
# Needs KUBOS_BUILD_DIR.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
    return()
endif()
string(RANDOM LENGTH 10 trial)
set(trial "${KUBOS_BUILD_DIR}/install-trial-${trial}")
set(trial_args --install "${KUBOS_BUILD_DIR}" --prefix "${CMAKE_INSTALL_PREFIX}")
if(CMAKE_INSTALL_COMPONENT)
    list(APPEND trial_args --component "${CMAKE_INSTALL_COMPONENT}")
endif()
if(CMAKE_INSTALL_CONFIG_NAME)
    list(APPEND trial_args --config "${CMAKE_INSTALL_CONFIG_NAME}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${trial}" ${CMAKE_COMMAND} ${trial_args}
                OUTPUT_QUIET RESULT_VARIABLE trial_failed)
set(KUBOS_MADE_FOLDERS)
if(NOT trial_failed)
    file(GLOB_RECURSE planned LIST_DIRECTORIES true RELATIVE "${trial}" "${trial}/*")
    foreach(folder IN LISTS planned)
        if(IS_DIRECTORY "${trial}/${folder}" AND NOT IS_SYMLINK "${trial}/${folder}"
           AND NOT EXISTS "/${folder}")
            list(APPEND KUBOS_MADE_FOLDERS "/${folder}")
        endif()
    endforeach()
endif()
file(REMOVE_RECURSE "${trial}")
