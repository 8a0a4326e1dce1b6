// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_targets.h"

// KUBOS_FUZZ_ENTRY names the target function this program fuzzes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KUBOS_FUZZ_ENTRY(kubos_fuzz::Input(data, size));
    return 0;
}
