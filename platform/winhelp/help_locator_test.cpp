// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_locator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test fills temporary directories with one-byte files and checks which path locateHelpFile
// picks; a failed assertion in touch() returns from touch() alone, so the calling test still runs
// on.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

TEST(LocateHelpFile, MatchesTheNameRegardlessOfLetterCase) {
    QTemporaryDir dir;
    touch(dir.filePath("Kubos~su.hlp"));
    EXPECT_EQ(winhelp::locateHelpFile("KUBOS~SU.HLP", dir.path()), dir.filePath("Kubos~su.hlp"));
    EXPECT_EQ(winhelp::locateHelpFile("kubos~su.hlp", dir.path()), dir.filePath("Kubos~su.hlp"));
}

TEST(LocateHelpFile, PrefersTheExactName) {
    QTemporaryDir dir;
    touch(dir.filePath("Kubos~su.hlp"));
    touch(dir.filePath("KUBOS~SU.HLP"));
    // Both files match when case is ignored; the direct lookup returns this one before the
    // directory is listed.
    EXPECT_EQ(winhelp::locateHelpFile("KUBOS~SU.HLP", dir.path()), dir.filePath("KUBOS~SU.HLP"));
}

TEST(LocateHelpFile, NothingForAMissingFileOrAFolder) {
    QTemporaryDir dir;
    EXPECT_TRUE(winhelp::locateHelpFile("KUBOS~SU.HLP", dir.path()).isEmpty());
    // A directory matching but for case: the listing takes in files only, so it is passed over.
    ASSERT_TRUE(QDir(dir.path()).mkdir("kubos~su.hlp"));
    EXPECT_TRUE(winhelp::locateHelpFile("KUBOS~SU.HLP", dir.path()).isEmpty());
    EXPECT_TRUE(winhelp::locateHelpFile("", dir.path()).isEmpty());
}

TEST(LocateHelpFile, ANameWithADirectoryIsLookedUpThere) {
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    touch(elsewhere.filePath("kubos~su.hlp"));
    // The slash in the name makes its own directory replace dir.path(), and letter case is ignored
    // there too.
    EXPECT_EQ(winhelp::locateHelpFile(elsewhere.filePath("KUBOS~SU.HLP"), dir.path()),
              elsewhere.filePath("kubos~su.hlp"));
}

}  // namespace
