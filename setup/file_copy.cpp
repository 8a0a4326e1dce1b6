/*
 * Copies one regular file block by block into a temporary neighbour of the target, then renames it
 * over the target. CopyFileInBlocks drives the sequence: open and check the source, create the
 * temporary file, loop over read, report and write, then sync, close and rename. Two guards clean
 * up on an early return: one closes the descriptors, the other unlinks the temporary name until
 * keep() is called.
 */
#include "file_copy.h"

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
    // The member is cleared before the call, so the destructor does not close the same number
    // again, even when close() fails.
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
    void keep() { path_.clear(); }

  private:
    std::filesystem::path path_;
};

// write() may take only part of the data, so the loop goes on from the first byte not yet taken. A
// result of zero counts as failure, or the loop might never end.
bool writeAll(int fd, const char* data, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(fd, data, count);
        if (written < 0 && errno == EINTR) {
            continue;
        }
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
    // umask() tells the old mask only while setting a new one, so the second call puts it back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

}  // namespace

QString StartCaption() {
    return QStringLiteral("% of file copied = 0%");
}

QString PercentCaption(int percent) {
    return QStringLiteral("% of file copied = %1%").arg(percent, 3);
}

int PercentCopied(std::int64_t total, std::int64_t remaining) {
    if (total <= 0) {
        return 0;
    }
    // With 100000 bytes and one block of 65535 done, 6553500 / 100000 is 65.535, which rounds to
    // 66.
    const double percent =
        static_cast<double>((total - remaining) * 100) / static_cast<double>(total);
    return static_cast<int>(std::lround(std::min(percent, 100.0)));
}

int CopyFileInBlocks(const std::filesystem::path& source, const std::filesystem::path& target,
                     const QString& name, CopyProgress& progress, std::size_t bufferLimit) {
    Descriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat sourceStat {};
    if (!in.valid() || ::fstat(in.get(), &sourceStat) != 0 || !S_ISREG(sourceStat.st_mode)) {
        return kSourceNotOpened;
    }

    // The temporary file lies in the target's own folder because rename() cannot cross file
    // systems.
    std::string pattern =
        (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    Descriptor out(::mkostemp(pattern.data(), O_CLOEXEC));
    if (!out.valid()) {
        return kTargetNotCreated;
    }
    // mkostemp() has put the real name in place of the X's, so the guard can only take `pattern`
    // after that call.
    TemporaryFile temporary(pattern);
    // Programs must stay runnable once installed: keep the source's permission bits.
    ::fchmod(out.get(), (sourceStat.st_mode & 0777) & ~currentUmask());

    std::int64_t remaining = sourceStat.st_size;
    const std::int64_t total = remaining;
    std::size_t block = static_cast<std::size_t>(std::min<std::int64_t>(remaining, kMaxBlock));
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
        // Reported before the write, so a block whose write fails has already been counted in the
        // display.
        progress.Advanced(PercentCopied(total, remaining));
        if (!writeAll(out.get(), buffer.get(), static_cast<std::size_t>(got))) {
            return kWriteError;
        }
    }
    // Some write errors only surface at fsync() or close(), so both must succeed before the old
    // target is replaced.
    if (::fsync(out.get()) != 0 || !out.close()) {
        return kWriteError;
    }
    if (::rename(temporary.path().c_str(), target.c_str()) != 0) {
        return kWriteError;
    }
    temporary.keep();
    return kCopied;
}

}  // namespace setup
