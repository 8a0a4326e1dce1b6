// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "replace_file.h"

#include "made_folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace progman {
namespace fs = std::filesystem;

namespace {

bool writeAll(int fd, std::string_view content) {
    // A write may take only part of the content, so the rest is offered again; a zero result
    // counts as failure, which prevents an endless loop.
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

bool replaceFile(const fs::path& path, std::string_view content) {
    std::error_code ec;
    folders::makeFolders(path.parent_path());
    const fs::path temp = path.parent_path() / ("." + path.filename().string() + ".new");
    // A leftover of an interrupted write, or anything planted there: unlink removes a link
    // itself, never its target.
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool written = writeAll(fd, content);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace progman
