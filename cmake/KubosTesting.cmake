# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# One CTest target per module. Every test has a timeout, so a modal box that never closes
# fails instead of holding CI; the limits leave room for a machine several times slower than
# an idle one, and the waits inside the tests are for states, never for a time. One label of
# four, for a quick loop that runs only some (ctest -L 'unit|window'):
#   unit    plain logic, built and installed files; no window
#   window  windows and controls, offscreen or on Xvfb
#   e2e     whole programs across processes: session bus, X server, journeys
#   package the Debian package, made with cpack
set(KUBOS_TEST_TIMEOUT 120 CACHE STRING "Seconds before a test is killed")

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

# Every test that needs an X server runs on one of its own through tests/e2e/on_xvfb.sh
# (Xvfb picks a free display and never resets), the only way the tests start one.
find_program(KUBOS_XVFB Xvfb)
if(KUBOS_XVFB)
  set(KUBOS_ON_XVFB ${CMAKE_SOURCE_DIR}/tests/e2e/on_xvfb.sh)
endif()

# kubos_add_xcb_test(TEST_NAME TARGET [ARGS ...]) — runs a Qt Test executable on a real X
# server, for rules that hang on focus or activation (offscreen fakes them). These tests
# take turns, as their windows compete for the focus of one machine. With a display and no
# bus address, libdbus would autolaunch a bus daemon for the toolkit (and leave its address
# in ~/.dbus of the real home): these tests get an address that connects nowhere.
function(kubos_add_xcb_test name target)
  if(NOT KUBOS_ON_XVFB)
    return()
  endif()
  add_test(NAME ${name} COMMAND ${KUBOS_ON_XVFB} $<TARGET_FILE:${target}> ${ARGN})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${KUBOS_TEST_TIMEOUT} LABELS window
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;DBUS_SESSION_BUS_ADDRESS=disabled:" RESOURCE_LOCK xvfb)
endfunction()

# What a screen reader gets from a program, read through AT-SPI as Orca reads it:
# kubos_add_atspi_test(NAME PROGRAM SCRIPT [ARGS ...]) runs PROGRAM on its own X server and
# session bus with the accessibility bus, then the Python SCRIPT against it
# (trainer/accessibility_test.sh).
find_program(KUBOS_ATSPI_BUS_LAUNCHER at-spi-bus-launcher PATHS /usr/libexec NO_DEFAULT_PATH)
find_program(KUBOS_DBUS_RUN_SESSION_FOR_ATSPI dbus-run-session)
execute_process(COMMAND /usr/bin/python3 -c "import pyatspi"
    RESULT_VARIABLE KUBOS_NO_PYATSPI OUTPUT_QUIET ERROR_QUIET)
function(kubos_add_atspi_test name program script)
  if(NOT (KUBOS_ON_XVFB AND KUBOS_ATSPI_BUS_LAUNCHER AND KUBOS_DBUS_RUN_SESSION_FOR_ATSPI
          AND KUBOS_NO_PYATSPI EQUAL 0))
    message(STATUS "${name} left out: it needs Xvfb, dbus-run-session, "
        "at-spi-bus-launcher (at-spi2-core) and python3-pyatspi")
    return()
  endif()
  add_test(NAME ${name}
    COMMAND ${CMAKE_SOURCE_DIR}/trainer/accessibility_test.sh ${program} ${script} ${ARGN})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 RESOURCE_LOCK xvfb LABELS e2e)
endfunction()
