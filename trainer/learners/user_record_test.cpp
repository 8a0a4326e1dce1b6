// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "user_record.h"

#include "ordinary_user.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

namespace learners {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// "John Smith", RandomWord1 0x1234, PIN 4711, level 3, RandomWord2 0xBEEF,
// saved 1 January 1997; the unused name bytes hold 'x'.
const Bytes kGolden = [] {
    // The leading 10 is the length of "John Smith", followed by its ten letters.
    Bytes b = {10, 'J', 'o', 'h', 'n', ' ', 'S', 'm', 'i', 't', 'h'};
    // 31 is the length byte plus the 30 name bytes. The filler is not zero, so a test notices if
    // unused bytes are cleared.
    b.resize(31, 'x');
    // Words are stored low byte first: 0x1234 as 34 12, and 4711, which is 0x1267, as 67 12. The
    // last eight bytes are the double 729025.0. With the 31 bytes before them, these 16 make 47.
    const Bytes rest = {0x34, 0x12, 0x67, 0x12, 0x03, 0x00, 0xEF, 0xBE,
                        0x00, 0x00, 0x00, 0x00, 0x82, 0x3F, 0x26, 0x41};
    b.insert(b.end(), rest.begin(), rest.end());
    return b;
}();

// Builds the same record through the fields, so that it can be compared with kGolden in both
// directions. The two must be changed together.
UserRecord goldenRecord() {
    UserRecord r;
    EXPECT_TRUE(setUserName(r, U"John Smith"));
    // setUserName writes ten bytes and leaves the others at zero; the remaining 20 are filled to
    // match kGolden.
    std::memset(r.UserNameChars.data() + 10, 'x', 20);
    r.RandomWord1 = 0x1234;
    r.Pin = 4711;
    r.LastCompleted = 3;
    r.RandomWord2 = 0xBEEF;
    r.RecordDate = dayNumberOf({1997, 1, 1});
    return r;
}

// Gives each test an empty folder of its own and the path of a learner file in it. The file does
// not exist until a test writes or saves it, so a test can also start from a missing file.
class LearnerFile : public testing::Test {
  protected:
    void SetUp() override {
        // A parameterised test is named "Name/0", which would make a folder in a folder.
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        // The process id and the test name keep runs in parallel from sharing a folder.
        dir_ = fs::temp_directory_path() /
               ("kubos-learners-" + std::to_string(::getpid()) + "-" + test);
        // A crashed run with the same process id could have left files that would upset the count
        // in filesInFolder.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / kUserFileName;
    }
    void TearDown() override {
        // Puts the owner's permissions back first, as a folder without write permission cannot be
        // emptied.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }

    void write(const Bytes& bytes) {
        std::ofstream out(file_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    // Reads raw bytes through to the end, so a wrong file length shows up in a comparison. A
    // missing file reads as empty.
    Bytes read() const {
        std::ifstream in(file_, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Only the learner file itself; no temporary left behind.
    std::size_t filesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }

    fs::path dir_;
    fs::path file_;
};

TEST(UserRecordBytes, MatchTheGoldenRecord) {
    const RecordBytes bytes = serialiseUserRecord(goldenRecord());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), kGolden);
    UserRecord parsed;
    // parseUserRecord takes a span of fixed size 47, which a vector does not convert to, so the
    // bytes are copied into an array.
    std::array<std::uint8_t, kUserRecordSize> golden{};
    std::copy(kGolden.begin(), kGolden.end(), golden.begin());
    ASSERT_EQ(parseUserRecord(golden, "kubos.cfg", parsed), std::nullopt);
    // The comparison covers the filler bytes too, not just the visible name.
    EXPECT_EQ(parsed, goldenRecord());
    EXPECT_EQ(UserNameText(parsed), U"John Smith");
}

TEST(UserRecordBytes, NameIsWindowsAnsiCutToThirty) {
    UserRecord r;
    ASSERT_TRUE(setUserName(r, U"Zoë Ångström-Ærø Œuvre Šimon Žák Extra"));
    EXPECT_EQ(r.UserNameLength, 30);
    // In Windows-1252 the third letter is the single byte 0xEB; in UTF-8 it would take two.
    EXPECT_EQ(r.UserNameChars[2], 0xEB);
    // The thirtieth character is the capital Z with caron, so the cut falls inside a word. That
    // letter and two earlier ones exist in Windows-1252 but not in Latin-1.
    EXPECT_EQ(UserNameText(r),
              std::u32string(U"Zoë Ångström-Ærø Œuvre Šimon Žák Extra").substr(0, 30));
    // Taken after a successful change, so the refused name below is compared with a record that is
    // not in its default state.
    const UserRecord before = r;
    EXPECT_FALSE(setUserName(r, U"Łukasz"));
    EXPECT_EQ(r, before);
}

TEST_F(LearnerFile, SavesExactly47BytesForTheOwnerOnly) {
    // The old file is longer than a record, so the test fails if its last 13 bytes survive the
    // save.
    write(Bytes(60, 0));
    ASSERT_EQ(SaveUserRecord(file_, goldenRecord()), std::nullopt);
    EXPECT_EQ(read(), kGolden);
    struct stat info {};
    ASSERT_EQ(::stat(file_.c_str(), &info), 0);
    // The mode comes from mkstemp's new file, not from the old file it replaced.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(LearnerFile, LoadsOnlyTheFirst47BytesAndKeepsTheRandomWords) {
    Bytes longer = kGolden;
    // Makes the file 52 bytes long; the load must ignore the last five.
    longer.insert(longer.end(), {1, 2, 3, 4, 5});
    write(longer);
    UserRecord r;
    ASSERT_EQ(LoadUserRecord(file_, r), std::nullopt);
    EXPECT_EQ(r, goldenRecord());
    ASSERT_EQ(SaveUserRecord(file_, r), std::nullopt);
    // Saving what was loaded gives the 47 golden bytes again, so the random words and the filler
    // came through, and the five extra bytes are gone.
    EXPECT_EQ(read(), kGolden);
}

// Every name length the record holds, up to the full thirty, is saved and loads again as it
// was (31, one more, is refused below).
TEST_F(LearnerFile, NamesUpToThirtyCharactersLoadAsSaved) {
    // The two ends of the allowed range and the value just below the upper one.
    for (const std::size_t length : {0u, 29u, 30u}) {
        SCOPED_TRACE(length);
        // Starting from the golden record leaves old bytes after a short name; with length 0 the
        // whole previous name is still there, hidden by the length.
        UserRecord saved = goldenRecord();
        ASSERT_TRUE(setUserName(saved, std::u32string(length, U'z')));
        ASSERT_EQ(SaveUserRecord(file_, saved), std::nullopt);
        EXPECT_EQ(read().at(0), length);
        UserRecord loaded;
        ASSERT_EQ(LoadUserRecord(file_, loaded), std::nullopt);
        EXPECT_EQ(loaded, saved);
        EXPECT_EQ(UserNameText(loaded), std::u32string(length, U'z'));
    }
}

// A file's bytes with the refusal they must cause. textPart is searched for within the message, so
// a row can give just the part that matters.
struct BadFile {
    const char* name;
    Bytes bytes;
    FileError::Kind kind;
    const char* textPart;
};

// Overwrites bytes from offset `at` and inserts nothing, so the file stays 47 bytes long. The
// patch must end within the record.
Bytes goldenWith(std::size_t at, Bytes patch) {
    Bytes b = kGolden;
    std::copy(patch.begin(), patch.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
    return b;
}

Bytes goldenDated(double date) {
    Bytes b = kGolden;
    std::memcpy(b.data() + 39, &date, 8);
    return b;
}

// Adds the parameter to the file fixture, so that every row starts in a fresh folder.
class RefusedFile : public LearnerFile, public testing::WithParamInterface<BadFile> {};

TEST_P(RefusedFile, IsRefusedWithAMessageAndLeftAsItWas) {
    const BadFile& c = GetParam();
    write(c.bytes);
    UserRecord r = goldenRecord();
    // The stored PIN in the patched files is 4711, so a record that was partly filled before the
    // refusal would differ from this one.
    r.Pin = 1;
    const UserRecord before = r;
    const auto error = LoadUserRecord(file_, r);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind, c.kind);
    EXPECT_NE(error->text.find(c.textPart), std::string::npos) << error->text;
    EXPECT_EQ(r, before);
    // A refused load must not repair, shorten or delete the file.
    EXPECT_EQ(read(), c.bytes);
}

// "empty" and "short", which has 46 bytes, end too early. The other rows have the full length and
// one bad field: 31 is the first length past the limit and 7 the first level past it. The bytes FF
// FF read as -1 and 00 80 as -32768, the lowest value a signed word holds.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFile,
    testing::Values(BadFile{"empty", {}, FileError::Kind::ReadBeyondEnd, "Read beyond end of file"},
                    BadFile{"short", Bytes(kGolden.begin(), kGolden.end() - 1),
                            FileError::Kind::ReadBeyondEnd, "Read beyond end of file"},
                    BadFile{"nameTooLong", goldenWith(0, {31}), FileError::Kind::NotALearnerFile,
                            "kubos.cfg was not written by Kubos: its name is 31 characters long"},
                    BadFile{"levelSeven", goldenWith(35, {7, 0}), FileError::Kind::NotALearnerFile,
                            "kubos.cfg was not written by Kubos: its last exercise completed is 7"},
                    BadFile{"levelNegative", goldenWith(35, {0xFF, 0xFF}),
                            FileError::Kind::NotALearnerFile, "completed is -1"},
                    BadFile{"levelNegativeWord", goldenWith(35, {0x00, 0x80}),
                            FileError::Kind::NotALearnerFile, "completed is -32768"}),
    [](const auto& row) { return std::string(row.param.name); });

// Only the name length and the level make a file unusable: a date that names no day reads
// as 0/0/0, so the record counts as old.
TEST_F(LearnerFile, AnyStoredDateIsAccepted) {
    // Zero, negative, not a number, infinite and far in the future: the load must not reject a
    // file for any of them.
    for (const double date : {0.0, -1.0, -1e300, std::nan(""), HUGE_VAL, -HUGE_VAL, 1e12}) {
        write(goldenDated(date));
        UserRecord r;
        ASSERT_EQ(LoadUserRecord(file_, r), std::nullopt) << date;
        EXPECT_EQ(r.LastCompleted, 3);
        EXPECT_TRUE(newUserAllowed(r.RecordDate, {2024, 6, 1})) << date;
        // Written as a negation so that NaN is included, since every comparison with NaN is false.
        // The large and the positive infinite dates are left out of this check.
        if (!(date >= 1.0)) {
            EXPECT_EQ(decodeDayNumber(r.RecordDate), Date{}) << date;
        }
    }
}

TEST_F(LearnerFile, MissingFileIsNotFound) {
    UserRecord r;
    const auto error = LoadUserRecord(file_, r);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->text, "File not found");
    // The record still equals a default one, so the failed load wrote nothing into it.
    EXPECT_EQ(r, UserRecord{});
}

// A folder, a named pipe or a device in the learner file's place is refused at once,
// naming the file; a pipe that nobody writes must not hold up the start.
TEST_F(LearnerFile, AnythingButAnOrdinaryFileIsRefused) {
    // Each entry puts something else under the learner file's name. The device is reached through
    // a link, which open follows, so the type examined is that of /dev/null.
    const std::vector<std::pair<const char*, std::function<void()>>> makers = {
        {"folder", [&] { fs::create_directory(file_); }},
        {"pipe", [&] { ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0); }},
        {"device", [&] { fs::create_symlink("/dev/null", file_); }},
    };
    for (const auto& [what, make] : makers) {
        // Clears what the previous entry made; for the link this removes the link and not its
        // target.
        fs::remove_all(file_);
        make();
        UserRecord r;
        // For the pipe this returns at once because LoadUserRecord opens without blocking; a
        // blocking open would wait for a writer.
        const auto error = LoadUserRecord(file_, r);
        ASSERT_TRUE(error.has_value()) << what;
        EXPECT_EQ(error->kind, FileError::Kind::NotALearnerFile) << what;
        EXPECT_EQ(error->text, "kubos.cfg was not written by Kubos: it is not an ordinary file.")
            << what;
        EXPECT_EQ(r, UserRecord{});
    }
}

// Root reads and writes everything, so these run as an ordinary user in a folder of its own.
class LearnerFileAsUser : public testing::Test {
  protected:
    // Runs `body` through ordinary_user::run with a folder and a learner file path. The folder is
    // made inside the callback, so it is created when run calls it and not beforehand. HasFailure
    // is passed along to tell whether an expectation inside the body failed.
    void asUser(const std::function<void(const fs::path& dir, const fs::path& file)>& body) {
        EXPECT_EQ(ordinary_user::run(
                      [&] {
                          const fs::path dir = fs::temp_directory_path() / "learner";
                          fs::create_directory(dir);
                          body(dir, dir / kUserFileName);
                      },
                      ::testing::Test::HasFailure),
                  "");
    }
    // Static, like get, because the test bodies are lambdas that capture nothing and so have no
    // fixture object to call it on.
    static void put(const fs::path& file, const Bytes& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    static Bytes get(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Read and execute without write: files inside can still be reached and opened, but none can
    // be created, renamed or removed.
    static constexpr fs::perms kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec;
};

TEST_F(LearnerFileAsUser, UnreadableFileIsAccessDenied) {
    asUser([](const fs::path&, const fs::path& file) {
        put(file, kGolden);
        // Taking every permission away makes open fail with EACCES, before any byte is read.
        fs::permissions(file, fs::perms::none);
        UserRecord r;
        const auto error = LoadUserRecord(file, r);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->text, "File access denied");
        EXPECT_EQ(r, UserRecord{});
    });
}

TEST_F(LearnerFileAsUser, ReadOnlyFileIsRefusedAndKept) {
    asUser([](const fs::path&, const fs::path& file) {
        put(file, kGolden);
        fs::permissions(file, fs::perms::owner_read);
        // The folder itself is writable here, so a rename would succeed. The refusal has to come
        // from the check on the file.
        const auto error = SaveUserRecord(file, UserRecord{});
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->text, "File access denied");
        // Makes the file readable and writable again before its content is compared.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(get(file), kGolden);
    });
}

TEST_F(LearnerFileAsUser, WritableFileInAReadOnlyFolderIsRewrittenInPlace) {
    asUser([](const fs::path& dir, const fs::path& file) {
        // 60 bytes, so the rewrite has to shorten the file as well as overwrite it.
        put(file, Bytes(60, 7));
        fs::permissions(dir, kReadOnlyFolder);
        // mkstemp fails in this folder with EACCES, and because the file exists the save goes on
        // to rewrite it in place.
        EXPECT_EQ(SaveUserRecord(file, goldenRecord()), std::nullopt);
        EXPECT_EQ(get(file), kGolden);
        // Gives the folder its write permission back, without which its content could not be
        // deleted.
        fs::permissions(dir, fs::perms::owner_all);
    });
}

TEST_F(LearnerFileAsUser, FailedRewriteInPlacePutsTheOldRecordBack) {
    asUser([](const fs::path& dir, const fs::path& file) {
        // 50 bytes, so putting back just a 47-byte record would not be enough to pass.
        Bytes longer = kGolden;
        longer.insert(longer.end(), {1, 2, 3});
        put(file, longer);
        fs::permissions(dir, kReadOnlyFolder);
        SaveSteps steps = realSaveSteps();
        // Copied before steps.write is replaced; calling steps.write from inside its own
        // replacement would recurse without end.
        const auto realWrite = steps.write;
        // Half the new record reaches the file before the disk fills up.
        steps.write = [&](int fd, const std::uint8_t* data, std::size_t size) {
            // 47 / 2 gives 23 bytes, so the start of the old file really is damaged before the
            // error is returned.
            realWrite(fd, data, size / 2);
            return ENOSPC;
        };
        const auto error = SaveUserRecord(file, UserRecord{}, steps);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->text, "Disk full");
        // All 50 bytes are back, including the three after the record.
        EXPECT_EQ(get(file), longer);
        fs::permissions(dir, fs::perms::owner_all);
    });
}

TEST_F(LearnerFileAsUser, NoFileInAReadOnlyFolderIsAccessDenied) {
    asUser([](const fs::path& dir, const fs::path& file) {
        fs::permissions(dir, kReadOnlyFolder);
        // With no file to rewrite there is no fallback, so the refusal from mkstemp itself is
        // reported.
        const auto error = SaveUserRecord(file, UserRecord{});
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->text, "File access denied");
        EXPECT_FALSE(fs::exists(file));
        fs::permissions(dir, fs::perms::owner_all);
    });
}

// The errno that each step of a save should report, and the text the user then sees. 0 lets the
// step run for real.
struct FailedStep {
    const char* name;
    int writeError;
    int replaceError;
    const char* text;
};

class FailedSave : public LearnerFile, public testing::WithParamInterface<FailedStep> {};

TEST_P(FailedSave, KeepsThePreviousRecordAndLeavesNothingBehind) {
    const FailedStep& c = GetParam();
    write(kGolden);
    SaveSteps steps = realSaveSteps();
    // The real steps are copied out first, since the replacements below call them when their own
    // error is 0.
    const auto realWrite = steps.write;
    const auto realReplace = steps.replace;
    steps.write = [&](int fd, const std::uint8_t* data, std::size_t size) {
        // Half the record reaches the disk before it fills up.
        return c.writeError != 0 ? (realWrite(fd, data, size / 2), c.writeError)
                                 : realWrite(fd, data, size);
    };
    steps.replace = [&](const fs::path& from, const fs::path& to) {
        // With an error set, the rename is not attempted, so the complete temporary file is still
        // there for the save to clean up.
        return c.replaceError != 0 ? c.replaceError : realReplace(from, to);
    };
    const auto error = SaveUserRecord(file_, UserRecord{}, steps);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->text, c.text);
    EXPECT_EQ(read(), kGolden);
    // One entry is left, the learner file, so the temporary was removed after a failed write and
    // after a failed rename alike.
    EXPECT_EQ(filesInFolder(), 1u);
}

// The first three rows fail while writing, the last two at the rename. ioError has no wording of
// its own and shows the system's text behind "File error: ".
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedSave,
    testing::Values(FailedStep{"diskFull", ENOSPC, 0, "Disk full"},
                    FailedStep{"quota", EDQUOT, 0, "Disk full"},
                    FailedStep{"ioError", EIO, 0, "File error: Input/output error"},
                    FailedStep{"replaceDenied", 0, EACCES, "File access denied"},
                    FailedStep{"readOnlyDisk", 0, EROFS, "File access denied"}),
    [](const auto& row) { return std::string(row.param.name); });

// A save killed between its temporary file and the rename leaves "kubos.cfg.XXXXXX", with
// the learner's name and PIN, behind. The next save (and the trainer's start) removes such
// files, and nothing else beside the learner file.
TEST_F(LearnerFile, StaleTemporariesOfEarlierSavesAreRemoved) {
    const fs::path folder = file_.parent_path();
    const std::string name = file_.filename().string();
    // Two names that mkstemp could have made: six letters or digits after the dot.
    const std::vector<std::string> stale{name + ".a1B2c3", name + ".ZZZZZZ"};
    // Near misses: a suffix that is too short, one with seven characters, one of the right length
    // with a hyphen, another file's temporary, and the learner file itself.
    const std::vector<std::string> kept{name + ".bak", name + ".a1B2c3d", name + ".a1-2c3",
                                        "other.cfg.a1B2c3", name};
    for (const auto& f : stale) {
        std::ofstream(folder / f) << "learner and PIN";
    }
    for (const auto& f : kept) {
        std::ofstream(folder / f) << "the user's";
    }
    // "folder" and "linked" have six letters, so both names fit the pattern and just the file type
    // keeps these two from being removed.
    fs::create_directory(folder / (name + ".folder"));
    fs::create_symlink(folder / "other.cfg.a1B2c3", folder / (name + ".linked"));
    // The save clears the leftovers itself, without a separate call to removeStaleTemporaries.
    ASSERT_EQ(SaveUserRecord(file_, goldenRecord()), std::nullopt);
    for (const auto& f : stale) {
        EXPECT_FALSE(fs::exists(folder / f)) << f;
    }
    for (const auto& f : kept) {
        EXPECT_TRUE(fs::exists(folder / f)) << f;
    }
    EXPECT_TRUE(fs::is_directory(folder / (name + ".folder")));
    EXPECT_TRUE(fs::is_symlink(folder / (name + ".linked")));

    // Makes one leftover again to test the direct call, with no save involved; the learner file
    // must come through unchanged.
    std::ofstream(folder / stale[0]) << "learner and PIN";
    removeStaleTemporaries(file_);
    EXPECT_FALSE(fs::exists(folder / stale[0]));
    EXPECT_EQ(read(), kGolden);
}

TEST_F(LearnerFile, DeleteRemovesTheFileAndIgnoresAMissingOne) {
    write(kGolden);
    DeleteUserFile(file_);
    EXPECT_FALSE(userFileExists(file_));
    // The file is already gone; a second call must neither throw nor bring it back.
    DeleteUserFile(file_);
    EXPECT_FALSE(userFileExists(file_));
}

TEST(FileErrors, CarryThePlatformTexts) {
    EXPECT_EQ(fileErrorFromErrno(EACCES).text, "File access denied");
    EXPECT_EQ(fileErrorFromErrno(EPERM).text, "File access denied");
    EXPECT_EQ(fileErrorFromErrno(EROFS).text, "File access denied");
    EXPECT_EQ(fileErrorFromErrno(ENOSPC).text, "Disk full");
    EXPECT_EQ(fileErrorFromErrno(ENOENT).text, "File not found");
}

// Stands in for the generator: it records the seed it was given and hands out two fixed words in
// order.
class ScriptedRandom final : public RecordRandom {
  public:
    void seedFromTime(int hour, int minute, int second, int hundredths) override {
        seeded = {hour, minute, second, hundredths};
    }
    // There are two words, as a reset draws twice. A third draw would index past the array.
    std::uint16_t drawRecordWord() override { return words[drawn++]; }

    // No time of day has these values, so a reset that skips the seeding fails the test.
    TimeOfDay seeded{-1, -1, -1, -1};
    std::array<std::uint16_t, 2> words{65531, 17};
    std::size_t drawn = 0;
};

TEST(ResetUserRecord, StartsANewLearnerTodayWithFreshWords) {
    // Starts from a filled record, so each field has to be reset and cannot pass by being empty
    // already.
    UserRecord r = goldenRecord();
    ScriptedRandom random;
    // The four parts of the time all differ, which would show any two that were swapped. The date
    // is a leap day, to be read back at the end.
    ResetUserRecord(r, random, {2024, 2, 29}, {13, 45, 7, 99});
    EXPECT_EQ(random.seeded.Hour, 13);
    EXPECT_EQ(random.seeded.Minute, 45);
    EXPECT_EQ(random.seeded.Second, 7);
    EXPECT_EQ(random.seeded.Hundredths, 99);
    EXPECT_EQ(r.UserNameLength, 0);
    EXPECT_EQ(UserNameText(r), U"");
    EXPECT_EQ(r.UserNameChars, goldenRecord().UserNameChars);  // the bytes stay
    // The first word drawn belongs to RandomWord1; the two values differ so that a swapped order
    // is noticed. 65531 is the highest word the interface allows.
    EXPECT_EQ(r.RandomWord1, 65531);
    EXPECT_EQ(r.RandomWord2, 17);
    EXPECT_EQ(r.Pin, 0);
    EXPECT_EQ(r.LastCompleted, 0);
    EXPECT_EQ(decodeDayNumber(r.RecordDate), (Date{2024, 2, 29}));
}

}  // namespace
}  // namespace learners
