// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "made_folders.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class MadeFoldersTest : public ::testing::Test {
  protected:
    MadeFoldersTest()
        : root_(fs::temp_directory_path() / ("kubos-folders-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_ / "home");
    }
    ~MadeFoldersTest() override { fs::remove_all(root_); }

    fs::path root_;
};

// A folder the programs made goes once it is empty, with the folders made to reach it; a
// folder that was there before stays, and so does one that holds anything else.
TEST_F(MadeFoldersTest, OnlyFoldersMadeAndLeftEmptyGo) {
    const fs::path home = root_ / "home";
    fs::create_directories(home / ".config");  // the user's
    const fs::path menus = home / ".config" / "menus" / "applications-merged";
    ASSERT_TRUE(folders::makeFolders(menus));
    ASSERT_TRUE(folders::makeFolders(menus));  // made once, marked once
    std::ofstream(menus / "kubos.menu") << "menu";

    // Still holding a file: stays.
    folders::removeMadeFolderIfEmpty(menus);
    EXPECT_TRUE(fs::is_regular_file(menus / "kubos.menu"));

    fs::remove(menus / "kubos.menu");
    folders::removeMadeFolderIfEmpty(menus);
    EXPECT_FALSE(fs::exists(home / ".config" / "menus"));
    EXPECT_TRUE(fs::is_directory(home / ".config"));
    EXPECT_TRUE(fs::is_empty(home / ".config"));
}

TEST_F(MadeFoldersTest, FoldersTheUserHadOrFilledStay) {
    const fs::path cache = root_ / "home" / ".cache";
    const fs::path help = cache / "winhelp" / "help";
    fs::create_directories(help);  // the user's, empty
    ASSERT_TRUE(folders::makeFolders(help));
    folders::removeMadeFolderIfEmpty(help);
    EXPECT_TRUE(fs::is_directory(help));

    // Made, but something else put a file into the folder leading to it.
    const fs::path dirs = root_ / "home" / "share" / "desktop-directories";
    ASSERT_TRUE(folders::makeFolders(dirs));
    std::ofstream(root_ / "home" / "share" / "other.txt") << "x";
    folders::removeMadeFolderIfEmpty(dirs);
    EXPECT_FALSE(fs::exists(dirs));
    EXPECT_TRUE(fs::is_regular_file(root_ / "home" / "share" / "other.txt"));
}

}  // namespace
