# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# One CTest target per module. Every test has a timeout, so a modal box that
# never closes fails in seconds instead of holding CI, and one label of three, for a quick
# loop that runs only some (ctest -L unit):
#   unit    plain logic, built and installed files; no window
#   window  windows and controls, offscreen or on Xvfb
#   e2e     whole programs across processes: session bus, X server, journeys
set(KUBOS_TEST_TIMEOUT 60 CACHE STRING "Seconds before a test is killed")

# kubos_add_gtest(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
function(kubos_add_gtest name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT ${KUBOS_TEST_TIMEOUT})
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS unit)
endfunction()

# kubos_add_qtest(NAME SOURCES a.cpp LIBS lib1) — Qt Test on the offscreen platform.
function(kubos_add_qtest name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test Qt6::Widgets)
  # Tests live beside the programs so control files and help files are found the same way.
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KUBOS_BIN_DIR})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT ${KUBOS_TEST_TIMEOUT})
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS window
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENVIRONMENT}")
endfunction()

# kubos_add_xcb_test(TEST_NAME TARGET [ARGS ...]) — runs a Qt Test executable on a real X
# server under xvfb-run, for rules that hang on focus or activation (offscreen fakes them).
# xvfb-run -a races when two start at once, so these tests take turns. With a display and no
# bus address, libdbus would autolaunch a bus daemon for the toolkit (and leave its address
# in ~/.dbus of the real home): these tests get an address that connects nowhere.
find_program(KUBOS_XVFB_RUN xvfb-run)
function(kubos_add_xcb_test name target)
  if(NOT KUBOS_XVFB_RUN)
    return()
  endif()
  add_test(NAME ${name}
    COMMAND ${KUBOS_XVFB_RUN} -a -s "-screen 0 1024x768x24" $<TARGET_FILE:${target}> ${ARGN})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${KUBOS_TEST_TIMEOUT} LABELS window
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;DBUS_SESSION_BUS_ADDRESS=disabled:" RESOURCE_LOCK xvfb)
endfunction()
