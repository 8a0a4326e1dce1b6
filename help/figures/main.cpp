// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds the help project in a folder of the build tree: the topics with their figures
// filled in, the pictures of the distributions, and the other project files as they are.
//   kubos_help_figures <topics folder> <output folder>
#include "sums.h"
#include "topics.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return text.str();
}

void Write(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kubos_help_figures <topics folder> <output folder>\n";
        return 2;
    }
    const fs::path source = argv[1];
    const fs::path output = argv[2];
    std::string current;
    try {
        const figures::AllFigures all = figures::computeAll();
        fs::create_directories(output);
        // A topic removed from the sources must not linger in the project's *.html.
        for (const auto& entry : fs::directory_iterator(output)) {
            const fs::path ext = entry.path().extension();
            if (ext == ".html" || ext == ".svg")
                fs::remove(entry.path());
        }
        for (const auto& entry : fs::directory_iterator(source)) {
            if (!entry.is_regular_file())
                continue;
            current = entry.path().filename().string();
            std::string text = Read(entry.path());
            if (entry.path().extension() == ".html") {
                text = figures::expandTopic(text, all);
                // A worked sum the topic states must hold with the numbers it prints.
                const std::vector<std::string> wrong = figures::wrongSums(text);
                if (!wrong.empty()) {
                    std::string all_wrong;
                    for (const std::string& sum : wrong) all_wrong += "\n  " + sum;
                    throw std::runtime_error("sums that do not hold:" + all_wrong);
                }
            }
            Write(output / entry.path().filename(), text);
        }
        current.clear();
        for (int exercise = 1; exercise <= 6; ++exercise) {
            Write(output / figures::pictureName(exercise),
                  figures::distributionSvg(exercise, all[static_cast<std::size_t>(exercise)]));
        }
    } catch (const std::exception& error) {
        std::cerr << "kubos_help_figures: " << (current.empty() ? "" : current + ": ")
                  << error.what() << "\n";
        return 1;
    }
    return 0;
}
