// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dos_error.h"

#include <cerrno>

namespace dos {

// Maps host errno values to DOS error numbers and those numbers to the texts users read. A service
// passes errno through errorFromErrno and throws a DosError, whose constructor fetches the text
// for what() from errorText. The mapping is many-to-one, so the original errno cannot be recovered
// from a DosError.
std::string errorText(int code) {
    switch (code) {
        case errFileNotFound:
            return "File not found";
        case errPathNotFound:
            return "Path not found";
        case errTooManyOpenFiles:
            return "Too many open files";
        case errAccessDenied:
            return "File access denied";
        case errInvalidHandle:
            return "Invalid file handle";
        case errInvalidDrive:
            return "Invalid drive specified";
        case errCurrentDirectory:
            return "Cannot remove current directory";
        case errReadBeyondEnd:
            return "Read beyond end of file";
        case errDiskFull:
            return "Disk full";
        case errFileNotOpen:
            return "File not open";
        default:
            return "I/O error " + std::to_string(code);
    }
}

int errorFromErrno(int err) {
    switch (err) {
        case ENOENT:
            // A missing parent folder also raises ENOENT; callers that must tell the two apart
            // test the parent themselves.
            return errFileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return errPathNotFound;
        case EMFILE:
        case ENFILE:
            return errTooManyOpenFiles;
        case EBADF:
            return errInvalidHandle;
        case ENOSPC:
        case EDQUOT:
        // A file over the size limit and an exhausted quota both read as a full disk.
        case EFBIG:
            return errDiskFull;
        case EBUSY:
            return errCurrentDirectory;
        default:
            return errAccessDenied;  // EACCES, EPERM, EROFS, EEXIST, ENOTEMPTY, EISDIR...
    }
}

// The text is fixed at construction; code() keeps the number for callers that branch on it.
DosError::DosError(int code) : std::runtime_error(errorText(code)), code_(code) {}

}  // namespace dos
