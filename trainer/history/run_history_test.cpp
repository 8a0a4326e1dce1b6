// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/run_recorder.h"
#include "ordinary_user.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

namespace history {
namespace {

namespace fs = std::filesystem;

// Runs RunHistory and RunRecorder against real files, one temporary folder per test, and judges
// them by what a later load returns and by what is left on disk. The helpers build statistics with
// known values, so that each stored field can be compared with its source. Tests that need an
// ordinary user's rights, a private mount or a process to kill do that work in a child and pass
// the result back as text, an exit status or lines on a pipe. Reopening the file through a fresh
// recorder or history stands for the next session.
class Folder {
  public:
    Folder() {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array;
        // path_ takes its own copy before the array goes out of scope.
        char pattern[] = "/tmp/kubos-history-XXXXXX";
        path_ = ::mkdtemp(pattern);
    }
    ~Folder() {
        std::error_code ignored;
        // A test may have taken the write permission from the folder, and remove_all could then
        // delete nothing in it. The error_code overloads keep the destructor from throwing.
        fs::permissions(path_, fs::perms::owner_all, ignored);
        fs::remove_all(path_, ignored);
    }
    fs::path operator/(const char* name) const { return path_ / name; }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Reads the file's bytes unchanged. A file that cannot be opened gives an empty string, so callers
// that care about absence check for it separately.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The counts are narrowed to 16 bits, so callers keep them below 65536. The mean and deviation are
// fixed values that the first test expects back unchanged.
engine::TrialStatistics statisticsOf(int trials, int correctBest, int correctSafe) {
    engine::TrialStatistics s;
    s.Trials = static_cast<std::uint16_t>(trials);
    s.CorrectBest = static_cast<std::uint16_t>(correctBest);
    s.CorrectSafe = static_cast<std::uint16_t>(correctSafe);
    s.Mean = 3.5375;
    s.StdDev = 1.8708;
    return s;
}

// Uses EXPECT because a fatal ASSERT returns without a value, which a function returning a vector
// cannot do; after an error the caller goes on with whatever was loaded.
std::vector<RecordedRun> runsOf(RunRecorder& recorder) {
    std::vector<RecordedRun> runs;
    EXPECT_FALSE(recorder.runs(runs));
    return runs;
}

TEST(RunHistory, StoresARunAsTheStatisticsShowItWithTheExactChances) {
    Folder folder;
    RunRecorder recorder(folder / kHistoryFileName, 7);
    const std::int64_t when = 1'799'000'000;
    ASSERT_FALSE(recorder.recordRunEnd(1, 3, 5, statisticsOf(12, 2, 10), when));
    const std::vector<RecordedRun> runs = runsOf(recorder);
    ASSERT_EQ(runs.size(), 1u);
    const RecordedRun& run = runs[0];
    EXPECT_EQ(run.learner, 7u);
    EXPECT_EQ(run.endedAt, isoLocalTime(when));
    EXPECT_EQ((std::vector<int>{run.exercise, run.best, run.safe, run.trials, run.bestRight,
                                run.safeRight}),
              (std::vector<int>{1, 3, 5, 12, 2, 10}));
    // The mean and deviation must come back exactly as given, while the chances below are
    // quotients and may differ in the last bits.
    EXPECT_EQ(run.mean, 3.5375);
    EXPECT_EQ(run.stdDev, 1.8708);
    // Six equally likely outcomes: Best 3 is one of them, 1/6, and Safe 5 covers 1 to 5, 5/6.
    EXPECT_DOUBLE_EQ(run.bestChance, 1.0 / 6);
    EXPECT_DOUBLE_EQ(run.safeChance, 5.0 / 6);
    EXPECT_DOUBLE_EQ(run.likeliestChance, 1.0 / 6);

    // Exercise 4, two dice multiplied: 6 and 12 are the likeliest products (4 ways in 36).
    const RecordedRun product = runOf(4, 13, 13, statisticsOf(1, 0, 1), when);
    // 13 is a prime above 6, so no two dice multiply to it and Best has no chance. Safe 13 still
    // covers the products up to 12: 6 + 6 + 4 + 3 + 2 + 2 = 23 ways, for a first die of 1 to 6.
    EXPECT_EQ(product.bestChance, 0);
    EXPECT_DOUBLE_EQ(product.likeliestChance, 4.0 / 36);
    EXPECT_DOUBLE_EQ(product.safeChance, 23.0 / 36);

    struct stat info {};
    ASSERT_EQ(::stat((folder / kHistoryFileName).c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(RunHistory, IsoLocalTimeCarriesTheOffset) {
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    // Berlin is an hour ahead of UTC in January, so the same second reads 19:13:20 here and
    // 18:13:20 below.
    EXPECT_EQ(isoLocalTime(1'799'000'000), "2027-01-03T19:13:20+01:00");
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // A zero offset is written out as +00:00, not as Z. The time zone stays at UTC for tests that
    // run later in this process.
    EXPECT_EQ(isoLocalTime(1'799'000'000), "2027-01-03T18:13:20+00:00");
}

TEST(RunHistory, OneRowForTheStatisticsBetweenTwoResets) {
    Folder folder;
    RunRecorder recorder(folder / kHistoryFileName, 0);
    // Nothing to record: exercise 0, or a run that reached no trial.
    ASSERT_FALSE(recorder.recordRunEnd(0, 0, 0, statisticsOf(5, 0, 0), 1));
    ASSERT_FALSE(recorder.recordRunEnd(2, 40, 45, statisticsOf(0, 0, 0), 1));
    // Both calls return before the history is opened, so not even an empty file is made.
    EXPECT_FALSE(fs::exists(folder / kHistoryFileName));

    ASSERT_FALSE(recorder.recordRunEnd(2, 40, 45, statisticsOf(5, 1, 4), 1));
    // Started again without a new estimate: the statistics go on counting.
    ASSERT_FALSE(recorder.recordRunEnd(2, 40, 45, statisticsOf(9, 1, 7), 2));
    // Forgets the row id, so the next store inserts a row instead of replacing the nine-trial one.
    recorder.statisticsReset();
    ASSERT_FALSE(recorder.recordRunEnd(2, 41, 48, statisticsOf(3, 0, 3), 3));
    const std::vector<RecordedRun> runs = runsOf(recorder);
    ASSERT_EQ(runs.size(), 2u);
    // The second store replaced the row of five trials under the same id; two separate rows would
    // make three runs in all.
    EXPECT_EQ(runs[0].trials, 9);
    EXPECT_EQ(runs[0].safeRight, 7);
    EXPECT_EQ(runs[0].endedAt, isoLocalTime(2));
    EXPECT_EQ(runs[1].best, 41);
    EXPECT_EQ(runs[1].trials, 3);
}

TEST(RunHistory, BelongsToTheLearnerOfTheLearnerFile) {
    Folder folder;
    const fs::path file = folder / kHistoryFileName;
    {
        RunRecorder first(file, 11);
        ASSERT_FALSE(first.recordRunEnd(1, 2, 4, statisticsOf(12, 2, 8), 1));
    }
    {
        // "New User": the record on disk is still the first learner's until Save.
        RunRecorder session(file, 11);
        session.setLearner(22);
        ASSERT_FALSE(session.recordRunEnd(1, 3, 5, statisticsOf(4, 1, 3), 2));
        // The file holds rows of learners 11 and 22 now, and only the current learner's are
        // returned.
        ASSERT_EQ(runsOf(session).size(), 1u);
        EXPECT_EQ(runsOf(session)[0].learner, 22u);
    }
    {
        // Closed without a save: the new learner's runs are no one's.
        RunRecorder next(file, 11);
        // Reading does not tidy, so the row of learner 22 is still in the file and only the filter
        // by learner hides it. It is deleted by the first recording below, which keeps 11 and 33
        // alone.
        ASSERT_EQ(runsOf(next).size(), 1u);
        EXPECT_EQ(runsOf(next)[0].best, 2);
        next.setLearner(33);
        ASSERT_FALSE(next.recordRunEnd(1, 4, 6, statisticsOf(1, 0, 1), 3));
        // Saved: the first learner's runs go with their record.
        next.learnerSaved();
    }
    // Reads the file directly, past the recorder's filter, to see what is stored under each key.
    // No open() comes before load(), so load() has to manage without one.
    RunHistory history(file);
    std::vector<RecordedRun> kept;
    ASSERT_FALSE(history.load(11, kept));
    EXPECT_TRUE(kept.empty());
    ASSERT_FALSE(history.load(22, kept));
    EXPECT_TRUE(kept.empty());
    ASSERT_FALSE(history.load(33, kept));
    EXPECT_EQ(kept.size(), 1u);
    history.close();

    RunRecorder noSave(file, 33);
    ASSERT_FALSE(noSave.recordRunEnd(1, 4, 6, statisticsOf(2, 0, 2), 4));
    noSave.discard();
    // Checks the journal and write-ahead files too, since a leftover one could still hold the
    // learner's runs.
    for (const fs::path& left : historyFiles(file)) {
        EXPECT_FALSE(fs::exists(left)) << left;
    }
}

// What a history that cannot be used does: one error, nothing recorded after it, and the
// file as it was.
struct Unusable {
    const char* name;
    // The value "sqlite" is a marker: the test replaces it with the bytes of a real database that
    // is not a history.
    std::string content;  // the file's bytes; empty for no file
    bool readOnlyFile;
    bool readOnlyFolder;
    HistoryError::Kind kind;
};

class UnusableHistory : public testing::TestWithParam<Unusable> {};

// Makes a valid database with a foreign table and returns its bytes. Its header is genuine, so a
// history has to look further than that to refuse it. The database is closed before it is read, so
// that the bytes are complete.
std::string otherDatabase(const fs::path& folder) {
    const fs::path other = folder / "other.db";
    sqlite3* db = nullptr;
    sqlite3_open(other.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES (1)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return contentOf(other);
}

TEST_P(UnusableHistory, ReportsOnceAndLeavesTheFileAlone) {
    const Unusable c = GetParam();
    // Root may write anything, so this runs as an ordinary user.
    EXPECT_EQ(
        ordinary_user::run(
            [&] {
                // Made inside the body, so the folder belongs to the same user whose missing
                // rights are being tested.
                Folder folder;
                const fs::path file = folder / kHistoryFileName;
                std::string content = c.content;
                if (content == "sqlite") {
                    content = otherDatabase(folder.path());
                }
                if (!content.empty()) {
                    std::ofstream(file, std::ios::binary) << content;
                }
                // The case starts with no content, and content is filled here from the finished
                // history. The last comparison then checks those bytes instead of expecting no
                // file.
                if (c.readOnlyFile) {
                    // A history of this learner, then made read-only.
                    RunRecorder earlier(file, 0);
                    ASSERT_FALSE(earlier.recordRunEnd(1, 1, 1, statisticsOf(1, 0, 0), 1));
                    // Closed before the permission changes and the bytes are read, so that the
                    // copy is of a file no connection is still using.
                    earlier.history().close();
                    fs::permissions(file, fs::perms::owner_read);
                    content = contentOf(file);
                }
                if (c.readOnlyFolder) {
                    // Without write permission no file can be created in the folder; the execute
                    // permission stays so that names in it can still be looked up.
                    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
                }
                RunRecorder recorder(file, 0);
                const auto error = recorder.recordRunEnd(3, 300, 330, statisticsOf(20, 0, 17), 5);
                ASSERT_TRUE(error);
                EXPECT_EQ(error->kind, c.kind) << error->text;
                EXPECT_FALSE(error->text.empty());
                EXPECT_FALSE(recorder.recording());
                recorder.statisticsReset();
                // No error here does not mean stored: after the first failure the recorder stays
                // silent, even for a new row after a reset.
                EXPECT_FALSE(recorder.recordRunEnd(3, 300, 330, statisticsOf(2, 0, 1), 6));
                // With no content both sides are empty and this proves nothing, so the check below
                // makes sure that no file appeared.
                EXPECT_EQ(content.empty() ? std::string() : contentOf(file), content);
                if (content.empty()) {
                    EXPECT_FALSE(fs::exists(file));
                }
            },
            testing::Test::HasFailure),
        "");
}

// A file without a database header counts as NotAHistory; Damaged is for a real history with a
// broken page, tested further down. The names become part of the test names, where googletest
// accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableHistory,
    testing::Values(Unusable{"damaged", std::string(4096, '\x5a'), false, false,
                             HistoryError::Kind::NotAHistory},
                    Unusable{"anotherDatabase", "sqlite", false, false,
                             HistoryError::Kind::NotAHistory},
                    Unusable{"readOnlyFile", "", true, false, HistoryError::Kind::ReadOnly},
                    Unusable{"readOnlyFolder", "", false, true, HistoryError::Kind::CannotOpen}),
    [](const auto& test) { return std::string(test.param.name); });

// The system's errno rides with the English text, for the trainer to word in the language.
TEST(RunHistory, AFolderInItsPlaceCarriesTheSystemsError) {
    Folder folder;
    const fs::path file = folder / kHistoryFileName;
    // A directory under the history's name exists but cannot be opened for writing, which the
    // system answers with EISDIR.
    fs::create_directory(file);
    RunRecorder recorder(file, 0);
    const auto error = recorder.recordRunEnd(1, 1, 2, statisticsOf(1, 0, 1), 1);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, HistoryError::Kind::CannotOpen) << error->text;
    EXPECT_EQ(error->systemError, EISDIR);
    // The text is the bare file name, a colon and the system's own words, so no temporary path
    // shows up in it.
    EXPECT_EQ(error->text, kHistoryFileName + std::string(": ") + std::strerror(EISDIR));
}

TEST(RunHistory, ADamagedPageIsReportedAsDamaged) {
    Folder folder;
    const fs::path file = folder / kHistoryFileName;
    {
        RunRecorder recorder(file, 0);
        // A reset before each store makes 200 separate rows, enough to push the table's data past
        // the first page.
        for (int i = 0; i < 200; ++i) {
            recorder.statisticsReset();
            ASSERT_FALSE(recorder.recordRunEnd(2, 40, 45, statisticsOf(5, 1, 4), i));
        }
    }
    // The table's pages lie after the first; scribble over them.
    {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        // With SQLite's default pages of 4096 bytes this is 8 bytes into the second page, and the
        // 3000 bytes end at offset 7104, still inside it. The first page with the file header
        // stays whole, so the file still passes for a database.
        f.seekp(4096 + 8);
        const std::string junk(3000, '\xff');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    RunRecorder recorder(file, 0);
    std::vector<RecordedRun> runs;
    const auto error = recorder.runs(runs);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, HistoryError::Kind::Damaged) << error->text;
}

TEST(RunHistory, ASecondTrainerHoldingTheFileLocksItOut) {
    Folder folder;
    const fs::path file = folder / kHistoryFileName;
    RunRecorder first(file, 0);
    ASSERT_FALSE(first.recordRunEnd(1, 1, 2, statisticsOf(1, 0, 1), 1));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without writing anything, and holds it until
    // the ROLLBACK.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    first.statisticsReset();
    const auto error = first.recordRunEnd(1, 1, 2, statisticsOf(2, 0, 1), 2);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, HistoryError::Kind::Locked) << error->text;
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The first recorder has failed and records nothing more, so a new one looks at the file. It
    // finds the run stored before the lock and not the one refused.
    RunRecorder later(file, 0);
    EXPECT_EQ(runsOf(later).size(), 1u);
}

// Runs `body` in a child with a private mount table; "" when it passed.
template <typename Body>
std::string inMountNamespace(Body&& body) {
    // Anything still buffered would be copied into the child by fork and printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // Root may take a private mount table directly; an ordinary user first needs a user
        // namespace of their own, in which they have the right to mount.
        const int flags = ::geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS;
        if (::unshare(flags) != 0) {
            std::perror("unshare");
            ::_exit(2);
        }
        // In a chroot "/" is no mount point and cannot be made private: a mount is then seen
        // outside too, and the body takes it away itself.
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        // Failures in the body are noted in the child's copy of googletest only, so the exit
        // status has to carry them to the parent.
        body();
        // _exit flushes no streams, so this is done by hand. It also runs no destructors, which
        // keeps the child from deleting the Folder that the parent still owns.
        std::fflush(nullptr);
        ::_exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The number is the raw wait status: on Linux, a child that exits with 1 gives "failed: 256",
    // and one killed by signal 9 gives "failed: 9".
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "failed: " + std::to_string(status);
}

TEST(RunHistory, AFullDiskIsReportedAndKeepsTheRunsBefore) {
    Folder folder;
    EXPECT_EQ(inMountNamespace([&] {
                  ASSERT_EQ(::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=256k"), 0);
                  // Declared before the recorder and so destroyed after it, also when an ASSERT
                  // returns early. MNT_DETACH takes the mount away even if something still uses
                  // it.
                  struct Unmount {
                      const char* path;
                      ~Unmount() { ::umount2(path, MNT_DETACH); }
                  } unmount{folder.path().c_str()};
                  const fs::path file = folder / kHistoryFileName;
                  RunRecorder recorder(file, 0);
                  ASSERT_FALSE(recorder.recordRunEnd(5, 100, 150, statisticsOf(3, 0, 2), 1));
                  {
                      std::ofstream filler(folder / "filler", std::ios::binary);
                      const std::string block(4096, 'x');
                      // Writes whole blocks until the stream fails, which uses up the rest of the
                      // 256 KB.
                      while (filler.write(block.data(), 4096)) {
                      }
                  }
                  std::optional<HistoryError> error;
                  // Pages the database already owns may still have room for some rows, so the
                  // error can come after several stores; 100 tries bound the wait.
                  for (int i = 0; i < 100 && !error; ++i) {
                      recorder.statisticsReset();
                      error = recorder.recordRunEnd(5, 100, 150, statisticsOf(3, 0, 2), 2 + i);
                  }
                  ASSERT_TRUE(error);
                  EXPECT_EQ(error->kind, HistoryError::Kind::DiskFull) << error->text;
                  // Frees space again, so that the next open has room for any recovery it needs.
                  fs::remove(folder / "filler");
                  RunRecorder later(file, 0);
                  // At least the run from before the disk filled must be there; how many more
                  // fitted in is not fixed.
                  EXPECT_GE(runsOf(later).size(), 1u);
              }),
              "");
}

// The probe run in a child: records runs of a learner for ever, each a new row then
// replaced once, every field of a row derived from its trials, and says on `out` the trials
// of every run committed.
[[noreturn]] void recordForEver(const fs::path& file, int out, int start) {
    RunRecorder recorder(file, 0);
    for (int trials = start;; ++trials) {
        recorder.statisticsReset();
        for (int step = 0; step < 2; ++step) {
            // Each row gets an even number at its first store and the next odd one at its
            // replacement: trials 8 gives 16, then 17.
            const int n = trials * 2 + step;
            engine::TrialStatistics s = statisticsOf(n % 60000, n % 7, n % 11);
            // Halves and quarters are exact in binary, so the reader gets n back as mean * 2. For
            // n = 16 the row holds 16 trials, 2 and 5 right, mean 8 and deviation 4.
            s.Mean = n * 0.5;
            s.StdDev = n * 0.25;
            if (recorder.recordRunEnd(2, 40, 45, s, n)) {
                ::_exit(3);
            }
            const std::string said = std::to_string(n) + "\n";
            // Written only after the store has returned, and straight to the pipe without a
            // buffer, so a number that was heard is always one reported as stored.
            if (::write(out, said.data(), said.size()) < 0) {
                ::_exit(4);
            }
        }
    }
}

TEST(RunHistory, KilledAtAnyMomentKeepsEveryFinishedRunAndNoHalfOfOne) {
    Folder folder;
    const fs::path file = folder / kHistoryFileName;
    // The fixed seed repeats the same waits in each test run, though where the kill lands still
    // depends on timing.
    std::mt19937 random(29);
    std::set<int> committed;  // runs reported stored, by their last trial count
    for (int round = 0; round < 300; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            // Gives each round its own numbers: round 3 starts at trials 300001, so its first n is
            // 600002.
            recordForEver(file, pipeFds[1], round * 100000 + 1);
        }
        ::close(pipeFds[1]);
        // Let it commit a few, then kill it somewhere in the middle of the next.
        const int wanted = static_cast<int>(random() % 4);
        std::string heard;
        char buffer[256];
        int lines = 0;
        while (lines < wanted) {
            // A read may return part of a line or several lines, so the newlines are counted over
            // all that was heard. It returns 0 if the child ended early, as the parent has closed
            // its own writing end.
            const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            heard.append(buffer, static_cast<std::size_t>(n));
            lines = static_cast<int>(std::count(heard.begin(), heard.end(), '\n'));
        }
        ::usleep(static_cast<useconds_t>(random() % 3000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Lines written between the last read and the kill are still in the pipe. With the child
        // gone no writer is left, so this ends once the pipe is empty.
        for (ssize_t got = 0; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
            heard.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the probe ended by itself: " << status;
        std::istringstream lines_(heard);
        std::set<int> thisRound;
        for (std::string line; std::getline(lines_, line);) {
            thisRound.insert(std::stoi(line));
        }

        // Opens the file just as the killed child left it, so any recovery happens here, before
        // the rows are compared.
        RunHistory history(file);
        std::vector<RecordedRun> runs;
        ASSERT_FALSE(history.load(0, runs));
        std::set<int> found;
        for (const RecordedRun& run : runs) {
            const int n = static_cast<int>(run.mean * 2);
            // Rows of earlier rounds stay in the file and were checked in their own round.
            if (n < round * 200000) {
                continue;
            }
            // Every field of one store, none of another.
            ASSERT_EQ(run.trials, n % 60000);
            ASSERT_EQ(run.bestRight, n % 7);
            ASSERT_EQ(run.safeRight, n % 11);
            ASSERT_EQ(run.stdDev, n * 0.25);
            ASSERT_EQ(run.endedAt, isoLocalTime(n));
            found.insert(n);
        }
        // A run's row holds its last store: after its first (even n) it may hold the second,
        // committed just before the kill cut off the report.
        for (int n : thisRound) {
            const bool held = found.count(n) != 0 || (n % 2 == 0 && found.count(n + 1) != 0);
            ASSERT_TRUE(held) << "round " << round << ": run " << n << " lost";
        }
        committed.insert(thisRound.begin(), thisRound.end());
    }
    // A round may kill the child before it reports anything, so this makes sure that the checks
    // above had runs to work on.
    EXPECT_GT(committed.size(), 100u);
}

}  // namespace
}  // namespace history
