// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "item_icons.h"

#include "desktop_entry.h"
#include "replace_file.h"

#include <QCryptographicHash>
#include <QMimeDatabase>

#include <fstream>
#include <iterator>
#include <set>

namespace progman {
namespace fs = std::filesystem;

namespace {

// Keeps a folder of PNG icons named after their content and picks theme icon names for documents.
// storeIcon returns an absolute path, which is expected to end up as the Icon of a desktop entry;
// dropUnusedIcons reads those entries back and deletes files that none of them names. The two must
// agree on how the path is written, because it is compared as a path, not by looking at the file.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The Icon of a desktop entry as written, or nothing.
std::optional<std::string> iconOfEntry(const fs::path& entry) {
    std::ifstream in(entry);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("Icon=", 0) == 0) {
            return unescapeValue(std::string_view(line).substr(5));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> storeIcon(const fs::path& folder, std::string_view png) {
    const QByteArray hash = QCryptographicHash::hash(
        QByteArrayView(png.data(), static_cast<qsizetype>(png.size())), QCryptographicHash::Sha256);
    // Half of the SHA-256 is used: 32 hex digits stand for 16 bytes.
    const fs::path path = fs::absolute(folder / (hash.toHex().left(32).toStdString() + ".png"));
    std::error_code ec;
    // symlink_status does not follow links, so a link under this name is not taken for the icon.
    // Comparing the content means a damaged file is written anew.
    if (fs::is_regular_file(fs::symlink_status(path, ec)) && readAll(path) == png) {
        return path;
    }
    if (!replaceFile(path, png)) {
        return std::nullopt;
    }
    return path;
}

void dropUnusedIcons(const fs::path& folder, const std::vector<fs::path>& entries) {
    std::set<fs::path> used;
    for (const auto& entry : entries) {
        if (auto icon = iconOfEntry(entry)) {
            used.insert(fs::path(*icon));
        }
    }
    // Iterating over the absolute folder gives absolute paths, as storeIcon returned them; with a
    // relative folder no path would match and icons in use would be deleted.
    const fs::path absolute = fs::absolute(folder);
    std::error_code ec;
    for (fs::directory_iterator it(absolute, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (!it->is_directory(kind) && used.count(it->path()) == 0) {
            std::error_code removed;
            fs::remove(it->path(), removed);
        }
    }
    // Only removed when empty; an error means it was not.
    fs::remove(absolute, ec);
}

std::string documentIconName(const fs::path& document) {
    // Matching by extension goes by the file name alone, so the document need not exist or be
    // readable.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(
        QString::fromStdString(document.filename().string()), QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault()) {
        return "text-x-generic";
    }
    return type.genericIconName().toStdString();
}

}  // namespace progman
