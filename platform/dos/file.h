// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dos.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

// An open DOS file for block reads and writes; closed at the latest by its destructor.
namespace dos {

class File {
  public:
    // Opens an existing file for reading. Throws DosError (errFileNotFound, errPathNotFound,
    // errAccessDenied, errInvalidDrive).
    static File openRead(const Dos& dos, std::string_view dosPath);
    // Opens an existing file for reading and writing, at its start.
    static File openReadWrite(const Dos& dos, std::string_view dosPath);
    // Creates a file, replacing one of the same name, empty and with normal attributes.
    // Names ending in .EXE, .COM or .BAT are made executable, since DOS runs by extension.
    static File create(const Dos& dos, std::string_view dosPath);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    // Reads up to count bytes; returns how many were read (fewer only at the end of the file).
    // Throws DosError.
    std::size_t BlockRead(void* buffer, std::size_t count);
    // Writes exactly count bytes; a short write throws DosError(errDiskFull).
    void BlockWrite(const void* buffer, std::size_t count);
    // Size in bytes. Throws DosError.
    std::int64_t FileSize() const;
    // Moves to byte position pos. Throws DosError.
    void Seek(std::int64_t pos);
    // Flushes and closes; throws DosError when the data could not be written. Closing a closed
    // file does nothing.
    void Close();
    bool isOpen() const noexcept { return file_ != nullptr; }

  private:
    explicit File(std::FILE* file) : file_(file) {}
    static File open(const Dos& dos, std::string_view dosPath, const char* mode, bool create);

    std::FILE* file_ = nullptr;
};

}  // namespace dos
