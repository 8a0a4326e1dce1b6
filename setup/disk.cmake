# The installation disk: one folder holding exactly the eight product files under their
# product names. Built on request: cmake --build build --target disk
#
# The other product files come from targets of other folders, so the disk is put together
# once every folder has been read.
# Kept in the cache: the deferred call runs in the top folder's scope.
set(KUBOS_README ${CMAKE_CURRENT_SOURCE_DIR}/Readme.txt CACHE INTERNAL "The read-me notes")

function(kubos_installation_disk)
    set(disk ${CMAKE_BINARY_DIR}/disk)
    set(commands
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${disk}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${disk})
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
        if(target)
            list(APPEND depends ${target})
            if(NOT file)
                set(file $<TARGET_FILE:${target}>)
            endif()
        endif()
        list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy ${file} ${disk}/${name})
    endforeach()
    if(missing)
        list(JOIN missing ", " missing)
        set(commands
            COMMAND ${CMAKE_COMMAND} -E echo "The installation disk lacks: ${missing}"
            COMMAND ${CMAKE_COMMAND} -E false)
    endif()
    add_custom_target(disk ${commands}
        DEPENDS ${KUBOS_README}
        COMMENT "Assembling the installation disk in ${disk}"
        VERBATIM)
    if(depends)
        add_dependencies(disk ${depends})
    endif()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL kubos_installation_disk)
