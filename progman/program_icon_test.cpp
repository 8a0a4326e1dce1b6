// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_icon.h"

#include "icon_programs_testing.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using progman::programIcon;

namespace {

class ProgramIconTest : public ::testing::Test {
  protected:
    ProgramIconTest()
        : dir_(fs::temp_directory_path() / ("kubos-icon-" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~ProgramIconTest() override { fs::remove_all(dir_); }

    static std::string readAll(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void write(const fs::path& file, const std::string& content) {
        std::ofstream(file, std::ios::binary) << content;
    }

    fs::path dir_;
};

TEST_F(ProgramIconTest, TheIconSectionIsReadAsItWasPutIn) {
    const std::string png = icon_programs::pngOf(Qt::red, 48);
    icon_programs::writeProgram(dir_ / "prog", png);
    EXPECT_EQ(programIcon(dir_ / "prog"), png);
    // Stripped as the disk's programs are, the section stays.
    ASSERT_EQ(std::system(("strip --strip-unneeded '" + (dir_ / "prog").string() + "'").c_str()),
              0);
    EXPECT_EQ(programIcon(dir_ / "prog"), png);
    // A 32-bit program too.
    icon_programs::writeProgram(dir_ / "prog32", png, ".icon", "elf32-i386");
    EXPECT_EQ(programIcon(dir_ / "prog32"), png);
}

TEST_F(ProgramIconTest, FilesWithoutAnIconGiveNone) {
    icon_programs::writeProgram(dir_ / "other-section", icon_programs::pngOf(Qt::red), ".iconx");
    icon_programs::writeProgram(dir_ / "not-png", "GIF89a and so on");
    icon_programs::writeProgram(dir_ / "too-big",
                                "\x89PNG\r\n\x1a\n" + std::string(progman::kMaxIconBytes, 'x'));
    write(dir_ / "script", "#!/bin/sh\n");
    write(dir_ / "elf-magic-only",
          "\x7f"
          "ELF");
    ::mkfifo((dir_ / "fifo").c_str(), 0600);  // never opened
    for (const char* file :
         {"other-section", "not-png", "too-big", "script", "elf-magic-only", "fifo", "missing"}) {
        EXPECT_EQ(programIcon(dir_ / file), std::nullopt) << file;
    }
    EXPECT_EQ(programIcon("/bin/true"), std::nullopt);
}

// A cut program gives its icon whole or nothing; a damaged header table at most another PNG-led
// run of the program's own bytes.
TEST_F(ProgramIconTest, DamagedProgramsGiveTheIconWholeOrNothing) {
    const std::string png = icon_programs::pngOf(Qt::blue);
    icon_programs::writeProgram(dir_ / "prog", png);
    const std::string program = readAll(dir_ / "prog");
    const fs::path damaged = dir_ / "damaged";
    for (std::size_t size = 0; size < program.size(); size += 97) {
        write(damaged, program.substr(0, size));
        const auto icon = programIcon(damaged);
        EXPECT_TRUE(!icon || *icon == png) << "cut at " << size;
    }
    // The file header and the section header table (e_shoff: 64-bit, little-endian here).
    std::size_t table = 0;
    for (int i = 7; i >= 0; --i) {
        table = table << 8 | static_cast<unsigned char>(program[40 + i]);
    }
    ASSERT_LT(table, program.size());
    for (std::size_t at = 0; at < program.size(); at = at == 63 ? table : at + 1) {
        for (const char value : {char(0x00), char(0x7f), char(-1)}) {
            std::string copy = program;
            copy[at] = value;
            write(damaged, copy);
            const auto icon = programIcon(damaged);
            EXPECT_TRUE(!icon || (icon->starts_with("\x89PNG\r\n\x1a\n") &&
                                  copy.find(*icon) != std::string::npos))
                << "byte " << at << " set to " << int(value);
        }
    }
}

// A 64-bit little-endian program made by hand: the file header, a section header table of
// three (none, the icon, the names) from byte 64 to 256, then the names and the icon.
// namesIndex is the header's section-name index, e_shstrndx.
std::string handMadeProgram(std::uint16_t namesIndex) {
    const std::string names("\0.icon\0", 7);
    const std::string icon = "\x89PNG\r\n\x1a\n" + std::string(8, 'i');
    std::string file(256, '\0');
    auto put = [&](std::size_t at, std::uint64_t value, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) {
            file[at + i] = static_cast<char>(value >> (8 * i));
        }
    };
    file.replace(0, 6,
                 "\x7f"
                 "ELF\x02\x01");
    put(40, 64, 8);          // e_shoff
    put(58, 64, 2);          // e_shentsize
    put(60, 3, 2);           // e_shnum
    put(62, namesIndex, 2);  // e_shstrndx
    auto section = [&](std::size_t i, std::uint32_t name, std::uint32_t type, std::uint64_t offset,
                       std::uint64_t size) {
        const std::size_t at = 64 + 64 * i;
        put(at, name, 4);
        put(at + 4, type, 4);
        put(at + 24, offset, 8);
        put(at + 32, size, 8);
    };
    section(1, 1, 1, 256 + names.size(), icon.size());  // SHT_PROGBITS, named ".icon"
    section(2, 0, 3, 256, names.size());                // SHT_STRTAB
    return file + names + icon;
}

// The section-name index is the last header or none: at the count it points past the table.
TEST_F(ProgramIconTest, TheNamesIndexStopsAtTheLastHeader) {
    const std::string icon = "\x89PNG\r\n\x1a\n" + std::string(8, 'i');
    write(dir_ / "last", handMadeProgram(2));
    EXPECT_EQ(programIcon(dir_ / "last"), icon);
    write(dir_ / "past-the-table", handMadeProgram(3));
    EXPECT_EQ(programIcon(dir_ / "past-the-table"), std::nullopt);
}

}  // namespace
