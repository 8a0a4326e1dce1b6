# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# kubos_program_icon(TARGET RENDERER): the program TARGET carries its icon in its own file, in
# the ELF section ".icon" that Program Manager reads for the program's items (the icon
# resource of old). RENDERER is a program "RENDERER FILE SIZE" that draws it at build time,
# at 128 pixels; the picture is kept in the cache as KUBOS_<TARGET>_ICON_PNG, made by the
# target <TARGET>_icon_png.
function(kubos_program_icon target renderer)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icon/${target}.png)
  string(TOUPPER ${target} upper)
  set(KUBOS_${upper}_ICON_PNG ${png} CACHE INTERNAL "The icon ${target} carries")
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icon
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:${renderer}> ${png} 128
    DEPENDS ${renderer}
    COMMENT "Drawing the icon of ${target}"
    VERBATIM)
  add_custom_target(${target}_icon_png DEPENDS ${png})
  add_dependencies(${target} ${target}_icon_png)
  # A new picture links the program again, which puts the section in afresh.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${png})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --add-section .icon=${png} $<TARGET_FILE:${target}>
    VERBATIM)
endfunction()

# kubos_program_icon_test(NAME PROGRAM PNG): a test that PROGRAM (a file) carries PNG.
function(kubos_program_icon_test name program png)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -DPROGRAM=${program} -DPNG=${png}
    -DOBJCOPY=${CMAKE_OBJCOPY} -P ${CMAKE_SOURCE_DIR}/cmake/check_program_icon.cmake)
  set_tests_properties(${name} PROPERTIES TIMEOUT ${KUBOS_TEST_TIMEOUT} LABELS unit)
endfunction()
