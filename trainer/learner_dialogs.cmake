# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The log-in and new-user dialogs.
add_library(kubos_learner_dialogs STATIC Login.cpp Login.h Dialog.cpp Dialog.h
  secret_text.cpp secret_text.h)
target_include_directories(kubos_learner_dialogs PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kubos_learner_dialogs
  PUBLIC kubos_trainer_looks kubos_learners kubos_dialogs kubos_winhelp_api kubos_outside_help kubos_accessible
  Qt6::Widgets)

kubos_add_qtest(Login_test SOURCES Login_test.cpp learner_dialogs_testing.h LIBS kubos_learner_dialogs)
kubos_add_qtest(Dialog_test SOURCES Dialog_test.cpp learner_dialogs_testing.h LIBS kubos_learner_dialogs)

# Focus and activation are faked on offscreen; run the same tests on a real X server too.
kubos_add_xcb_test(Login_test_xcb Login_test)
kubos_add_xcb_test(Dialog_test_xcb Dialog_test)
