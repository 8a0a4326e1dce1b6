// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>
#include <utility>

namespace dos {
namespace fs = std::filesystem;

namespace {

// Wraps a C stdio stream in a move-only owner that reports failures as DosError codes. The public
// openers share one private open, which converts the DOS path, opens a descriptor, checks that it
// is a regular file and then hands it to a stream. Reading, writing, seeking and asking for the
// size need an open stream. Close reports a failed last flush, while the destructor and move
// assignment discard that result.
bool runsByExtension(const fs::path& host) {
    std::string ext = host.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return ext == ".exe" || ext == ".com" || ext == ".bat";
}

int openError(const fs::path& host, int err) {
    std::error_code ec;
    // ENOENT covers both a missing file and a missing folder, so the parent is checked to tell
    // them apart.
    if (err == ENOENT && !fs::is_directory(host.parent_path(), ec)) {
        return errPathNotFound;
    }
    return errorFromErrno(err);
}

}  // namespace

File File::open(const Dos& dos, std::string_view dosPath, const char* mode, bool create) {
    const fs::path host = dos.toHost(dosPath);
    int fd = -1;
    if (create) {
        fd = ::open(host.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } else {
        // Not blocking, so a pipe under a file's name is refused instead of waited on.
        fd = ::open(host.c_str(), (mode[1] == '+' ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK);
    }
    if (fd < 0) {
        throw DosError(openError(host, errno));
    }
    struct stat info {};
    // A directory can be opened read-only without error; the type test is what refuses it.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw DosError(errAccessDenied);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (create && runsByExtension(host)) {
        // Execute wherever it may be read, as the user's umask allowed.
        const mode_t readable = info.st_mode & 0444;
        // Shifting the read bits by 2 turns them into execute bits: 0644 becomes 0755, and 0600
        // becomes 0700.
        fchmod(fd, (info.st_mode & 07777) | (readable >> 2));
    }
    std::FILE* file = fdopen(fd, mode);
    if (file == nullptr) {
        // close may change errno, so it is saved first. The descriptor belongs to the stream only
        // once fdopen succeeds.
        const int err = errno;
        ::close(fd);
        throw DosError(errorFromErrno(err));
    }
    return File(file);
}

File File::openRead(const Dos& dos, std::string_view dosPath) {
    return open(dos, dosPath, "rb", false);
}

File File::openReadWrite(const Dos& dos, std::string_view dosPath) {
    return open(dos, dosPath, "r+b", false);
}

File File::create(const Dos& dos, std::string_view dosPath) {
    return open(dos, dosPath, "w+b", true);
}

// Emptying the source leaves a single owner, so the stream is closed once.
File::File(File&& other) noexcept : file_(std::exchange(other.file_, nullptr)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
        file_ = std::exchange(other.file_, nullptr);
    }
    return *this;
}

File::~File() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

std::size_t File::BlockRead(void* buffer, std::size_t count) {
    if (file_ == nullptr) {
        throw DosError(errFileNotOpen);
    }
    const std::size_t n = std::fread(buffer, 1, count, file_);
    // A short count without the error flag means end of file and is returned normally.
    if (n < count && std::ferror(file_)) {
        // The error flag is sticky; left set, it would make a later short read at the end of the
        // file look like a failure.
        std::clearerr(file_);
        throw DosError(errorFromErrno(errno));
    }
    return n;
}

void File::BlockWrite(const void* buffer, std::size_t count) {
    if (file_ == nullptr) {
        throw DosError(errFileNotOpen);
    }
    // Data is buffered, so a full disk may show up only at a later flush, such as the one in
    // Close.
    if (std::fwrite(buffer, 1, count, file_) < count) {
        const int err = errno;
        std::clearerr(file_);
        throw DosError(err == ENOSPC || err == 0 ? errDiskFull : errorFromErrno(err));
    }
}

std::int64_t File::FileSize() const {
    if (file_ == nullptr) {
        throw DosError(errFileNotOpen);
    }
    // fstat sees only what has reached the system, so bytes still in the buffer must be flushed to
    // be counted.
    std::fflush(file_);
    struct stat info {};
    if (fstat(fileno(file_), &info) != 0) {
        throw DosError(errorFromErrno(errno));
    }
    return static_cast<std::int64_t>(info.st_size);
}

void File::Seek(std::int64_t pos) {
    if (file_ == nullptr) {
        throw DosError(errFileNotOpen);
    }
    if (pos < 0 || fseeko(file_, static_cast<off_t>(pos), SEEK_SET) != 0) {
        throw DosError(errReadBeyondEnd);
    }
}

void File::Close() {
    if (file_ == nullptr) {
        return;
    }
    // fclose gives up the stream even when it fails, so file_ is cleared beforehand to keep the
    // destructor from closing it again.
    std::FILE* file = std::exchange(file_, nullptr);
    if (std::fclose(file) != 0) {
        throw DosError(errno == ENOSPC ? errDiskFull : errorFromErrno(errno));
    }
}

}  // namespace dos
