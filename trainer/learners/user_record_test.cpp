#include "user_record.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace learners {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// "John Smith", RandomWord1 0x1234, PIN 4711, level 3, RandomWord2 0xBEEF,
// saved 1 January 1997; the unused name bytes hold 'x'.
const Bytes kGolden = [] {
    Bytes b = {10, 'J', 'o', 'h', 'n', ' ', 'S', 'm', 'i', 't', 'h'};
    b.resize(31, 'x');
    const Bytes rest = {0x34, 0x12, 0x67, 0x12, 0x03, 0x00, 0xEF, 0xBE,
                        0x00, 0x00, 0x00, 0x00, 0x82, 0x3F, 0x26, 0x41};
    b.insert(b.end(), rest.begin(), rest.end());
    return b;
}();

UserRecord goldenRecord() {
    UserRecord r;
    EXPECT_TRUE(SetUserName(r, U"John Smith"));
    std::memset(r.UserNameChars.data() + 10, 'x', 20);
    r.RandomWord1 = 0x1234;
    r.Pin = 4711;
    r.LastCompleted = 3;
    r.RandomWord2 = 0xBEEF;
    r.RecordDate = DayNumberOf({1997, 1, 1});
    return r;
}

class LearnerFile : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kubos-learners-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / kUserFileName;
    }
    void TearDown() override {
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }

    void write(const Bytes& bytes) {
        std::ofstream out(file_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    Bytes read() const {
        std::ifstream in(file_, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Only the learner file itself; no temporary left behind.
    std::size_t filesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }
    static bool runningAsRoot() { return ::geteuid() == 0; }

    fs::path dir_;
    fs::path file_;
};

TEST(UserRecordBytes, MatchTheGoldenRecord) {
    const RecordBytes bytes = SerialiseUserRecord(goldenRecord());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), kGolden);
    UserRecord parsed;
    std::array<std::uint8_t, kUserRecordSize> golden{};
    std::copy(kGolden.begin(), kGolden.end(), golden.begin());
    ASSERT_EQ(ParseUserRecord(golden, "kubos.cfg", parsed), std::nullopt);
    EXPECT_EQ(parsed, goldenRecord());
    EXPECT_EQ(UserNameText(parsed), U"John Smith");
}

TEST(UserRecordBytes, NameIsWindowsAnsiCutToThirty) {
    UserRecord r;
    ASSERT_TRUE(SetUserName(r, U"Zoë Ångström-Ærø Œuvre Šimon Žák Extra"));
    EXPECT_EQ(r.UserNameLength, 30);
    EXPECT_EQ(r.UserNameChars[2], 0xEB);
    EXPECT_EQ(UserNameText(r),
              std::u32string(U"Zoë Ångström-Ærø Œuvre Šimon Žák Extra").substr(0, 30));
    const UserRecord before = r;
    EXPECT_FALSE(SetUserName(r, U"Łukasz"));
    EXPECT_EQ(r, before);
}

TEST_F(LearnerFile, SavesExactly47BytesForTheOwnerOnly) {
    write(Bytes(60, 0));
    ASSERT_EQ(SaveUserRecord(file_, goldenRecord()), std::nullopt);
    EXPECT_EQ(read(), kGolden);
    struct stat info {};
    ASSERT_EQ(::stat(file_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(LearnerFile, LoadsOnlyTheFirst47BytesAndKeepsTheRandomWords) {
    Bytes longer = kGolden;
    longer.insert(longer.end(), {1, 2, 3, 4, 5});
    write(longer);
    UserRecord r;
    ASSERT_EQ(LoadUserRecord(file_, r), std::nullopt);
    EXPECT_EQ(r, goldenRecord());
    ASSERT_EQ(SaveUserRecord(file_, r), std::nullopt);
    EXPECT_EQ(read(), kGolden);
}

struct BadFile {
    const char* name;
    Bytes bytes;
    FileError::Kind kind;
    const char* textPart;
};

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

class RefusedFile : public LearnerFile, public testing::WithParamInterface<BadFile> {};

TEST_P(RefusedFile, IsRefusedWithAMessageAndLeftAsItWas) {
    const BadFile& c = GetParam();
    write(c.bytes);
    UserRecord r = goldenRecord();
    r.Pin = 1;
    const UserRecord before = r;
    const auto error = LoadUserRecord(file_, r);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind, c.kind);
    EXPECT_NE(error->text.find(c.textPart), std::string::npos) << error->text;
    EXPECT_EQ(r, before);
    EXPECT_EQ(read(), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFile,
    testing::Values(
        BadFile{"empty", {}, FileError::Kind::ReadBeyondEnd, "Read beyond end of file"},
        BadFile{"short", Bytes(kGolden.begin(), kGolden.end() - 1), FileError::Kind::ReadBeyondEnd,
                "Read beyond end of file"},
        BadFile{"nameTooLong", goldenWith(0, {31}), FileError::Kind::NotALearnerFile,
                "kubos.cfg was not written by Kubos: its name is 31 characters long"},
        BadFile{"levelSeven", goldenWith(35, {7, 0}), FileError::Kind::NotALearnerFile,
                "kubos.cfg was not written by Kubos: its last exercise completed is 7"},
        BadFile{"levelNegative", goldenWith(35, {0xFF, 0xFF}), FileError::Kind::NotALearnerFile,
                "completed is -1"},
        BadFile{"dateNotANumber", goldenDated(std::nan("")), FileError::Kind::NotALearnerFile,
                "its date"},
        BadFile{"dateInfinite", goldenDated(HUGE_VAL), FileError::Kind::NotALearnerFile,
                "its date"},
        BadFile{"dateNegative", goldenDated(-1.0), FileError::Kind::NotALearnerFile, "its date"},
        BadFile{"dateAbsurd", goldenDated(1e12), FileError::Kind::NotALearnerFile, "its date"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(LearnerFile, MissingFileOrAFolderIsReported) {
    UserRecord r;
    auto error = LoadUserRecord(file_, r);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->text, "File not found");
    fs::create_directory(file_);
    error = LoadUserRecord(file_, r);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->kind, FileError::Kind::NotALearnerFile);
    EXPECT_EQ(r, UserRecord{});
}

TEST_F(LearnerFile, UnreadableFileIsAccessDenied) {
    if (runningAsRoot()) {
        GTEST_SKIP() << "root reads any file";
    }
    write(kGolden);
    fs::permissions(file_, fs::perms::none);
    UserRecord r;
    const auto error = LoadUserRecord(file_, r);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->text, "File access denied");
}

TEST_F(LearnerFile, SaveIntoAReadOnlyFolderKeepsThePreviousRecord) {
    if (runningAsRoot()) {
        GTEST_SKIP() << "root writes into any folder";
    }
    write(kGolden);
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    const auto error = SaveUserRecord(file_, UserRecord{});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->text, "File access denied");
    EXPECT_EQ(read(), kGolden);
}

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
    SaveSteps steps = RealSaveSteps();
    const auto realWrite = steps.write;
    const auto realReplace = steps.replace;
    steps.write = [&](int fd, const std::uint8_t* data, std::size_t size) {
        // Half the record reaches the disk before it fills up.
        return c.writeError != 0 ? (realWrite(fd, data, size / 2), c.writeError)
                                 : realWrite(fd, data, size);
    };
    steps.replace = [&](const fs::path& from, const fs::path& to) {
        return c.replaceError != 0 ? c.replaceError : realReplace(from, to);
    };
    const auto error = SaveUserRecord(file_, UserRecord{}, steps);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->text, c.text);
    EXPECT_EQ(read(), kGolden);
    EXPECT_EQ(filesInFolder(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedSave,
    testing::Values(FailedStep{"diskFull", ENOSPC, 0, "Disk full"},
                    FailedStep{"quota", EDQUOT, 0, "Disk full"},
                    FailedStep{"ioError", EIO, 0, "File error: Input/output error"},
                    FailedStep{"replaceDenied", 0, EACCES, "File access denied"},
                    FailedStep{"readOnlyDisk", 0, EROFS, "File access denied"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(LearnerFile, DeleteRemovesTheFileAndIgnoresAMissingOne) {
    write(kGolden);
    DeleteUserFile(file_);
    EXPECT_FALSE(UserFileExists(file_));
    DeleteUserFile(file_);
    EXPECT_FALSE(UserFileExists(file_));
}

TEST(FileErrors, CarryThePlatformTexts) {
    EXPECT_EQ(FileErrorFromErrno(EACCES).text, "File access denied");
    EXPECT_EQ(FileErrorFromErrno(EPERM).text, "File access denied");
    EXPECT_EQ(FileErrorFromErrno(EROFS).text, "File access denied");
    EXPECT_EQ(FileErrorFromErrno(ENOSPC).text, "Disk full");
    EXPECT_EQ(FileErrorFromErrno(ENOENT).text, "File not found");
}

class ScriptedRandom final : public RecordRandom {
  public:
    void seedFromTime(int hour, int minute, int second, int hundredths) override {
        seeded = {hour, minute, second, hundredths};
    }
    std::uint16_t drawRecordWord() override { return words[drawn++]; }

    TimeOfDay seeded{-1, -1, -1, -1};
    std::array<std::uint16_t, 2> words{65531, 17};
    std::size_t drawn = 0;
};

TEST(ResetUserRecord, StartsANewLearnerTodayWithFreshWords) {
    UserRecord r = goldenRecord();
    ScriptedRandom random;
    ResetUserRecord(r, random, {2024, 2, 29}, {13, 45, 7, 99});
    EXPECT_EQ(random.seeded.Hour, 13);
    EXPECT_EQ(random.seeded.Minute, 45);
    EXPECT_EQ(random.seeded.Second, 7);
    EXPECT_EQ(random.seeded.Hundredths, 99);
    EXPECT_EQ(r.UserNameLength, 0);
    EXPECT_EQ(UserNameText(r), U"");
    EXPECT_EQ(r.UserNameChars, goldenRecord().UserNameChars);  // the bytes stay
    EXPECT_EQ(r.RandomWord1, 65531);
    EXPECT_EQ(r.RandomWord2, 17);
    EXPECT_EQ(r.Pin, 0);
    EXPECT_EQ(r.LastCompleted, 0);
    EXPECT_EQ(DecodeDayNumber(r.RecordDate), (Date{2024, 2, 29}));
}

}  // namespace
}  // namespace learners
