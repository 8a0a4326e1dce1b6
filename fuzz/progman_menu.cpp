// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_targets.h"

#include "menu_tree.h"

#include <fstream>

namespace kubos_fuzz {

namespace {

namespace fs = std::filesystem;

// A menu tree and drives C: (with the product in c:\kubos, c:\my kubos and c:\100%) and D:
// (a folder whose name is not UTF-8). The programs carry icons: the trainer's, and in
// c:\kubos a setup with another one.
struct Fixture {
    MenuTree tree;
    dos::Dos drives;

    Fixture() : drives(table(tree.drives())) {
        for (const char* dir : {"c/kubos", "c/my kubos", "c/100%", "caf\xe9"}) {
            fs::create_directories(tree.drives() / dir);
            for (const char* file : {"kubos~su.hlp", "readme.txt"}) {
                std::ofstream(tree.drives() / dir / file) << "x";
            }
            fs::copy_file(KUBOS_FUZZ_ICON_PROGRAM, tree.drives() / dir / "kubos.exe");
            fs::copy_file(std::string(dir) == "c/kubos" ? KUBOS_FUZZ_OTHER_ICON_PROGRAM
                                                        : KUBOS_FUZZ_ICON_PROGRAM,
                          tree.drives() / dir / "setup.exe");
        }
    }

    static dos::DriveTable table(const fs::path& root) {
        dos::DriveTable t;
        t.map('C', root / "c");
        t.map('D', root / "caf\xe9");
        return t;
    }
};

}  // namespace

void ProgmanMenu(Input data) {
    static Fixture fixture;
    fixture.tree.reset();
    // One conversation; its command texts are separated by NUL bytes.
    progman::ProgramManager manager(fixture.tree.folders(), fixture.drives,
                                    fixture.tree.helpViewer());
    const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\0', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const bool done = manager.Execute(text.substr(start, end - start));
        const bool parsed = progman::parseCommands(text.substr(start, end - start)).ok();
        Check(parsed || !done, "a malformed text was carried out");
        start = end + 1;
    }
    fixture.tree.check();
}

}  // namespace kubos_fuzz
