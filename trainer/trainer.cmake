# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The trainer's windows and the kubos program.

# Faces, button pictures and the icon, shared by all the trainer's windows.
add_library(kubos_trainer_looks STATIC
    Fonts.cpp Fonts.h Icon.cpp Icon.h KeyboardStyle.cpp KeyboardStyle.h)
target_include_directories(kubos_trainer_looks PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kubos_trainer_looks PUBLIC kubos_looks Qt6::Widgets)

add_library(kubos_trainer_windows STATIC
    Main_h.cpp Main_h_layout.cpp Main_h_progress.cpp Main_h.h
    Main_h_accessible.cpp Main_h_accessible.h
    Application.cpp Application.h
    About.cpp About.h
    LocalFigures.cpp LocalFigures.h
    Outcomes.cpp Outcomes.h
    Main_h_history.cpp HistoryFailure.cpp HistoryFailure.h
    Progress.cpp Progress.h ProgressChart.cpp ProgressChart.h
    WindowPlace.cpp WindowPlace.h
    Phrases.cpp Phrases.h
    widgets/OutcomeChart.cpp widgets/OutcomeChart.h
    widgets/OutcomeChartAccessible.cpp widgets/OutcomeChartAccessible.h
    widgets/OutcomeLayout.cpp widgets/OutcomeLayout.h
    widgets/OutcomeCanvas.cpp widgets/OutcomeCanvas.h
    widgets/CountsView.cpp widgets/CountsView.h
    widgets/AtOrBelowView.cpp widgets/AtOrBelowView.h
    widgets/HitRateChart.cpp widgets/HitRateChart.h widgets/ChartPaint.h
    widgets/FocusMark.cpp widgets/FocusMark.h
    widgets/Panel.cpp widgets/Panel.h
    widgets/DiceTable.cpp widgets/DiceTable.h
    widgets/SpinEdit.cpp widgets/SpinEdit.h
    widgets/SpinButton.cpp widgets/SpinButton.h)
target_include_directories(kubos_trainer_windows PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kubos_trainer_windows PUBLIC
    kubos_trainer_looks kubos_engine kubos_learners kubos_history kubos_learner_dialogs
    kubos_outside_controls kubos_outside_help kubos_dialogs kubos_winhelp_api kubos_dos kubos_accessible
    kubos_i18n
    Qt6::Widgets)

add_executable(kubos main.cpp)
# Packed relative relocations (glibc 2.36 reads them): the vtables' relocations take a
# fraction of the room, which keeps the disk within a floppy.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" KUBOS_PACKED_RELOCS)
if(KUBOS_PACKED_RELOCS)
    target_link_options(kubos PRIVATE "-Wl,-z,pack-relative-relocs")
endif()
find_package(Fontconfig REQUIRED)
target_link_libraries(kubos PRIVATE kubos_trainer_windows kubos_winhelp_on_demand kubos_frames kubos_dde
    kubos_i18n kubos_trainer_translations
    Fontconfig::Fontconfig)

# The die as a PNG, drawn by the windows' own icon code: carried in the program file and
# installed into the desktop's icon theme (packaging/).
add_executable(kubos_render_icon render_icon.cpp)
target_link_libraries(kubos_render_icon PRIVATE kubos_trainer_looks kubos_icon_writer)
set_target_properties(kubos_render_icon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
kubos_program_icon(kubos kubos_render_icon)
# The help file travels with the program.
if(TARGET kubos_help)
    add_dependencies(kubos kubos_help)
endif()

kubos_add_qtest(Main_h_test SOURCES Main_h_test.cpp LIBS kubos_trainer_windows kubos_test_support
  kubos_frames kubos_translations)
kubos_add_xcb_test(Main_h_test_xcb Main_h_test)
kubos_add_qtest(Main_h_progress_test SOURCES Main_h_progress_test.cpp
    LIBS kubos_trainer_windows kubos_test_support)

kubos_add_qtest(Outcomes_test SOURCES Outcomes_test.cpp LIBS kubos_trainer_windows kubos_test_support)
kubos_add_xcb_test(Outcomes_test_xcb Outcomes_test)
kubos_add_qtest(Application_test SOURCES Application_test.cpp
    LIBS kubos_trainer_windows kubos_test_support)

# What a screen reader reads and sets in the main window, through AT-SPI.
kubos_add_atspi_test(accessibility_test $<TARGET_FILE:kubos>
    ${CMAKE_CURRENT_SOURCE_DIR}/accessibility_test.py)
# The learner "Ann Lee", PIN 1234, exercise 2 completed, saved long ago: a log-in first.
set(KUBOS_ANN_LEE_LEARNER_FILE
    07416e6e204c656500000000000000000000000000000000000000000000000000d204020000000000000000000000)
foreach(journey pin learner menu)
  kubos_add_atspi_test(${journey}_accessibility_test $<TARGET_FILE:kubos>
      ${CMAKE_CURRENT_SOURCE_DIR}/${journey}_accessibility_test.py ${KUBOS_ANN_LEE_LEARNER_FILE})
endforeach()
if(TEST menu_accessibility_test)
  set_tests_properties(menu_accessibility_test PROPERTIES ENVIRONMENT WINDOW_MANAGER=openbox)
endif()
# Setup from the installation disk, on the same bus and recorder.
kubos_add_atspi_test(setup_accessibility_test ${CMAKE_BINARY_DIR}/disk/Setup.exe
    ${CMAKE_SOURCE_DIR}/setup/accessibility_test.py)

# Every translated text fits the fixed layout.
kubos_add_qtest(translated_layout_test SOURCES translated_layout_test.cpp
    LIBS kubos_trainer_windows setup_window kubos_i18n kubos_translations kubos_test_support)
target_compile_definitions(translated_layout_test PRIVATE
    KUBOS_TRANSLATIONS_DIR="${PROJECT_SOURCE_DIR}/translations")

# The windows' figures in each language, as the help file writes them.
kubos_add_qtest(LocalFigures_test SOURCES LocalFigures_test.cpp
    LIBS kubos_trainer_windows kubos_i18n kubos_translations kubos_help_figures_lib)

kubos_add_qtest(Progress_test SOURCES Progress_test.cpp LIBS kubos_trainer_windows kubos_test_support)
kubos_add_qtest(Phrases_test SOURCES Phrases_test.cpp LIBS kubos_trainer_windows kubos_translations)
