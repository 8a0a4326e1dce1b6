// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds the help project in a folder of the build tree: the topics with their figures
// filled in, the pictures of the distributions, and the other project files as they are,
// with the same for each translation in a folder of its own.
//   kubos_help_figures <topics folder> <output folder>
#include "project.h"

#include <iostream>
#include <stdexcept>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kubos_help_figures <topics folder> <output folder>\n";
        return 2;
    }
    try {
        figures::buildProject(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "kubos_help_figures: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
