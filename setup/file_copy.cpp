// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_copy.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace setup {

namespace {

// Closes a descriptor once; close() reports whether the data reached the file.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Gives up the number before closing, so the destructor can't close it a second time even when
    // close() fails.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// The temporary copy is removed unless it was renamed into place.
class TemporaryFile {
  public:
    explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // An empty path tells the destructor there is nothing to remove. path() is empty from here on,
    // so it has to be read before this call.
    void keep() { path_.clear(); }

  private:
    std::filesystem::path path_;
};

// Loops because write() may take fewer bytes than asked; each pass steps past what was taken. A
// count of zero succeeds without a call.
bool writeAll(int fd, const char* data, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(fd, data, count);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A zero result would leave `count` unchanged and repeat the loop without end, so it
        // counts as a failure.
        if (written <= 0) {
            return false;
        }
        data += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

ssize_t readSome(int fd, char* data, std::size_t count) {
    ssize_t got = 0;
    do {
        got = ::read(fd, data, count);
    } while (got < 0 && errno == EINTR);
    return got;
}

mode_t currentUmask() {
    // umask() can't be read without setting it, so zero goes in for a moment and the old mask is
    // put straight back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// A dot name beside `target`, hidden from the directory's normal files, for mkstemp.
std::string hiddenNameBeside(const std::filesystem::path& target, const char* suffix) {
    // Staying in the target's folder lets rename() move the file within one file system. Target
    // dst/Kubos.exe with suffix XXXXXX gives dst/.Kubos.exe.XXXXXX; mkostemp() needs those six X
    // at the end.
    return (target.parent_path() / ("." + target.filename().string() + "." + suffix)).string();
}

// A new empty file's name beside `target` for the file it replaces to wait under; empty
// when none can be made.
std::filesystem::path reserveNameBeside(const std::filesystem::path& target) {
    std::string pattern = hiddenNameBeside(target, "old-XXXXXX");
    // mkostemp() writes the chosen name back into `pattern`. The empty file stays on disk to hold
    // that name until a rename() replaces it.
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    ::close(fd);
    return pattern;
}

}  // namespace

QString startCaption() {
    return QCoreApplication::translate("setup", "% of file copied = 0%");
}

QString percentCaption(int percent) {
    return QCoreApplication::translate("setup", "% of file copied = %1%").arg(percent, 3);
}

int percentCopied(std::int64_t total, std::int64_t remaining) {
    if (total <= 0) {
        return 0;
    }
    const double percent =
        static_cast<double>((total - remaining) * 100) / static_cast<double>(total);
    // With 100000 bytes in all, 34465 left gives 65.535, rounded to 66; -31070 left gives 131.07,
    // cut to 100.
    return static_cast<int>(std::lround(std::min(percent, 100.0)));
}

StagedFiles::~StagedFiles() {
    // Empty after a successful PutInPlace(). After a failed one, copies already renamed are gone
    // from these names and their unlink() simply fails.
    for (const Staged& file : staged_) {
        ::unlink(file.copy.c_str());
    }
}

int StagedFiles::Copy(const std::filesystem::path& source, const std::filesystem::path& target,
                      const QString& name, CopyProgress& progress, std::size_t bufferLimit) {
    // The source is checked before anything is created. open() accepts a folder for reading, so
    // S_ISREG is what refuses it.
    Descriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat sourceStat {};
    if (!in.valid() || ::fstat(in.get(), &sourceStat) != 0 || !S_ISREG(sourceStat.st_mode)) {
        return kSourceNotOpened;
    }
    std::error_code ec;
    // A missing target is no folder and passes. A link to a folder isn't followed, so it passes
    // too and is later replaced as a link.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(target, ec))) {
        return kTargetNotCreated;
    }

    std::string pattern = hiddenNameBeside(target, "XXXXXX");
    Descriptor out(::mkostemp(pattern.data(), O_CLOEXEC));
    if (!out.valid()) {
        return kTargetNotCreated;
    }
    // From here each early return removes the half-made copy.
    TemporaryFile temporary(pattern);
    // A read-only disk's modes are not an installation's: its files must stay replaceable,
    // and its programs runnable.
    const mode_t mode = (sourceStat.st_mode & 0111) != 0 ? 0777 : 0666;
    ::fchmod(out.get(), mode & ~currentUmask());

    std::int64_t remaining = sourceStat.st_size;
    const std::int64_t total = remaining;
    std::size_t block = static_cast<std::size_t>(std::min<std::int64_t>(remaining, kMaxBlock));
    // At least one byte, or a `bufferLimit` of 0 would make the block 0 and `remaining` would
    // never shrink.
    const std::size_t bufferSize = std::clamp<std::size_t>(bufferLimit, 1, kMaxBlock);
    block = std::min(block, bufferSize);
    const auto buffer = std::make_unique<char[]>(bufferSize);

    progress.Started(name);
    while (remaining > 0) {
        const ssize_t got = readSome(in.get(), buffer.get(), block);
        if (got < 0) {
            return kReadError;
        }
        // The whole block is taken off also after a short read, as the display expects.
        remaining -= static_cast<std::int64_t>(block);
        progress.Advanced(percentCopied(total, remaining));
        if (!writeAll(out.get(), buffer.get(), static_cast<std::size_t>(got))) {
            return kWriteError;
        }
    }
    // The data is forced to disk before the copy can take the target's place. If fsync() fails,
    // close() is skipped and the destructor closes the descriptor.
    if (::fsync(out.get()) != 0 || !out.close()) {
        return kWriteError;
    }
    // Recorded before keep(), which empties the path; until then `temporary` still owns the file.
    staged_.push_back({temporary.path(), target});
    temporary.keep();
    return kCopied;
}

bool StagedFiles::PutInPlace() {
    struct Placed {
        std::filesystem::path target;
        std::filesystem::path previous;  // where the replaced file waits; empty when none
    };
    std::vector<Placed> placed;
    // Goes backwards so that a target staged twice ends with its first original: the later step
    // restores the earlier copy, then the earlier step restores the old file.
    const auto undo = [&placed] {
        for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
            if (it->previous.empty()) {
                ::unlink(it->target.c_str());
            } else {
                ::rename(it->previous.c_str(), it->target.c_str());
            }
        }
    };
    for (const Staged& file : staged_) {
        Placed step{file.target, {}};
        struct stat existing {};
        // lstat() also sees a link that points nowhere, so the link itself is set aside and can
        // come back.
        if (::lstat(file.target.c_str(), &existing) == 0) {
            step.previous = reserveNameBeside(file.target);
            if (step.previous.empty() ||
                ::rename(file.target.c_str(), step.previous.c_str()) != 0) {
                ::unlink(step.previous.c_str());
                undo();
                return false;
            }
        }
        // This step isn't in `placed` yet, so undo() doesn't know it and its old file is put back
        // here first.
        if (::rename(file.copy.c_str(), file.target.c_str()) != 0) {
            if (!step.previous.empty()) {
                ::rename(step.previous.c_str(), file.target.c_str());
            }
            undo();
            return false;
        }
        placed.push_back(step);
    }
    // The old files go only after the last rename has succeeded; until then undo() needs them.
    for (const Placed& step : placed) {
        if (!step.previous.empty()) {
            ::unlink(step.previous.c_str());
        }
    }
    // Leaves the destructor nothing to remove, and the object can stage new copies.
    staged_.clear();
    return true;
}

int copyFileInBlocks(const std::filesystem::path& source, const std::filesystem::path& target,
                     const QString& name, CopyProgress& progress, std::size_t bufferLimit) {
    StagedFiles staged;
    const int result = staged.Copy(source, target, name, progress, bufferLimit);
    // On each way out, `staged` removes a copy that didn't reach its target.
    if (result != kCopied) {
        return result;
    }
    return staged.PutInPlace() ? kCopied : kWriteError;
}

}  // namespace setup
