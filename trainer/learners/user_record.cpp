// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "user_record.h"

#include "cp1252.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace learners {

namespace {

// Converts a learner record to its 47 bytes and back, and moves those bytes to and from the disk
// while protecting the record already there. A load fills a local buffer, and parseUserRecord
// checks the values before it assigns the caller's record. A save writes a temporary file beside
// the target and renames it over the target; when the folder refuses a new file, an existing one
// is rewritten in place. Errors travel as errno values until fileErrorFromErrno turns them into a
// FileError, and an empty optional means success.
constexpr std::size_t kNameOffset = 1;
constexpr std::size_t kRandomWord1Offset = 31;
constexpr std::size_t kPinOffset = 33;
constexpr std::size_t kLastCompletedOffset = 35;
constexpr std::size_t kRandomWord2Offset = 37;
// The last field takes 8 bytes, so 39 + 8 gives kUserRecordSize, 47. The offsets are the file
// format: moving one makes existing files unreadable.
constexpr std::size_t kRecordDateOffset = 39;

// Stores the low byte first whatever the host's byte order: 4711 is 0x1267 and becomes 0x67, 0x12.
// The caller must leave room for two bytes at `at`.
void putWord(RecordBytes& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::uint16_t getWord(std::span<const std::uint8_t, kUserRecordSize> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

FileError notALearnerFile(std::string_view fileName, const std::string& what) {
    return {FileError::Kind::NotALearnerFile,
            std::string(fileName) + " was not written by Kubos: " + what + "."};
}

// Closes on every path out, keeping the first error.
class Descriptor {
  public:
    // Takes ownership of the descriptor. A failed open may be passed in as -1, which the caller
    // detects through get() and the destructor skips.
    explicit Descriptor(int fd) : fd_(fd) {}
    // A copy would close the same number twice, and by then the number could belong to another
    // open file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    // 0 or the errno of closing.
    int close() {
        const int result = ::close(fd_);
        // Forgotten even when closing failed, because Linux has released the number by then and
        // the destructor must not close it again. The assignment leaves errno alone, so it can
        // still be read below.
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

}  // namespace

FileError fileErrorFromErrno(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return {FileError::Kind::AccessDenied, "File access denied"};
        case ENOSPC:
        case EDQUOT:
            return {FileError::Kind::DiskFull, "Disk full"};
        case ENOENT:
        case ENOTDIR:
            return {FileError::Kind::NotFound, "File not found"};
        default:
            // The named kinds leave systemError at 0; this branch alone carries the number along.
            return {FileError::Kind::Other, std::string("File error: ") + std::strerror(error),
                    error};
    }
}

std::u32string UserNameText(const UserRecord& record) {
    // A record that did not come through parseUserRecord could hold a length above 30; the limit
    // keeps the view inside the array.
    const std::size_t length = std::min<std::size_t>(record.UserNameLength, kUserNameCapacity);
    return decodeCp1252(
        std::string_view(reinterpret_cast<const char*>(record.UserNameChars.data()), length));
}

bool setUserName(UserRecord& record, std::u32string_view name) {
    // Cut before encoding, so a character past the thirtieth cannot cause a refusal. Windows-1252
    // uses one byte per character, so the result fits the array.
    const auto bytes = encodeCp1252(name.substr(0, kUserNameCapacity));
    if (!bytes) {
        return false;
    }
    record.UserNameLength = static_cast<std::uint8_t>(bytes->size());
    // Bytes past the new length are kept. Setting "Ann" over "John Smith" leaves "n Smith" behind
    // it, hidden by the length of 3.
    std::memcpy(record.UserNameChars.data(), bytes->data(), bytes->size());
    return true;
}

RecordBytes serialiseUserRecord(const UserRecord& record) {
    RecordBytes bytes{};
    bytes[0] = record.UserNameLength;
    // All 30 bytes are copied, including the unused ones, so a file that is loaded and saved again
    // keeps them.
    std::memcpy(&bytes[kNameOffset], record.UserNameChars.data(), kUserNameCapacity);
    putWord(bytes, kRandomWord1Offset, record.RandomWord1);
    putWord(bytes, kPinOffset, record.Pin);
    putWord(bytes, kLastCompletedOffset, static_cast<std::uint16_t>(record.LastCompleted));
    putWord(bytes, kRandomWord2Offset, record.RandomWord2);
    const auto date = std::bit_cast<std::uint64_t>(record.RecordDate);
    for (std::size_t i = 0; i < 8; ++i) {
        // Shifting writes the lowest byte first on any host. For 729025.0 the eight bytes are 00
        // 00 00 00 82 3F 26 41.
        bytes[kRecordDateOffset + i] = static_cast<std::uint8_t>(date >> (8 * i));
    }
    return bytes;
}

std::optional<FileError> parseUserRecord(std::span<const std::uint8_t, kUserRecordSize> bytes,
                                         std::string_view fileName, UserRecord& record) {
    // Filled and checked apart from the caller's record, which is assigned after both checks have
    // passed.
    UserRecord read;
    read.UserNameLength = bytes[0];
    std::memcpy(read.UserNameChars.data(), &bytes[kNameOffset], kUserNameCapacity);
    read.RandomWord1 = getWord(bytes, kRandomWord1Offset);
    read.Pin = getWord(bytes, kPinOffset);
    // The signed conversion turns the bytes FF FF into -1, which the range check below catches.
    read.LastCompleted = static_cast<std::int16_t>(getWord(bytes, kLastCompletedOffset));
    read.RandomWord2 = getWord(bytes, kRandomWord2Offset);
    std::uint64_t date = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        // Widened to 64 bits before the shift; a plain int cannot be shifted by up to 56 places.
        date |= std::uint64_t{bytes[kRecordDateOffset + i]} << (8 * i);
    }
    read.RecordDate = std::bit_cast<double>(date);

    // 30 is accepted and 31 refused. The copy above takes a fixed 30 bytes, so an overlong length
    // has not caused a read past the name.
    if (read.UserNameLength > kUserNameCapacity) {
        return notALearnerFile(fileName, "its name is " + std::to_string(read.UserNameLength) +
                                             " characters long, more than 30");
    }
    if (read.LastCompleted < 0 || read.LastCompleted > kHighestExercise) {
        return notALearnerFile(fileName, "its last exercise completed is " +
                                             std::to_string(read.LastCompleted) +
                                             ", not one of 0 to 6");
    }
    // Any stored date is usable: one that names no day reads as 0/0/0, an old record.
    record = read;
    return std::nullopt;
}

bool userFileExists(const std::filesystem::path& path) {
    std::error_code ignored;
    // The overload with an error code does not throw; a path that cannot be examined counts as
    // missing.
    return std::filesystem::exists(path, ignored);
}

std::optional<FileError> LoadUserRecord(const std::filesystem::path& path, UserRecord& record) {
    // Non-blocking, so a named pipe in the file's place cannot hold up the start.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0) {
        return fileErrorFromErrno(errno);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        return fileErrorFromErrno(errno);
    }
    // The check uses the open descriptor and not the path, so the file examined is the one read
    // below.
    if (!S_ISREG(info.st_mode)) {
        return notALearnerFile(path.filename().string(), "it is not an ordinary file");
    }
    RecordBytes bytes{};
    std::size_t got = 0;
    // One read may deliver fewer bytes than asked for, so the loop continues from `got` until the
    // buffer is full. Bytes after the 47th are not looked at.
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fileErrorFromErrno(errno);
        }
        // The end came before byte 47: a 46-byte file gives 46 bytes, then 0, and is refused here.
        if (n == 0) {
            return FileError{FileError::Kind::ReadBeyondEnd, "Read beyond end of file"};
        }
        got += static_cast<std::size_t>(n);
    }
    return parseUserRecord(bytes, path.filename().string(), record);
}

SaveSteps realSaveSteps() {
    SaveSteps steps;
    // Writes everything or returns the errno. A short write moves `data` forward and reduces
    // `size`, and an interrupted call is repeated.
    steps.write = [](int fd, const std::uint8_t* data, std::size_t size) {
        while (size > 0) {
            const ssize_t n = ::write(fd, data, size);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return errno;
            }
            data += n;
            size -= static_cast<std::size_t>(n);
        }
        // The bytes are forced to the disk before the caller renames the file, so that after a
        // crash the learner file's name does not point at unwritten content.
        return ::fsync(fd) == 0 ? 0 : errno;
    };
    steps.replace = [](const std::filesystem::path& from, const std::filesystem::path& to) {
        // On POSIX systems rename replaces an existing target in one step, so a reader finds
        // either the old record or the new one.
        return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    };
    return steps;
}

namespace {

// Reads the whole file behind `fd` from its start; false when it cannot.
bool readAll(int fd, std::string& content) {
    content.clear();
    char buffer[4096];
    for (off_t at = 0;;) {
        // pread takes its own offset and leaves the descriptor's position at the start.
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            return true;
        }
        content.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
}

// Puts `content` back as the whole file, as far as the disk lets it.
void restore(int fd, const std::string& content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n =
            ::pwrite(fd, content.data() + done, content.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // There is no further fallback, so an error ends the attempt without being reported; the
        // caller returns the error that made the restore necessary.
        if (n <= 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // Removes what a longer new record left past the old end: with 20 old bytes, a 47-byte file is
    // cut back to 20.
    if (::ftruncate(fd, static_cast<off_t>(content.size())) == 0) {
        ::fsync(fd);
    }
}

// A folder that takes no new file still lets a writable learner file be rewritten where
// it stands. The old content is kept in memory and put back if the write fails.
std::optional<FileError> rewriteInPlace(const std::filesystem::path& path, const RecordBytes& bytes,
                                        const SaveSteps& steps) {
    // Opened without O_TRUNC, because the old content must be read before anything is overwritten.
    Descriptor file(::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0) {
        return fileErrorFromErrno(errno);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return fileErrorFromErrno(EACCES);
    }
    std::string old;
    if (!readAll(file.get(), old)) {
        return fileErrorFromErrno(errno);
    }
    int error = ::lseek(file.get(), 0, SEEK_SET) == 0 ? 0 : errno;
    if (error == 0) {
        error = steps.write(file.get(), bytes.data(), bytes.size());
    }
    // The write covers the first 47 bytes; an old file of 60 would keep its last 13 without this
    // cut.
    if (error == 0 && ::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0) {
        error = errno;
    }
    // steps.write synced before the cut, so the new length needs a sync of its own.
    if (error == 0 && ::fsync(file.get()) != 0) {
        error = errno;
    }
    if (error != 0) {
        restore(file.get(), old);
        return fileErrorFromErrno(error);
    }
    error = file.close();
    return error == 0 ? std::nullopt : std::optional(fileErrorFromErrno(error));
}

}  // namespace

std::optional<FileError> SaveUserRecord(const std::filesystem::path& path, const UserRecord& record,
                                        const SaveSteps& steps) {
    const RecordBytes bytes = serialiseUserRecord(record);
    // A learner file the user may not write is refused, not replaced behind its back.
    const bool exists = ::access(path.c_str(), F_OK) == 0;
    // Renaming needs write permission on the folder, not on the file, so without this check a
    // read-only learner file would be replaced.
    if (exists && ::access(path.c_str(), W_OK) != 0) {
        return fileErrorFromErrno(errno);
    }
    // Must come before mkstemp: the new temporary matches the same name pattern and would be
    // deleted too.
    removeStaleTemporaries(path);
    // mkstemp makes the file 0600: it holds the PIN.
    std::string temporary = (path.parent_path() / (path.filename().string() + ".XXXXXX")).string();
    // mkstemp overwrites the six X characters, so `temporary` then holds the real name for the
    // rename and the unlink. The file lies in the target's folder because a rename cannot cross
    // file systems.
    Descriptor file(::mkstemp(temporary.data()));
    if (file.get() < 0) {
        const int error = errno;
        // Limited to refused permission with a file already there. A full disk, for example, is
        // reported and the existing file is not opened for writing.
        if (exists && (error == EACCES || error == EPERM)) {
            return rewriteInPlace(path, bytes, steps);
        }
        return fileErrorFromErrno(error);
    }
    int error = steps.write(file.get(), bytes.data(), bytes.size());
    if (error == 0) {
        // Closed before the rename, so an error that shows up on closing still leaves the old
        // record in place.
        error = file.close();
    }
    if (error == 0) {
        error = steps.replace(temporary, path);
    }
    // `error` already holds the cause, so whatever unlink does to errno cannot change the message.
    if (error != 0) {
        ::unlink(temporary.c_str());
        return fileErrorFromErrno(error);
    }
    return std::nullopt;
}

void DeleteUserFile(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

namespace {

// A name mkstemp makes from "<learner file>.XXXXXX".
bool isTemporaryOf(const std::string& name, const std::string& learnerFile) {
    constexpr std::size_t kRandomPart = 6;
    // The length is compared first, which keeps the index of the dot in range. For "kubos.cfg" the
    // name must have 9 + 1 + 6 = 16 characters.
    if (name.size() != learnerFile.size() + 1 + kRandomPart || !name.starts_with(learnerFile) ||
        name[learnerFile.size()] != '.') {
        return false;
    }
    for (std::size_t i = learnerFile.size() + 1; i < name.size(); ++i) {
        // isalnum is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void removeStaleTemporaries(const std::filesystem::path& path) {
    // A bare file name has an empty parent path, which cannot be listed, so the current folder
    // stands in.
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string learnerFile = path.filename().string();
    std::error_code ec;
    // Both the constructor and increment report through `ec` and do not throw. An unreadable
    // folder ends the loop quietly, and the save goes on.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        struct stat info {};
        // Only files this user's saves made: never a link, a folder, or another user's file.
        if (isTemporaryOf(name, learnerFile) && ::lstat(it->path().c_str(), &info) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
            ::unlink(it->path().c_str());
        }
    }
}

void ResetUserRecord(UserRecord& record, RecordRandom& random, Date today, TimeOfDay now) {
    // Seeded before the draws, so both words follow from the time passed in. The first draw goes
    // to RandomWord1 and the second to RandomWord2.
    random.seedFromTime(now.Hour, now.Minute, now.Second, now.Hundredths);
    record.UserNameLength = 0;
    record.RandomWord1 = random.drawRecordWord();
    record.RandomWord2 = random.drawRecordWord();
    record.Pin = 0;
    record.LastCompleted = 0;
    record.RecordDate = dayNumberOf(today);
}

}  // namespace learners
