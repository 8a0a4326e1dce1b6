# SPDX-FileCopyrightText: The Kubos developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DPROGRAM=file -DPNG=file -DOBJCOPY=objcopy -P check_program_icon.cmake
# Fails unless PROGRAM's ".icon" section holds exactly PNG.
# Dumped outside the program's folder, which may be the installation disk.
string(RANDOM LENGTH 12 tag)
set(tmp "$ENV{TMPDIR}")
if(NOT tmp)
    set(tmp /tmp)
endif()
set(out "${tmp}/kubos-icon-check-${tag}.png")
execute_process(COMMAND "${OBJCOPY}" -O binary --only-section=.icon --dump-section ".icon=${out}"
                        "${PROGRAM}" "${out}.elf"
    RESULT_VARIABLE failed ERROR_VARIABLE message)
file(REMOVE "${out}.elf")
if(failed OR NOT EXISTS "${out}")
    message(FATAL_ERROR "${PROGRAM} carries no icon: ${message}")
endif()
file(SHA256 "${out}" carried)
file(SHA256 "${PNG}" drawn)
file(REMOVE "${out}")
if(NOT carried STREQUAL drawn)
    message(FATAL_ERROR "${PROGRAM} carries another icon than ${PNG}")
endif()
