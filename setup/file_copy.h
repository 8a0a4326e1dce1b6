#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <filesystem>

// Copying one file in blocks through one buffer, with a per-cent display.
namespace setup {

// Results of a copy besides the error codes below.
inline constexpr int kCopied = 0;
inline constexpr int kSourceNotOpened = 1;
inline constexpr int kTargetNotCreated = 2;
// Error codes of a failed read and of a failed write (also a short write or a failed close).
inline constexpr int kReadError = 100;
inline constexpr int kWriteError = 101;

// Blocks and the buffer are at most this large.
inline constexpr std::size_t kMaxBlock = 65535;

// Told how a copy advances; the window shows it.
class CopyProgress {
  public:
    virtual ~CopyProgress() = default;
    // Before the first block of `name`.
    virtual void Started(const QString& name) = 0;
    // After each block, the whole per-cent figure 0 to 100.
    virtual void Advanced(int percent) = 0;
};

// "% of file copied = " and the figure right-aligned in three characters, then "%".
QString PercentCaption(int percent);
// The caption before the first block.
QString StartCaption();

// Per cent of `total` done when `remaining` bytes are left; `remaining` may be below zero
// after a short last block. 0 for an empty file.
int PercentCopied(std::int64_t total, std::int64_t remaining);

// Copies `source` to `target`, reporting `name` to `progress`. The copy is written under a
// temporary name beside `target` and renamed when complete, so `target` is never left half
// written. `bufferLimit` stands for the largest free memory block; the buffer is at least one
// byte. Returns kCopied, kSourceNotOpened, kTargetNotCreated, kReadError or kWriteError.
int CopyFileInBlocks(const std::filesystem::path& source, const std::filesystem::path& target,
                     const QString& name, CopyProgress& progress,
                     std::size_t bufferLimit = kMaxBlock);

}  // namespace setup
