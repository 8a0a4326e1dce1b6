// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_targets.h"

#include <cstdio>
#include <cstdlib>

namespace kubos_fuzz {

namespace {
ViolationHandler handler = nullptr;
}

void setViolationHandler(ViolationHandler h) {
    handler = h;
}

void Check(bool holds, std::string_view what) {
    if (holds) {
        return;
    }
    // A handler may leave by throwing. If it returns, the message and abort still follow, so
    // callers can rely on the condition after Check.
    if (handler != nullptr) {
        handler(what);
    }
    std::fprintf(stderr, "invariant broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace kubos_fuzz
