// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "setup_checks.h"
#include "qt_printers_test.h"

#include <gtest/gtest.h>

using namespace setup;

// Pins the setup rules by example, with no window or disk involved. TidyPath runs from a table of
// TidyCase rows, each becoming a test named after its row, while the other functions have plain
// tests. The cases sit mostly at the edges: empty text, bare drives, length limits and the first
// version that passes.
struct TidyCase {
    const char* name;
    QString text;
    QString tidied;
};

class TidyPathTest : public testing::TestWithParam<TidyCase> {};

TEST_P(TidyPathTest, RemovesLeadingSpacesAndTrailingBackslashes) {
    EXPECT_EQ(TidyPath(GetParam().text), GetParam().tidied);
}

// GoogleTest allows only letters, digits and underscores in these names, and each must be unique,
// since the lambda below turns `name` into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, TidyPathTest,
    testing::Values(TidyCase{"empty", "", ""}, TidyCase{"spacesOnly", "    ", ""},
                    TidyCase{"both", "  c:\\kubos\\\\", "c:\\kubos"},
                    TidyCase{"driveRoot", "c:\\", "c:"},
                    TidyCase{"innerAndTrailingSpacesKept", " c:\\my dir ", "c:\\my dir "},
                    TidyCase{"backslashesOnly", "\\\\", ""},
                    TidyCase{"spaceAfterBackslashStops", "c:\\ ", "c:\\ "},
                    TidyCase{"cutTo255", QString(300, 'x'), QString(255, 'x')}),
    [](const auto& row) { return row.param.name; });

TEST(sourceDirOf, KeepsTheDirectoryPartTidiedAndCut) {
    EXPECT_EQ(sourceDirOf("A:\\SETUP.EXE"), "A:");
    EXPECT_EQ(sourceDirOf("C:\\KUBOS\\SETUP.EXE"), "C:\\KUBOS");
    EXPECT_EQ(sourceDirOf("B:SETUP.EXE"), "B:");
    // The directory part is 3 + 80 characters, so the 63-character cut leaves "C:\" and 60 of the
    // D's.
    const QString deep = "C:\\" + QString(80, 'D') + "\\SETUP.EXE";
    EXPECT_EQ(sourceDirOf(deep), deep.left(63));
}

TEST(onHardDisk, FromDriveCOnwards) {
    EXPECT_FALSE(onHardDisk("A:"));
    EXPECT_FALSE(onHardDisk("b:\\x"));
    EXPECT_TRUE(onHardDisk("c:\\kubos"));
    EXPECT_TRUE(onHardDisk("Z:"));
    // Empty text counts as drive 0, which is below 3.
    EXPECT_FALSE(onHardDisk(""));
}

TEST(versionPasses, FromThreePointTen) {
    EXPECT_FALSE(versionPasses(3, 0));
    // The minor number is compared as an integer, so 9 is less than 10.
    EXPECT_FALSE(versionPasses(3, 9));
    // A high minor number cannot make up for a major below 3.
    EXPECT_FALSE(versionPasses(2, 99));
    EXPECT_TRUE(versionPasses(3, 10));
    EXPECT_TRUE(versionPasses(3, 11));
    EXPECT_TRUE(versionPasses(3, 95));
    EXPECT_TRUE(versionPasses(4, 0));
}

TEST(checkDirectory, BlankAndMissingDrive) {
    EXPECT_EQ(checkDirectory(""), DirectoryCheck::Blank);
    // This is what TidyPath leaves of "c:\", so a drive root is refused as NoDrive.
    EXPECT_EQ(checkDirectory("c:"), DirectoryCheck::NoDrive);
    EXPECT_EQ(checkDirectory("kubos"), DirectoryCheck::NoDrive);
    // Long enough, but its second character is a backslash, not a colon.
    EXPECT_EQ(checkDirectory("\\\\kubos"), DirectoryCheck::NoDrive);
    // Only the length and the colon are checked.
    EXPECT_EQ(checkDirectory("c:kubos"), DirectoryCheck::Ok);
    EXPECT_EQ(checkDirectory("c:\\kubos"), DirectoryCheck::Ok);
}

TEST(driveNumber, CountsFromA) {
    EXPECT_EQ(driveNumber("a:"), 1);
    EXPECT_EQ(driveNumber("B:\\"), 2);
    EXPECT_EQ(driveNumber("c:\\kubos"), 3);
    // '1' is 49 and 'A' is 65, giving -15; the test asks only for 0 or less.
    EXPECT_LE(driveNumber("1:\\x"), 0);
}
