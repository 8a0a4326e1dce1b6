// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_targets.h"

#include "learners/user_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A type of its own lets the replay tell a broken promise from other exceptions, which are not
// caught there.
struct Violation : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throwing leaves the target at its first broken promise without ending the process, so the
// remaining files still run.
void throwDice(std::string_view what) {
    throw Violation(std::string(what));
}

std::vector<std::uint8_t> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Target {
    const char* name;  // also the corpus folder
    void (*run)(kubos_fuzz::Input);
};

// Only targets listed here are replayed. The name also becomes part of the test's name, so it must
// be unique and hold only letters, digits and underscores.
const Target kTargets[] = {
    {"learner_record", kubos_fuzz::LearnerRecord},
    {"progman_commands", kubos_fuzz::ProgmanCommands},
    {"desktop_entry", kubos_fuzz::DesktopEntry},
    {"dos_path", kubos_fuzz::DosPath},
    {"setup_path", kubos_fuzz::SetupPath},
    {"help_macro", kubos_fuzz::HelpMacro},
    {"progman_menu", kubos_fuzz::ProgmanMenu},
    {"setup_commands", kubos_fuzz::SetupCommands},
    {"program_icon", kubos_fuzz::ProgramIcon},
    {"history_csv", kubos_fuzz::HistoryCsv},
};

class CorpusReplay : public testing::TestWithParam<Target> {};

// Every kept input, including each crash the fuzzers found, still keeps every promise.
TEST_P(CorpusReplay, EveryKeptInputHolds) {
    const fs::path folder = fs::path(KUBOS_FUZZ_CORPUS) / GetParam().name;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    // With no files the loop below would check nothing and the test would pass.
    ASSERT_FALSE(files.empty()) << "no seeds in " << folder;
    // The directory is read in no fixed order; sorting makes failures appear in the same order on
    // each run.
    std::sort(files.begin(), files.end());
    kubos_fuzz::setViolationHandler(throwDice);
    for (const auto& file : files) {
        const auto bytes = ReadAll(file);
        try {
            GetParam().run(bytes);
        } catch (const Violation& v) {
            ADD_FAILURE() << file.filename() << ": " << v.what();
        }
    }
    // Puts back the default of printing and aborting.
    kubos_fuzz::setViolationHandler(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplay, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<Target>& row) {
                             return std::string(row.param.name);
                         });

// A learner file laid out by hand from the record layout, read field by field.
TEST(LearnerSeeds, GoldenFileReadsAsWritten) {
    const auto bytes = ReadAll(fs::path(KUBOS_FUZZ_CORPUS) / "learner_record" / "golden.cfg");
    // The size is checked first because the span below takes 47 bytes from the buffer without
    // looking at its length.
    ASSERT_EQ(bytes.size(), learners::kUserRecordSize);
    learners::UserRecord record;
    // The result is false when the record was read.
    ASSERT_FALSE(learners::parseUserRecord(std::span<const std::uint8_t, 47>(bytes.data(), 47),
                                           "kubos.cfg", record));
    EXPECT_EQ(learners::UserNameText(record), U"J\u00FCrgen M\u00FCller");
    // The two bytes differ, so reading them in the wrong order would give 0x3412.
    EXPECT_EQ(record.RandomWord1, 0x1234);
    EXPECT_EQ(record.Pin, 4711);
    EXPECT_EQ(record.LastCompleted, 3);
    // The top bit is set: read as a signed 16-bit number this would be -292.
    EXPECT_EQ(record.RandomWord2, 0xFEDC);
    EXPECT_EQ(record.RecordDate, 729000.0);
}

}  // namespace
