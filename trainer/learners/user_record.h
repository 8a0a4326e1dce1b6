// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "day_number.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The learner file: one 47-byte record, little-endian, no padding.
//   0  length of UserName (0..30)    31 RandomWord1    35 LastCompleted (0..6)
//   1  30 name bytes, Windows ANSI    33 Pin            37 RandomWord2
//                                                       39 RecordDate, IEEE double day number
namespace learners {

inline constexpr std::size_t kUserRecordSize = 47;
inline constexpr std::size_t kUserNameCapacity = 30;
inline constexpr int kHighestExercise = 6;
inline constexpr char kUserFileName[] = "kubos.cfg";

struct UserRecord {
    std::uint8_t UserNameLength = 0;
    // Only the first UserNameLength bytes count; the rest are kept as they stand.
    std::array<std::uint8_t, kUserNameCapacity> UserNameChars{};
    std::uint16_t RandomWord1 = 0;
    std::uint16_t Pin = 0;
    std::int16_t LastCompleted = 0;
    std::uint16_t RandomWord2 = 0;
    double RecordDate = 0;
    friend bool operator==(const UserRecord&, const UserRecord&) = default;
};

using RecordBytes = std::array<std::uint8_t, kUserRecordSize>;

// Why the learner file could not be used, in the words shown to the user.
struct FileError {
    enum class Kind {
        AccessDenied,     // "File access denied"
        ReadBeyondEnd,    // "Read beyond end of file"
        DiskFull,         // "Disk full"
        NotFound,         // "File not found"
        NotALearnerFile,  // a file this program did not write
        Other,
    };
    Kind kind = Kind::Other;
    std::string text;     // UTF-8
    int systemError = 0;  // the errno behind an Other failure, for wording it elsewhere
};

// The failure for a C library error number, with the platform's text.
FileError fileErrorFromErrno(int error);

// The learner's name as text.
std::u32string UserNameText(const UserRecord& record);
// Sets the name to its first 30 characters. False, leaving the record as it was, when a
// character cannot be stored in the code page.
bool setUserName(UserRecord& record, std::u32string_view name);

RecordBytes serialiseUserRecord(const UserRecord& record);
// Reads a record from its bytes; refuses values this program never writes, naming
// `fileName` and what is wrong.
std::optional<FileError> parseUserRecord(std::span<const std::uint8_t, kUserRecordSize> bytes,
                                         std::string_view fileName, UserRecord& record);

// Whether the learner file exists.
bool userFileExists(const std::filesystem::path& path);
// Reads the first 47 bytes of the file into `record`; on failure `record` is untouched.
// Anything but an ordinary file (a folder, a pipe, a device) is refused as no learner file.
[[nodiscard]] std::optional<FileError> LoadUserRecord(const std::filesystem::path& path,
                                                      UserRecord& record);

// The steps of a save that can fail on a real disk, so tests can make them fail.
// Each returns 0 or an errno value.
struct SaveSteps {
    std::function<int(int fd, const std::uint8_t* data, std::size_t size)> write;
    std::function<int(const std::filesystem::path& from, const std::filesystem::path& to)> replace;
};
SaveSteps realSaveSteps();

// Removes stale temporaries of earlier saves, then writes exactly 47 bytes: a new file beside
// the old one, readable and writable by its owner only, then put in the old one's place, so a
// failed save leaves the previous record as it was. A file the user may not write is refused
// ("File access denied"); in a folder that takes no new file, a writable file is rewritten
// where it stands and its old content put back if that fails.
[[nodiscard]] std::optional<FileError> SaveUserRecord(const std::filesystem::path& path,
                                                      const UserRecord& record,
                                                      const SaveSteps& steps = realSaveSteps());

// Deletes the file; a failure is not reported.
void DeleteUserFile(const std::filesystem::path& path);

// A save writes the record under the learner file's name and six random letters or digits
// ("kubos.cfg.a1B2c3"), then renames it. A save cut off in between (the program killed)
// leaves that file, holding the name and PIN, behind: this deletes such files of the
// current user beside `path`. The trainer calls it when it starts; every save does first.
void removeStaleTemporaries(const std::filesystem::path& path);

// The program's random generator, as a reset needs it.
class RecordRandom {
  public:
    virtual ~RecordRandom() = default;
    virtual void seedFromTime(int hour, int minute, int second, int hundredths) = 0;
    // A word from 0 to 65531.
    virtual std::uint16_t drawRecordWord() = 0;
};

struct TimeOfDay {
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Hundredths = 0;
};

// A fresh record for a new learner: reseeds the generator from the time of day, empties
// the name (its bytes stay), draws the two words, zeroes PIN and level, dates it today.
// Writes nothing to disk.
void ResetUserRecord(UserRecord& record, RecordRandom& random, Date today, TimeOfDay now);

}  // namespace learners
