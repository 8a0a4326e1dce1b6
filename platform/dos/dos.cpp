// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dos.h"

#include <sys/statvfs.h>
#include <sys/sysinfo.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

namespace dos {
namespace fs = std::filesystem;

namespace {

// Turns DOS paths into host paths below the mapped drive folders and runs the file and directory
// services on them. Services given a path go through Dos::toHost, which picks the drive, starts at
// its root or current directory and resolves one name at a time; failures become DosError, or
// false in the noexcept calls. The state is a current letter plus one directory per drive, and
// ChDir and RmDir keep the process's working folder in step with it. defaultDos builds a shared
// instance on first use unless setDefault has supplied another.
char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return upper(x) == upper(y); });
}

// A name a typed path may hold: never "..", a '/', NUL or a control character.
bool acceptableName(std::string_view name) {
    if (name == "..") {
        return false;
    }
    return std::none_of(name.begin(), name.end(), [](char c) {
        // As a signed char, a byte above 0x7f (UTF-8 text) would be negative and count as a
        // control character.
        const auto u = static_cast<unsigned char>(c);
        return c == '/' || u < 0x20 || u == 0x7f;
    });
}

// The entry of folder named name regardless of case: the exact spelling when it exists,
// otherwise the first match in sorted order, otherwise name as given.
std::string matchName(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    if (fs::exists(folder / name, ec)) {
        return name;
    }
    std::vector<std::string> matches;
    // With ec passed in, an unreadable folder ends the loop instead of throwing.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        auto entry = it->path().filename().string();
        if (sameIgnoringCase(entry, name)) {
            matches.push_back(std::move(entry));
        }
    }
    if (matches.empty()) {
        return name;
    }
    // Directory order is up to the file system; the minimum makes the choice repeatable. For
    // "KUBOS" with both "Kubos" and "kubos" present, "Kubos" wins, since 'K' sorts before 'k'.
    return *std::min_element(matches.begin(), matches.end());
}

std::vector<std::string> splitNames(std::string_view path) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // With <= a trailing backslash yields one last empty name: "\kubos\" gives "", "kubos", "".
    // toHost skips the empty ones.
    while (start <= path.size()) {
        auto end = path.find('\\', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        names.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// The error for a missing file: "Path not found" when even its folder is missing.
int missingError(const fs::path& host) {
    std::error_code ec;
    return fs::is_directory(host.parent_path(), ec) ? errFileNotFound : errPathNotFound;
}

// Set by setDefault and not owned; null selects the built-in instance.
Dos* overridden = nullptr;

}  // namespace

Dos::Dos(DriveTable drives) : drives_(std::move(drives)) {
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    // driveOf is asked only when the working folder could be read.
    if (auto letter = ec ? std::nullopt : drives_.driveOf(cwd)) {
        current_ = *letter;
        currentDirs_[static_cast<std::size_t>(current_ - 'A')] = cwd;
        return;
    }
    // Stays in force when no letter from C: to Z: is mapped, even if A: is not mapped either.
    current_ = 'A';
    for (char letter = 'C'; letter <= 'Z'; ++letter) {
        if (drives_.isMapped(letter)) {
            current_ = letter;
            break;
        }
    }
}

std::optional<char> Dos::letterOf(int drive) const {
    if (drive == 0) {
        return current_;
    }
    if (drive < 1 || drive > 26) {
        return std::nullopt;
    }
    // 1 gives 'A', 3 gives 'C', 26 gives 'Z'.
    return static_cast<char>('A' + drive - 1);
}

fs::path Dos::currentDirOf(char letter) const {
    const auto& dir = currentDirs_[static_cast<std::size_t>(upper(letter) - 'A')];
    // With no directory stored the drive must be mapped, because its folder is dereferenced
    // unchecked.
    return dir ? *dir : *drives_.folder(letter);
}

fs::path Dos::toHost(std::string_view dosPath) const {
    if (dosPath.empty()) {
        throw DosError(errPathNotFound);
    }
    char letter = current_;
    if (dosPath.size() >= 2 && dosPath[1] == ':') {
        letter = upper(dosPath[0]);
        if (letter < 'A' || letter > 'Z') {
            throw DosError(errInvalidDrive);
        }
        dosPath.remove_prefix(2);
    }
    const auto root = drives_.folder(letter);
    if (!root) {
        throw DosError(errInvalidDrive);
    }
    // The drive prefix is gone by now: "c:\kubos" starts at the root, "c:kubos" and a bare "c:" at
    // the drive's current directory.
    fs::path host = (!dosPath.empty() && dosPath.front() == '\\') ? *root : currentDirOf(letter);
    std::error_code ec;
    for (const auto& name : splitNames(dosPath)) {
        // Has to come before the name is appended: operator/= with an absolute name such as "/etc"
        // would replace the whole path.
        if (!acceptableName(name)) {
            throw DosError(errPathNotFound);
        }
        if (name.empty() || name == ".") {
            continue;
        }
        // Case matching needs an existing folder to search. After the first name that does not
        // exist, the remaining names keep their typed spelling.
        host /= fs::is_directory(host, ec) ? matchName(host, name) : name;
    }
    return host;
}

std::optional<std::string> Dos::toDos(const fs::path& host) const {
    return drives_.toDos(host);
}

std::string Dos::GetDir(int drive) const {
    const auto letter = letterOf(drive);
    if (!letter || !drives_.isMapped(*letter)) {
        throw DosError(errInvalidDrive);
    }
    // A table holding this drive alone, so that another drive mapped deeper inside it cannot claim
    // the path.
    DriveTable only;
    only.map(*letter, *drives_.folder(*letter));
    return only.toDos(currentDirOf(*letter)).value_or(std::string{*letter, ':', '\\'});
}

void Dos::ChDir(std::string_view dosPath) {
    const fs::path host = toHost(dosPath);
    std::error_code ec;
    if (!fs::is_directory(host, ec)) {
        throw DosError(errPathNotFound);
    }
    // toHost has already rejected a prefix that is not a mapped letter, and the state changes only
    // after the folder is known to exist.
    const char letter = (dosPath.size() >= 2 && dosPath[1] == ':') ? upper(dosPath[0]) : current_;
    current_ = letter;
    currentDirs_[static_cast<std::size_t>(letter - 'A')] = host;
    // Host code that opens relative names must see the same folder.
    fs::current_path(host, ec);
}

void Dos::MkDir(std::string_view dosPath) {
    const fs::path host = toHost(dosPath);
    std::error_code ec;
    if (fs::exists(host, ec)) {
        throw DosError(errAccessDenied);
    }
    // Checked separately because create_directory would report ENOENT, which errorFromErrno turns
    // into "File not found".
    if (!fs::is_directory(host.parent_path(), ec)) {
        throw DosError(errPathNotFound);
    }
    // create_directory can return false without an error when the directory has appeared in the
    // meantime; that counts as access denied.
    if (!fs::create_directory(host, ec) || ec) {
        throw DosError(ec ? errorFromErrno(ec.value()) : errAccessDenied);
    }
}

void Dos::RmDir(std::string_view dosPath) {
    const fs::path host = toHost(dosPath);
    std::error_code ec;
    if (!fs::is_directory(host, ec)) {
        throw DosError(errPathNotFound);
    }
    // A drive's root is never removed, however the path names it ("e:\.", "e:\").
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const auto root = drives_.folder(letter);
        // Compares the folders themselves, not their spelling, so the root of E: is also protected
        // when reached as "c:\kubos\e".
        if (root && fs::equivalent(host, *root, ec)) {
            throw DosError(errAccessDenied);
        }
    }
    if (!fs::remove(host, ec) || ec) {
        throw DosError(ec ? errorFromErrno(ec.value()) : errAccessDenied);
    }
    // A drive whose current directory was removed falls back to its root.
    for (auto& dir : currentDirs_) {
        if (dir && *dir == host) {
            dir.reset();
        }
    }
    // The process may have been standing in the removed folder. This has to follow the loop above,
    // so that currentDirOf no longer returns that folder.
    if (!fs::exists(fs::current_path(ec), ec)) {
        fs::current_path(currentDirOf(current_), ec);
    }
}

bool Dos::FileExists(std::string_view dosPath) const noexcept {
    try {
        const fs::path host = toHost(dosPath);
        std::error_code ec;
        // The dot test uses the resolved host name, not the typed path. toHost throws for refused
        // paths, which the catch turns into false.
        const auto name = host.filename().string();
        return !name.empty() && name.front() != '.' && fs::is_regular_file(host, ec);
    } catch (...) {
        return false;
    }
}

bool Dos::DeleteFile(std::string_view dosPath) noexcept {
    try {
        const fs::path host = toHost(dosPath);
        std::error_code ec;
        // symlink_status looks at the link itself, so a symbolic link is not a regular file here
        // and is not deleted.
        return fs::is_regular_file(fs::symlink_status(host, ec)) && fs::remove(host, ec) && !ec;
    } catch (...) {
        return false;
    }
}

std::int64_t Dos::FileSizeOf(std::string_view dosPath) const {
    const fs::path host = toHost(dosPath);
    std::error_code ec;
    const auto status = fs::status(host, ec);
    if (!fs::exists(status)) {
        // The parent folder decides between "File not found" and "Path not found".
        throw DosError(missingError(host));
    }
    if (!fs::is_regular_file(status)) {
        throw DosError(errAccessDenied);
    }
    const auto size = fs::file_size(host, ec);
    if (ec) {
        throw DosError(errorFromErrno(ec.value()));
    }
    return static_cast<std::int64_t>(size);
}

std::int64_t Dos::DiskFree(int drive) const noexcept {
    const auto letter = letterOf(drive);
    const auto folder = letter ? drives_.folder(*letter) : std::nullopt;
    struct statvfs info {};
    if (!folder || statvfs(folder->c_str(), &info) != 0) {
        return -1;
    }
    // f_bavail counts blocks of f_frsize bytes; widening both factors first keeps the product in
    // 64 bits.
    return static_cast<std::int64_t>(info.f_bavail) * static_cast<std::int64_t>(info.f_frsize);
}

bool Dos::IsFixedDrive(int drive) const noexcept {
    const auto letter = letterOf(drive);
    return letter && *letter >= 'C' && drives_.isMapped(*letter);
}

std::int64_t MaxAvail() noexcept {
    struct sysinfo info {};
    if (sysinfo(&info) != 0 || info.freeram == 0) {
        // 1 << 20 is 1048576 bytes, which keeps the result above 0 when the system gives no usable
        // figure.
        return 1 << 20;
    }
    return static_cast<std::int64_t>(info.freeram) * static_cast<std::int64_t>(info.mem_unit);
}

fs::path startedPath(const std::string& argv0, const char* pwd) {
    if (argv0.find('/') == std::string::npos) {
        return {};
    }
    const fs::path given(argv0);
    if (given.is_absolute()) {
        // Normalized as text only, so links keep their names: "/usr/bin/../bin/x" gives
        // "/usr/bin/x".
        return given.lexically_normal();
    }
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    if (ec) {
        return {};
    }
    // pwd is an inherited variable and may be stale; it counts only when absolute and naming the
    // very folder the process is in.
    if (pwd != nullptr && pwd[0] == '/' && fs::equivalent(pwd, here, ec)) {
        return (fs::path(pwd) / given).lexically_normal();
    }
    return (here / given).lexically_normal();
}

namespace {

// The program's path as it was started (argv[0]); empty when it names no folder.
fs::path startedAs() {
    std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
    std::string argv0;
    // The arguments are separated by NUL, so reading up to the first one yields argv[0].
    std::getline(cmdline, argv0, '\0');
    return startedPath(argv0, std::getenv("PWD"));
}

fs::path findExecutableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return fs::current_path(ec);
    }
    // The spelling it was started by keeps the names of links on the way (an installation
    // reached through a link), as long as it names this very program.
    const fs::path started = startedAs();
    if (!started.empty() && fs::equivalent(started, exe, ec)) {
        return started.parent_path();
    }
    return exe.parent_path();
}

}  // namespace

fs::path executableFolder() {
    // Kept from the start: argv[0] may be relative to a folder the program has since left.
    static const fs::path folder = findExecutableFolder();
    return folder;
}

Dos& defaultDos() {
    if (overridden != nullptr) {
        return *overridden;
    }
    // Built on the first call that finds no override; later changes to the environment do not
    // affect it.
    static Dos instance(DriveTable::fromEnvironment(executableFolder()));
    return instance;
}

void setDefault(Dos* dos) {
    overridden = dos;
}

}  // namespace dos
