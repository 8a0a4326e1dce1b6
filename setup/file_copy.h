// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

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
QString percentCaption(int percent);
// The caption before the first block.
QString startCaption();

// Per cent of `total` done when `remaining` bytes are left; `remaining` may be below zero
// after a short last block. 0 for an empty file.
int percentCopied(std::int64_t total, std::int64_t remaining);

// Copies written beside their targets under temporary names and put in place together, so
// a failed installation leaves every file it would have replaced as it was.
class StagedFiles {
  public:
    StagedFiles() = default;
    // Removes the copies not put in place.
    ~StagedFiles();
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;

    // Copies `source` into a new hidden file beside `target`, reporting `name` to `progress`.
    // `bufferLimit` stands for the largest free memory block; the buffer is at least one byte.
    // The copy gets the modes of an installed file (read and write for its owner, runnable
    // when the source is), whatever the disk's modes. Returns kCopied, kSourceNotOpened,
    // kTargetNotCreated (also when `target` is a folder), kReadError or kWriteError; on a
    // failure nothing of this copy is left.
    int Copy(const std::filesystem::path& source, const std::filesystem::path& target,
             const QString& name, CopyProgress& progress, std::size_t bufferLimit = kMaxBlock);

    // Puts every copy in its target's place. False when one cannot be put there; every
    // target is then as it was before: what was replaced is back, what was added is gone.
    bool PutInPlace();

  private:
    struct Staged {
        std::filesystem::path copy;
        std::filesystem::path target;
    };
    std::vector<Staged> staged_;
};

// One file copied and put in place at once: StagedFiles for a single file.
int copyFileInBlocks(const std::filesystem::path& source, const std::filesystem::path& target,
                     const QString& name, CopyProgress& progress,
                     std::size_t bufferLimit = kMaxBlock);

}  // namespace setup
