# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The installation disk: one folder holding exactly the eight product files under their
# product names, and the hidden label file that makes the folder drive A: for a program
# started from it (platform/dos). Built on request: cmake --build build --target disk
#
# The programs and libraries go on the disk stripped, so it fits a 1.44 MB floppy as it once
# did; their debug information stays in build/debug (see cmake/split_debug.cmake), where a
# debugger finds it for a crash of the disk's or an installed copy's programs.
#
# The other product files come from targets of other folders, so the disk is put together
# once every folder has been read.
# Kept in the cache: the deferred call runs in the top folder's scope.
set(KUBOS_README ${CMAKE_CURRENT_SOURCE_DIR}/Readme.txt CACHE INTERNAL "The read-me notes")
set(KUBOS_DISK_LABEL ${CMAKE_CURRENT_SOURCE_DIR}/disk_label.txt CACHE INTERNAL "The disk label")
# The label's name on the disk, as the platform looks for it.
set(KUBOS_DISK_LABEL_NAME .kubos-disk CACHE INTERNAL "The disk label's file name")

set(KUBOS_DEBUG_DIR ${CMAKE_BINARY_DIR}/debug CACHE INTERNAL "Debug files of the disk")

function(kubos_installation_disk)
    set(disk ${CMAKE_BINARY_DIR}/disk)
    set(commands
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${disk}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${disk}
        COMMAND ${CMAKE_COMMAND} -E copy ${KUBOS_DISK_LABEL} ${disk}/${KUBOS_DISK_LABEL_NAME})
    set(depends)
    set(missing)
    # product name, target, file the target makes (empty: its TARGET_FILE)
    set(products
        "Setup.exe|setup|"
        "Kubos~su.hlp|kubos_help|${KUBOS_BIN_DIR}/KUBOS~SU.HLP"
        "Mhdc200.vbx|Mhdc200|"
        "Readme.txt||${KUBOS_README}"
        "Gauge.vbx|Gauge|"
        "Mhrun300.dll|Mhrun300|"
        "Bivbx11.dll|Bivbx11|"
        "Kubos.exe|kubos|")
    foreach(product IN LISTS products)
        string(REPLACE "|" ";" fields "${product}")
        list(GET fields 0 name)
        list(GET fields 1 target)
        list(GET fields 2 file)
        if(target AND NOT TARGET ${target})
            list(APPEND missing "${name} (target ${target})")
            continue()
        endif()
        set(type)
        if(target)
            list(APPEND depends ${target})
            get_target_property(type ${target} TYPE)
            if(NOT file)
                set(file $<TARGET_FILE:${target}>)
            endif()
        endif()
        if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
            list(APPEND commands COMMAND ${CMAKE_COMMAND}
                -DFROM=${file} -DTO=${disk}/${name} -DDEBUG_DIR=${KUBOS_DEBUG_DIR}
                -DOBJCOPY=${CMAKE_OBJCOPY} -DREADELF=${CMAKE_READELF}
                -P ${CMAKE_SOURCE_DIR}/cmake/split_debug.cmake)
        else()
            list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy ${file} ${disk}/${name})
        endif()
    endforeach()
    if(missing)
        list(JOIN missing ", " missing)
        set(commands
            COMMAND ${CMAKE_COMMAND} -E echo "The installation disk lacks: ${missing}"
            COMMAND ${CMAKE_COMMAND} -E false)
    endif()
    add_custom_target(disk ${commands}
        DEPENDS ${KUBOS_README} ${KUBOS_DISK_LABEL}
        COMMENT "Assembling the installation disk in ${disk}"
        VERBATIM)
    if(depends)
        add_dependencies(disk ${depends})
    endif()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL kubos_installation_disk)

# The disk's programs, stripped, still carry their icon.
kubos_program_icon_test(disk_kubos_icon_test ${CMAKE_BINARY_DIR}/disk/Kubos.exe ${KUBOS_KUBOS_ICON_PNG})
kubos_program_icon_test(disk_setup_icon_test ${CMAKE_BINARY_DIR}/disk/Setup.exe ${KUBOS_SETUP_ICON_PNG})
