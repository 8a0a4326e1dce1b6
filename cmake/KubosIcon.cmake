# kubos_program_icon(TARGET PNG PNG_TARGET): the program carries PNG as its icon in its own
# file, in the ELF section ".icon" that Program Manager reads for the program's items (the
# icon resource of old). PNG_TARGET is the target that makes PNG.
function(kubos_program_icon target png png_target)
  add_dependencies(${target} ${png_target})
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
  set_tests_properties(${name} PROPERTIES TIMEOUT 30 LABELS unit)
endfunction()
