// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_targets.h"
#include "memory_file.h"

#include "program_icon.h"

#include <algorithm>
#include <string_view>

namespace kubos_fuzz {

// Puts the input into a file that is refilled on each run and asks for the icon in it. No icon
// ends the run; one that comes back must be a PNG within the size limit, found unchanged in the
// input.
void ProgramIcon(Input data) {
    static MemoryFile file("program");
    file.fill(data);
    const auto icon = progman::programIcon(file.path());
    if (!icon) {
        return;
    }
    Check(icon->starts_with("\x89PNG\r\n\x1a\n"), "an icon does not start with the PNG signature");
    Check(icon->size() <= progman::kMaxIconBytes, "an icon is larger than the limit");
    const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    Check(bytes.find(*icon) != std::string_view::npos, "an icon is no run of the file's bytes");
}

}  // namespace kubos_fuzz
