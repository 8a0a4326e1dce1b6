// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "product_files.h"

#include "dos.h"
#include "ordinary_user.h"
#include "qt_printers_test.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <optional>

using namespace setup;
namespace fs = std::filesystem;

namespace {

// Tests the space check, the protection of installation disks and the target folder check against
// real files in a temporary folder. Each test gets a fresh tree from the fixture: drive A: is a
// labelled disk, and C: holds a labelled copy of it beside an unlabelled installed folder. The
// tests address these by DOS path through dos_ and look at the host files directly to see what
// happened.
void write(const fs::path& file, const std::string& data) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << data;
}

// Fills the CopyProgress parameter where a test has no interest in the progress.
class NullProgress final : public CopyProgress {
  public:
    void Started(const QString&) override {}
    void Advanced(int) override {}
};

// A disk on A: with the eight files, a labelled copy of it and other folders on C:.
class ProductFilesTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kubos-products-XXXXXX").string();
        // mkdtemp writes the final name over the six X's, so it needs the string's own writable
        // buffer.
        root_ = mkdtemp(pattern.data());
        // An ordinary user may look in, so only a file's own mode can stop a read.
        fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read |
                                   fs::perms::others_exec);
        for (const char* name : ProductFiles) {
            // The size matters: eight files of 100 bytes make the 800 that the space test expects.
            write(disk() / name, std::string(100, 'x'));
            write(c() / "disk" / name, "a copy of the disk");
            write(c() / "kubos" / name, "installed");
        }
        write(c() / "disk" / dos::kDiskLabelFile, "label");
        write(disk() / dos::kDiskLabelFile, "label");
        DriveTable table;
        table.map('A', disk());
        table.map('C', c());
        // dos_ is optional because it can only be made once the folders and the drive table exist.
        dos_.emplace(table);
    }
    void TearDown() override {
        std::error_code ec;
        // A test may have taken away this file's mode or the file itself; the error_code overloads
        // keep either from throwing here.
        fs::permissions(disk() / "Gauge.vbx", fs::perms::owner_all, ec);
        fs::remove_all(root_, ec);
    }
    using DriveTable = dos::DriveTable;
    fs::path disk() const { return root_ / "a"; }
    fs::path c() const { return root_ / "c"; }

    fs::path root_;
    std::optional<dos::Dos> dos_;
};

}  // namespace

TEST_F(ProductFilesTest, RequiredSpaceOpensEveryFile) {
    // The label also lies on A: but is not in ProductFiles, so its five bytes are not counted.
    EXPECT_EQ(requiredSpace(*dos_, "A:"), 800);
    // A file that can be sized but not read stops the check, as a missing one does.
    fs::permissions(disk() / "Gauge.vbx", fs::perms::none);
    // Root can read a file whatever its mode, so the attempt goes through ordinary_user::run.
    const std::string why = ordinary_user::run(
        [&] {
            try {
                requiredSpace(*dos_, "A:");
                ADD_FAILURE() << "an unreadable file passed the space check";
            } catch (const dos::DosError& e) {
                EXPECT_EQ(e.code(), dos::errAccessDenied);
            }
        },
        ::testing::Test::HasFailure);
    EXPECT_EQ(why, "");
    // Removing a file needs write access to its folder, not to the file, so the empty mode does
    // not matter.
    fs::remove(disk() / "Gauge.vbx");
    try {
        requiredSpace(*dos_, "A:");
        ADD_FAILURE() << "a missing file passed the space check";
    } catch (const dos::DosError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
}

TEST_F(ProductFilesTest, NothingOfAnInstallationDiskIsDeletedOrReplaced) {
    // The second path names the host folder "disk" in other letter case.
    for (const char* dir : {"A:", "c:\\DISK"}) {
        SCOPED_TRACE(dir);
        EXPECT_FALSE(deleteInstalledFile(*dos_, pathIn(dir, "Kubos.exe")));
        NullProgress progress;
        StagedFiles staged;
        // The source in c:\kubos exists, so the refusal has to come from the target.
        EXPECT_EQ(
            CopyProductFile(*dos_, progress, staged, "Readme.txt", "Readme.txt", "c:\\kubos", dir),
            kTargetNotCreated);
    }
    for (const char* name : ProductFiles) {
        EXPECT_TRUE(fs::exists(disk() / name)) << name;
        EXPECT_TRUE(fs::exists(c() / "disk" / name)) << name;
    }
    // The counterpart: the same call succeeds in a folder without a label.
    EXPECT_TRUE(deleteInstalledFile(*dos_, "c:\\kubos\\Kubos.exe"));
}

TEST_F(ProductFilesTest, TargetFoldersSetupRefuses) {
    struct Case {
        const char* target;
        bool forMenus;
        TargetProblem problem;
    };
    write(c() / "100%" / "x", "");
    // "c:\new folder" does not exist and is still accepted, while "a:\." has to be recognised as
    // the disk's root.
    const Case cases[] = {
        {"c:\\kubos", true, TargetProblem::None},
        {"c:\\new folder", true, TargetProblem::None},
        {"c:\\disk", false, TargetProblem::InstallationDisk},
        {"a:\\.", true, TargetProblem::InstallationDisk},
        {"c:\\100%\\kubos", true, TargetProblem::Percent},
        {"c:\\100%", false, TargetProblem::None},  // copying only makes no menu entries
        {"q:\\kubos", true, TargetProblem::None},  // no such drive: the drive checks say so
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.target);
        EXPECT_EQ(checkTargetFolder(*dos_, test.target, test.forMenus), test.problem);
    }

    // A drive whose folder's name is not UTF-8 text.
    const fs::path latin1 = root_ / "J\xf6rg";
    fs::create_directories(latin1);
    DriveTable table;
    table.map('D', latin1);
    const dos::Dos other(table);
    // The DOS path is plain ASCII; the bad byte comes from the folder behind D:, which shows that
    // the host path is tested.
    EXPECT_EQ(checkTargetFolder(other, "d:\\kubos", false), TargetProblem::NotUtf8);
}
