// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_targets.h"

#include "dos.h"

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kubos_fuzz {

namespace {

namespace fs = std::filesystem;

// toupper is only defined for values of unsigned char, hence the cast.
char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Upper(a[i]) != Upper(b[i])) {
            return false;
        }
    }
    return true;
}

// Drives in a temporary folder: C: with names in several spellings, D: nested inside it,
// and a folder beside them that no path may reach.
struct Drives {
    fs::path root;
    fs::path c;
    fs::path d;
    dos::DriveTable table;

    Drives() {
        // mkdtemp writes the final name over the X's, so it needs a string it can change.
        std::string pattern = (fs::temp_directory_path() / "kubos-fuzz-dos-XXXXXX").string();
        Check(::mkdtemp(pattern.data()) != nullptr, "mkdtemp failed");
        // The temporary folder may itself be reached through a link. Resolving it here lets
        // resolved paths be compared with the drive folders name by name.
        root = fs::canonical(pattern);
        c = root / "c";
        d = c / "Data";
        // Kubos and KUBOS differ only in case, so a typed name can match two folders where the
        // file system tells them apart.
        for (const fs::path& dir :
             {c / "Kubos", c / "KUBOS", c / "Data" / "Sub", root / "outside"}) {
            fs::create_directories(dir);
        }
        for (const fs::path& file : {c / "Kubos" / "Setup.exe", c / "kubos.cfg", c / ".hidden",
                                     d / "Sub" / "File.TXT", root / "outside" / "secret"}) {
            std::ofstream(file) << "x";
        }
        table.map('C', c);
        // The letter is given in lower case here, while expect() produces upper case, so the
        // lookup has to treat both as one drive.
        table.map('d', d);
    }
    ~Drives() {
        // A failed removal is ignored, since a destructor must not throw.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

// The names of host below folder, when it lies inside it (compared name by name).
std::optional<std::vector<std::string>> namesBelow(const fs::path& host, const fs::path& folder) {
    auto h = host.begin();
    // Whole names are compared, so "/x/c2" is not below "/x/c". For the folder itself the list of
    // names is empty, which differs from no list at all.
    for (auto f = folder.begin(); f != folder.end(); ++f, ++h) {
        if (h == host.end() || *h != *f) {
            return std::nullopt;
        }
    }
    std::vector<std::string> names;
    for (; h != host.end(); ++h) {
        names.push_back(h->string());
    }
    return names;
}

// What a typed path should mean, worked out without the code under test so that checkPath can
// compare the two.
struct Expected {
    char letter;
    bool fromRoot;
    std::vector<std::string> names;  // without empty names and "."
    bool refused;                    // a name DOS paths may not hold, or no path at all
};

// Example: "d:\Sub\.\File.TXT" gives letter D, fromRoot and the names Sub and File.TXT. "Sub\..\x"
// is refused for its "..".
Expected expect(std::string_view path, char current) {
    // Emptiness is judged before the drive is cut off: "" is refused, but "C:" is a good path that
    // stands for that drive's current directory.
    Expected e{current, false, {}, path.empty()};
    if (path.size() >= 2 && path[1] == ':') {
        e.letter = Upper(path[0]);
        path.remove_prefix(2);
    }
    e.fromRoot = !path.empty() && path.front() == '\\';
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        const std::string_view name = path.substr(start, end - start);
        start = end + 1;
        if (name == "..") {
            e.refused = true;
        }
        for (const char c : name) {
            if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                e.refused = true;
            }
        }
        // Doubled and trailing backslashes give empty names, which are dropped like ".".
        if (!name.empty() && name != ".") {
            e.names.emplace_back(name);
        }
    }
    return e;
}

// The folder itself counts as inside. A remaining ".." is rejected, because "c/../outside" begins
// with the folder's name and still leaves it.
bool Inside(const fs::path& host, const fs::path& folder) {
    const auto names = namesBelow(host, folder);
    if (!names) {
        return false;
    }
    for (const auto& name : *names) {
        if (name == ".." || name == "." || name.empty()) {
            return false;
        }
    }
    return true;
}

void checkPath(const dos::Dos& dos, const Drives& drives, std::string_view path) {
    const Expected e = expect(path, dos.currentDrive());
    // Any character may stand before the colon, as in "1:x", so the table is asked only for real
    // letters.
    const bool validLetter = e.letter >= 'A' && e.letter <= 'Z';
    const auto folder = validLetter ? drives.table.folder(e.letter) : std::nullopt;
    fs::path host;
    try {
        host = dos.toHost(path);
    } catch (const dos::DosError& error) {
        // The drive is judged before the names: a path on an unmapped drive must give this error
        // even if it also holds a refused name.
        if (!folder) {
            Check(error.code() == dos::errInvalidDrive, "an unmapped drive is not 'Invalid drive'");
        } else {
            // A path that merely names nothing on disk is not refused, so it must not end up here.
            Check(e.refused && error.code() == dos::errPathNotFound,
                  "a good path was refused, or refused with the wrong error");
        }
        // FileExists must answer false for such a path and not throw.
        Check(!dos.FileExists(path), "a refused path names a file");
        return;
    } catch (const std::exception& error) {
        Check(false, std::string("toHost threw ") + error.what());
    }
    Check(folder.has_value(), "a path on an unmapped drive was mapped");
    Check(!e.refused, "a refused name was mapped");
    Check(Inside(host, *folder), "a mapped path leaves its drive's folder");
    Check(Inside(host.lexically_normal(), *folder), "a mapped path leaves its drive's folder");
    // Without links in the drives, the real location stays inside as well.
    std::error_code ec;
    // The left side runs first and sets ec. If the location cannot be resolved, there is nothing
    // to compare and the check passes.
    Check(Inside(fs::weakly_canonical(host, ec), *folder) || ec,
          "a mapped path resolves outside its drive's folder");

    // The names are the ones typed, matched regardless of case, after the starting folder.
    const fs::path base = e.fromRoot ? *folder : dos.toHost(std::string{e.letter, ':'});
    const auto names = namesBelow(host, base);
    Check(names.has_value(), "a mapped path does not start at its drive's current directory");
    // Equal counts also keep the loop below within both lists.
    Check(names->size() == e.names.size(), "a mapped path has other names than typed");
    for (std::size_t i = 0; i < e.names.size(); ++i) {
        Check(SameIgnoringCase((*names)[i], e.names[i]),
              "a mapped name differs from the typed one");
    }
    Check(dos.toDos(host).has_value(), "a mapped path lies on no drive");
    if (dos.FileExists(path)) {
        Check(fs::is_regular_file(host, ec), "FileExists names no regular file");
    }
}

}  // namespace

void DosPath(Input data) {
    // Built on the first call and shared by all later runs, then removed when the program ends.
    static const Drives drives;
    // Taken on the first call, before any ChDir can move the process elsewhere.
    static const fs::path home = fs::current_path();
    std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());

    dos::Dos dos(drives.table);
    if (const auto cut = text.find('\n'); cut != std::string_view::npos) {
        try {
            // ChDir moves the whole process, as the check on current_path below relies on, so the
            // old directory has to be put back at the end.
            dos.ChDir(text.substr(0, cut));
            const auto current = drives.table.folder(dos.currentDrive());
            Check(current && Inside(fs::current_path(), *current),
                  "the current directory left its drive's folder");
        } catch (const dos::DosError&) {
            // A directory that does not exist stays a test of the path alone.
        }
        // The first line is cut off whether or not the change of directory succeeded.
        text.remove_prefix(cut + 1);
    }
    checkPath(dos, drives, text);
    // Runs must not depend on each other.
    fs::current_path(home);
}

}  // namespace kubos_fuzz
