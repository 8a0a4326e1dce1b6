// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_cache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

using namespace winhelp;

namespace {

void write(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class HelpCacheTest : public testing::Test {
  protected:
    // A kept help file as the viewer leaves it: copy, collection, full-text index.
    void keep(const QString& hash, const QByteArray& content) {
        write(cache_.filePath(hash + ".qch"), content);
        write(cache_.filePath(hash + ".qhc"), "collection");
        QDir(cache_.path()).mkpath("." + hash + "/fts");
        write(cache_.filePath("." + hash + "/fts/index"), "words");
    }
    QStringList cached() const {
        return QDir(cache_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    QTemporaryDir cache_;
    QTemporaryDir files_;
};

}  // namespace

// Un-installing the trainer removes its help file; what the viewer kept of it goes too, and
// nothing of files that are still there.
TEST_F(HelpCacheTest, KeepsOnlyHelpFilesThatAreStillThere) {
    const QString installed = files_.filePath("Kubos~su.hlp");
    const QString copy = files_.filePath("copy.hlp");
    write(installed, "help file");
    write(copy, "help file");
    keep("aaaa", "help file");
    noteHelpSource(cache_.path(), "aaaa", installed);
    noteHelpSource(cache_.path(), "aaaa", copy);
    noteHelpSource(cache_.path(), "aaaa", copy);  // noted once
    keep("bbbb", "help on help");
    noteHelpSource(cache_.path(), "bbbb", ":/winhelp/winhelp.qch");
    keep("cccc", "no note");  // kept by an earlier viewer: where it came from is unknown
    keep("dddd", "old help");
    noteHelpSource(cache_.path(), "dddd", files_.filePath("rebuilt.hlp"));
    write(files_.filePath("rebuilt.hlp"), "rebuilt help, longer");  // another file now

    const QStringList all{".aaaa",        ".bbbb",        ".cccc",    "aaaa.qch",
                          "aaaa.qhc",     "aaaa.sources", "bbbb.qch", "bbbb.qhc",
                          "bbbb.sources", "cccc.qch",     "cccc.qhc"};
    forgetRemovedHelpFiles(cache_.path());
    EXPECT_EQ(cached(), all);

    QFile::remove(installed);
    forgetRemovedHelpFiles(cache_.path());
    EXPECT_EQ(cached(), all);  // still opened from the copy

    QFile::remove(copy);
    forgetRemovedHelpFiles(cache_.path());
    EXPECT_EQ(cached(), QStringList({".bbbb", ".cccc", "bbbb.qch", "bbbb.qhc", "bbbb.sources",
                                     "cccc.qch", "cccc.qhc"}));
}

// A help file rebuilt to the same size, or one a build that named its copies by another hash
// kept, is noted from its path anew: the earlier copy goes where nothing else still opens it,
// and copies of files inside programs, which other builds share, stay.
TEST_F(HelpCacheTest, APathOpenedToANewCopyKeepsTheEarlierOneNoMore) {
    const QString installed = files_.filePath("Kubos~su.hlp");
    const QString saved = files_.filePath("saved.hlp");
    write(installed, "help file");
    write(saved, "old help");
    keep("aaaa", "help file");
    noteHelpSource(cache_.path(), "aaaa", installed);
    keep("0000", "Hilfe");
    noteHelpSource(cache_.path(), "0000", "#aaaa");
    keep("bbbb", "old help");
    noteHelpSource(cache_.path(), "bbbb", installed);
    noteHelpSource(cache_.path(), "bbbb", saved);
    keep("cccc", "help on help");
    noteHelpSource(cache_.path(), "cccc", ":/winhelp/winhelp.qch");

    write(installed, "help fil2");  // rebuilt, the same size
    keep("dddd", "help fil2");
    noteHelpSource(cache_.path(), "dddd", installed);
    keep("eeee", "help on help of another build");
    noteHelpSource(cache_.path(), "eeee", ":/winhelp/winhelp.qch");
    forgetRemovedHelpFiles(cache_.path());
    EXPECT_EQ(cached(),
              QStringList({".bbbb", ".cccc", ".dddd", ".eeee", "bbbb.qch", "bbbb.qhc",
                           "bbbb.sources", "cccc.qch", "cccc.qhc", "cccc.sources", "dddd.qch",
                           "dddd.qhc", "dddd.sources", "eeee.qch", "eeee.qhc", "eeee.sources"}));
}

// A translation carried inside a help file stays while that file's copy is kept: it goes
// with the file, and when another file took the file's place.
TEST_F(HelpCacheTest, KeepsATranslationWhileItsHelpFileIsKept) {
    const QString installed = files_.filePath("Kubos~su.hlp");
    write(installed, "help file with its translations");
    keep("aaaa", "help file with its translations");
    noteHelpSource(cache_.path(), "aaaa", installed);
    keep("0000", "Hilfe");  // listed before the file that carries it
    noteHelpSource(cache_.path(), "0000", "#aaaa");
    const QStringList both{".0000",        ".aaaa",    "0000.qch", "0000.qhc",
                           "0000.sources", "aaaa.qch", "aaaa.qhc", "aaaa.sources"};
    forgetRemovedHelpFiles(cache_.path());
    EXPECT_EQ(cached(), both);

    write(installed, "a newer help file, of another size");
    forgetRemovedHelpFiles(cache_.path());
    EXPECT_EQ(cached(), QStringList());

    keep("aaaa", "help file with its translations");
    noteHelpSource(cache_.path(), "aaaa", installed);
    keep("0000", "Hilfe");
    noteHelpSource(cache_.path(), "0000", "#aaaa");
    QFile::remove(installed);
    forgetRemovedHelpFiles(cache_.path());
    EXPECT_EQ(cached(), QStringList());
}

// A file is known again by its stamp only while it stays as it was: a file changed within the
// last second has none, and a change of its content, or another file in its place, gives
// another stamp.
TEST_F(HelpCacheTest, AStampHoldsWhileTheFileStaysTheSame) {
    const auto later = std::chrono::system_clock::now() + std::chrono::seconds(10);
    const QString installed = files_.filePath("Kubos~su.hlp");
    write(installed, "help file");
    EXPECT_EQ(fileStamp(installed), QString());  // just written
    const QString stamp = fileStamp(installed, later);
    ASSERT_FALSE(stamp.isEmpty());
    EXPECT_EQ(fileStamp(installed, later), stamp);
    EXPECT_EQ(fileStamp(files_.filePath("missing.hlp"), later), QString());
    EXPECT_EQ(fileStamp(files_.path(), later), QString());  // a folder

    QFile file(installed);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-3),
                                 QFileDevice::FileModificationTime));
    file.close();
    const QString touched = fileStamp(installed, later);
    EXPECT_NE(touched, stamp);

    write(files_.filePath("other.hlp"), "help fil2");  // the same size
    ASSERT_TRUE(QFile::remove(installed));
    ASSERT_TRUE(QFile::rename(files_.filePath("other.hlp"), installed));
    EXPECT_NE(fileStamp(installed, later), touched);
}

// The copy a path held is found by the path's stamp alone, noted anew when the path holds
// another; a stamp whose copy goes goes with it, and the folder with the last copy.
TEST_F(HelpCacheTest, FindsTheCopyAStampedPathHeld) {
    const QString installed = files_.filePath("Kubos~su.hlp");
    const QString spaced = files_.filePath("my help/Kubos~su.hlp");
    write(installed, "help file");
    keep("aaaa", "help file");
    noteHelpSource(cache_.path(), "aaaa", installed);
    EXPECT_EQ(copyOfStamp(cache_.path(), installed, "1:2:9:4:5"), QString());  // none noted
    noteHelpStamp(cache_.path(), installed, "1:2:9:4:5", "aaaa");
    noteHelpStamp(cache_.path(), spaced, "1:3:9:4:5", "aaaa");
    noteHelpStamp(cache_.path(), installed, QString(), "bbbb");  // no stamp: nothing noted
    EXPECT_EQ(copyOfStamp(cache_.path(), installed, "1:2:9:4:5"), "aaaa");
    EXPECT_EQ(copyOfStamp(cache_.path(), spaced, "1:3:9:4:5"), "aaaa");
    EXPECT_EQ(copyOfStamp(cache_.path(), installed, "1:2:9:4:6"), QString());

    keep("bbbb", "help fil2");
    noteHelpSource(cache_.path(), "bbbb", installed);
    noteHelpStamp(cache_.path(), installed, "1:2:9:4:6", "bbbb");
    EXPECT_EQ(copyOfStamp(cache_.path(), installed, "1:2:9:4:5"), QString());
    EXPECT_EQ(copyOfStamp(cache_.path(), installed, "1:2:9:4:6"), "bbbb");

    forgetRemovedHelpFiles(cache_.path());  // aaaa is opened from nowhere now
    EXPECT_EQ(copyOfStamp(cache_.path(), spaced, "1:3:9:4:5"), QString());
    EXPECT_EQ(copyOfStamp(cache_.path(), installed, "1:2:9:4:6"), "bbbb");
    QFile::remove(installed);
    forgetRemovedHelpFiles(cache_.path());
    EXPECT_EQ(cached(), QStringList());
}
