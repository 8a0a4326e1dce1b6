/*
 * Pins setup's text rules with example paths, drives and versions, many of them at the borders
 * where a result changes. TidyPath runs once for each row of a table; the other functions get
 * plain tests.
 */
#include "setup_checks.h"
#include "qt_printers_test.h"

#include <gtest/gtest.h>

using namespace setup;

struct TidyCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    QString text;
    QString tidied;
};

class TidyPathTest : public testing::TestWithParam<TidyCase> {};

TEST_P(TidyPathTest, RemovesLeadingSpacesAndTrailingBackslashes) {
    EXPECT_EQ(TidyPath(GetParam().text), GetParam().tidied);
}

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

TEST(SourceDirOf, KeepsTheDirectoryPartTidiedAndCut) {
    EXPECT_EQ(SourceDirOf("A:\\SETUP.EXE"), "A:");
    EXPECT_EQ(SourceDirOf("C:\\KUBOS\\SETUP.EXE"), "C:\\KUBOS");
    EXPECT_EQ(SourceDirOf("B:SETUP.EXE"), "B:");
    const QString deep = "C:\\" + QString(80, 'D') + "\\SETUP.EXE";
    EXPECT_EQ(SourceDirOf(deep), deep.left(63));
}

TEST(OnHardDisk, FromDriveCOnwards) {
    EXPECT_FALSE(OnHardDisk("A:"));
    EXPECT_FALSE(OnHardDisk("b:\\x"));
    EXPECT_TRUE(OnHardDisk("c:\\kubos"));
    EXPECT_TRUE(OnHardDisk("Z:"));
    // An empty text has drive number 0.
    EXPECT_FALSE(OnHardDisk(""));
}

TEST(VersionPasses, FromThreePointTen) {
    EXPECT_FALSE(VersionPasses(3, 0));
    // Minor versions are compared as whole numbers, so 9 is below 10.
    EXPECT_FALSE(VersionPasses(3, 9));
    EXPECT_FALSE(VersionPasses(2, 99));
    EXPECT_TRUE(VersionPasses(3, 10));
    EXPECT_TRUE(VersionPasses(3, 11));
    EXPECT_TRUE(VersionPasses(3, 95));
    EXPECT_TRUE(VersionPasses(4, 0));
}

TEST(CheckDirectory, BlankAndMissingDrive) {
    EXPECT_EQ(CheckDirectory(""), DirectoryCheck::Blank);
    EXPECT_EQ(CheckDirectory("c:"), DirectoryCheck::NoDrive);
    EXPECT_EQ(CheckDirectory("kubos"), DirectoryCheck::NoDrive);
    // Long enough, but its second character is a backslash, not a colon.
    EXPECT_EQ(CheckDirectory("\\\\kubos"), DirectoryCheck::NoDrive);
    // Only the length and the colon are checked.
    EXPECT_EQ(CheckDirectory("c:kubos"), DirectoryCheck::Ok);
    EXPECT_EQ(CheckDirectory("c:\\kubos"), DirectoryCheck::Ok);
}

TEST(DriveNumber, CountsFromA) {
    EXPECT_EQ(DriveNumber("a:"), 1);
    EXPECT_EQ(DriveNumber("B:\\"), 2);
    EXPECT_EQ(DriveNumber("c:\\kubos"), 3);
    // Digits come before A in Unicode, so the result falls below 1; here it is -15.
    EXPECT_LE(DriveNumber("1:\\x"), 0);
}
