// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_copy.h"
#include "qt_printers_test.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace setup;
namespace fs = std::filesystem;

namespace {

// Keeps the calls in order as the lines a window would show, so one list comparison checks the
// texts, their number and their order.
class RecordingProgress final : public CopyProgress {
  public:
    void Started(const QString& name) override { captions << "Copying : " + name; }
    void Advanced(int percent) override { captions << percentCaption(percent); }
    QStringList captions;
};

// A file that can't be opened reads as an empty string, so an empty result doesn't prove that the
// file exists; targetFolder() does.
std::string content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write(const fs::path& file, const std::string& data) {
    // The unnamed stream is closed at the end of the statement, so the data is in the file before
    // the caller goes on.
    std::ofstream(file, std::ios::binary) << data;
}

std::string pattern(std::size_t size) {
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        // The second term keeps the bytes from repeating every 256: byte 0 is 0, byte 256 is 1 and
        // byte 65535, the first of the second block, is 254. A block written twice or out of order
        // therefore shows.
        data[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    }
    return data;
}

class FileCopyTest : public testing::Test {
  protected:
    void SetUp() override {
        // A parameterised test is named "Name/0", which would make a folder in a folder.
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        // Process number and test name keep tests that run at the same time out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("kubos-copy-" + std::to_string(::getpid()) + "-" + test);
        fs::remove_all(dir);
        fs::create_directories(dir / "src");
        fs::create_directories(dir / "dst");
    }
    void TearDown() override {
        // Emptying a folder needs write and search permission on it, so the owner's are put back
        // before the removal.
        fs::permissions(dir / "dst", fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    // Dot names are listed too, so a forgotten temporary copy or set-aside file makes a comparison
    // fail. Sorted because a directory iterator promises no order.
    std::vector<std::string> targetFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir / "dst")) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path dir;
    RecordingProgress progress;
};

}  // namespace

TEST(percentCaption, RightAlignedInThree) {
    EXPECT_EQ(percentCaption(5), "% of file copied =   5%");
    EXPECT_EQ(percentCaption(50), "% of file copied =  50%");
    EXPECT_EQ(percentCaption(100), "% of file copied = 100%");
    // Not padded, unlike percentCaption(0), which would have three blanks before the 0.
    EXPECT_EQ(startCaption(), "% of file copied = 0%");
}

TEST(percentCopied, RoundsAndStopsAtHundred) {
    EXPECT_EQ(percentCopied(100000, 100000 - 65535), 66);
    EXPECT_EQ(percentCopied(100000, 100000 - 2 * 65535), 100);
    EXPECT_EQ(percentCopied(0, 0), 0);
    // Large files must not overflow the per-cent arithmetic.
    EXPECT_EQ(percentCopied(std::int64_t{40} << 20, std::int64_t{20} << 20), 50);
}

// `name` becomes the end of the test's name, where googletest takes only letters, digits and
// underscores. `captions` leaves out the "Copying : " line, which the test puts in front.
struct SizeCase {
    const char* name;
    std::size_t size;
    QStringList captions;
};

class CopySizes : public FileCopyTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(CopySizes, CopiesInBlocksWithTheDisplay) {
    const std::string data = pattern(GetParam().size);
    write(dir / "src" / "Kubos.exe", data);
    EXPECT_EQ(copyFileInBlocks(dir / "src" / "Kubos.exe", dir / "dst" / "Kubos.exe", "Kubos.exe",
                               progress),
              kCopied);
    EXPECT_EQ(content(dir / "dst" / "Kubos.exe"), data);
    EXPECT_EQ(progress.captions, QStringList{"Copying : Kubos.exe"} + GetParam().captions);
    // Nothing but the target may be left; for the empty file this is also the check that it was
    // created.
    EXPECT_EQ(targetFolder(), std::vector<std::string>{"Kubos.exe"});
}

// The sizes lie around the block limit. One byte over takes two blocks: 65535 of 65536 already
// rounds to 100, then the last byte reports 100 again. The empty file never enters the loop and
// has no per-cent line.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CopySizes,
    testing::Values(
        SizeCase{"empty", 0, {}}, SizeCase{"oneFullBlock", 65535, {"% of file copied = 100%"}},
        SizeCase{"oneByteOver", 65536, {"% of file copied = 100%", "% of file copied = 100%"}},
        SizeCase{"twoBlocks", 100000, {"% of file copied =  66%", "% of file copied = 100%"}}),
    [](const auto& row) { return row.param.name; });

TEST_F(FileCopyTest, NoFreeMemoryStillCopiesOneByteAtATime) {
    write(dir / "src" / "Readme.txt", "abc");
    EXPECT_EQ(copyFileInBlocks(dir / "src" / "Readme.txt", dir / "dst" / "Readme.txt", "Readme.txt",
                               progress, 0),
              kCopied);
    EXPECT_EQ(content(dir / "dst" / "Readme.txt"), "abc");
    // The name and one figure for each of the three one-byte blocks.
    EXPECT_EQ(progress.captions.size(), 4);
}

TEST_F(FileCopyTest, ReplacesAnOlderFileAndKeepsPermissions) {
    write(dir / "src" / "Setup.exe", "new program");
    fs::permissions(dir / "src" / "Setup.exe", fs::perms::owner_exec, fs::perm_options::add);
    // Longer than the new file, so any of its bytes left behind the new content would show.
    write(dir / "dst" / "Setup.exe", "an older and longer program");
    EXPECT_EQ(copyFileInBlocks(dir / "src" / "Setup.exe", dir / "dst" / "Setup.exe", "Setup.exe",
                               progress),
              kCopied);
    EXPECT_EQ(content(dir / "dst" / "Setup.exe"), "new program");
    EXPECT_NE(fs::status(dir / "dst" / "Setup.exe").permissions() & fs::perms::owner_exec,
              fs::perms::none);
}

TEST_F(FileCopyTest, MissingSourceOrTargetFolder) {
    EXPECT_EQ(copyFileInBlocks(dir / "src" / "Gauge.vbx", dir / "dst" / "Gauge.vbx", "Gauge.vbx",
                               progress),
              kSourceNotOpened);
    // A folder as the source opens but is no regular file.
    EXPECT_EQ(copyFileInBlocks(dir / "src", dir / "dst" / "Gauge.vbx", "Gauge.vbx", progress),
              kSourceNotOpened);
    write(dir / "src" / "Gauge.vbx", "gauge");
    EXPECT_EQ(copyFileInBlocks(dir / "src" / "Gauge.vbx", dir / "none" / "Gauge.vbx", "Gauge.vbx",
                               progress),
              kTargetNotCreated);
    // Started() is called only once source and temporary copy are both open, so these failures
    // report nothing.
    EXPECT_TRUE(progress.captions.isEmpty());
}

TEST_F(FileCopyTest, FailedWriteLeavesNoHalfFileUnderTheProductName) {
    write(dir / "src" / "Kubos.exe", pattern(100000));
    write(dir / "dst" / "Kubos.exe", "the old trainer");
    // A file size limit makes the second block's write fail, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Lies between one block and the whole file: the first 65535 bytes fit, the second block stops
    // at the limit. Only the soft limit is lowered, so the process may raise it again.
    small.rlim_cur = 70000;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // Kept in a variable so the limit is lifted before the checks, which may write output of their
    // own.
    const int result = copyFileInBlocks(dir / "src" / "Kubos.exe", dir / "dst" / "Kubos.exe",
                                        "Kubos.exe", progress);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(result, kWriteError);
    EXPECT_EQ(content(dir / "dst" / "Kubos.exe"), "the old trainer");
    EXPECT_EQ(targetFolder(), std::vector<std::string>{"Kubos.exe"});
}

// A disk's read-only modes do not reach the installation: its files stay replaceable, and
// its programs runnable.
TEST_F(FileCopyTest, CopiesGetTheModesOfAnInstallation) {
    // A fixed mask makes the expected modes independent of the caller's: 0666 without 022 is 0644,
    // and 0777 without 022 is 0755.
    const mode_t mask = ::umask(022);
    write(dir / "src" / "Readme.txt", "notes");
    write(dir / "src" / "Setup.exe", "program");
    // Set after writing, since a file without write permission could not be filled by name.
    fs::permissions(dir / "src" / "Readme.txt", fs::perms(0444));
    fs::permissions(dir / "src" / "Setup.exe", fs::perms(0555));
    for (const char* name : {"Readme.txt", "Setup.exe"}) {
        EXPECT_EQ(copyFileInBlocks(dir / "src" / name, dir / "dst" / name, name, progress),
                  kCopied);
    }
    ::umask(mask);
    EXPECT_EQ(fs::status(dir / "dst" / "Readme.txt").permissions(), fs::perms(0644));
    EXPECT_EQ(fs::status(dir / "dst" / "Setup.exe").permissions(), fs::perms(0755));
}

// Copies go in place together or not at all: when one cannot, those already put there
// are taken back and the files they replaced return.
TEST_F(FileCopyTest, StagedFilesGoInPlaceTogetherOrNotAtAll) {
    write(dir / "src" / "Setup.exe", "new setup");
    write(dir / "src" / "Gauge.vbx", "new gauge");
    write(dir / "src" / "Kubos.exe", "new trainer");
    write(dir / "dst" / "Setup.exe", "old setup");
    {
        // The inner block ends the object's life before the folder is checked, so the destructor's
        // removal of the unplaced copy is tested too.
        StagedFiles staged;
        for (const char* name : {"Setup.exe", "Gauge.vbx", "Kubos.exe"}) {
            EXPECT_EQ(staged.Copy(dir / "src" / name, dir / "dst" / name, name, progress), kCopied);
        }
        // Copy() writes only beside the target; the old file stays until PutInPlace().
        EXPECT_EQ(content(dir / "dst" / "Setup.exe"), "old setup");
        // Something in the way of the last one by the time they are put in place.
        fs::create_directories(dir / "dst" / "Kubos.exe" / "inside");
        // A folder can't be renamed onto the plain file that reserves its waiting name, so the
        // third step fails. By then Setup.exe has been replaced and Gauge.vbx added, which tries
        // both ways of undoing.
        EXPECT_FALSE(staged.PutInPlace());
    }
    EXPECT_EQ(content(dir / "dst" / "Setup.exe"), "old setup");
    // Kubos.exe is the folder in the way, left where it was; Gauge.vbx is gone again.
    EXPECT_EQ(targetFolder(), (std::vector<std::string>{"Kubos.exe", "Setup.exe"}));
    // Copy() refuses a folder as target, so it has to go before the second attempt.
    fs::remove_all(dir / "dst" / "Kubos.exe");
    StagedFiles again;
    EXPECT_EQ(
        again.Copy(dir / "src" / "Kubos.exe", dir / "dst" / "Kubos.exe", "Kubos.exe", progress),
        kCopied);
    EXPECT_TRUE(again.PutInPlace());
    EXPECT_EQ(content(dir / "dst" / "Kubos.exe"), "new trainer");
    EXPECT_EQ(targetFolder(), (std::vector<std::string>{"Kubos.exe", "Setup.exe"}));
}
