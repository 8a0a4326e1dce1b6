// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

// DOS error numbers and their run-time library texts, for the file and directory services.
namespace dos {

enum ErrorCode : int {
    errFileNotFound = 2,
    errPathNotFound = 3,
    errTooManyOpenFiles = 4,
    errAccessDenied = 5,
    errInvalidHandle = 6,
    errInvalidDrive = 15,
    errCurrentDirectory = 16,
    errReadBeyondEnd = 100,
    errDiskFull = 101,
    errFileNotOpen = 103,
};

// "File not found", "Path not found", "File access denied", "Disk full", ...;
// "I/O error <n>" for numbers without a text of their own.
std::string errorText(int code);

// The DOS error number closest to a host errno value.
int errorFromErrno(int err);

// A failed file or directory service; what() is the DOS text of code().
class DosError : public std::runtime_error {
  public:
    explicit DosError(int code);
    int code() const noexcept { return code_; }

  private:
    int code_;
};

}  // namespace dos
