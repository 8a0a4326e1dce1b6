# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# kubos_compile_help(TARGET PROJECT file.qhp OUTPUT path [ALL])
# Compiles a help project with qhelpgenerator; -c refuses links to unlisted files.
find_program(KUBOS_QHELPGENERATOR qhelpgenerator
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}" /usr/lib/qt6/libexec /usr/lib/qt6/bin
  REQUIRED)

function(kubos_compile_help target)
  cmake_parse_arguments(ARG "ALL" "PROJECT;OUTPUT" "" ${ARGN})
  get_filename_component(dir ${ARG_PROJECT} DIRECTORY)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${dir}/*.html ${dir}/*.css ${dir}/*.png ${dir}/*.svg ${dir}/*.jpg)
  add_custom_command(OUTPUT ${ARG_OUTPUT}
    COMMAND ${KUBOS_QHELPGENERATOR} -s -c ${ARG_PROJECT} -o ${ARG_OUTPUT}
    DEPENDS ${ARG_PROJECT} ${sources}
    COMMENT "Compiling help file ${ARG_OUTPUT}"
    VERBATIM)
  if(ARG_ALL)
    add_custom_target(${target} ALL DEPENDS ${ARG_OUTPUT})
  else()
    add_custom_target(${target} DEPENDS ${ARG_OUTPUT})
  endif()
endfunction()
