/*
 * Copies an icon from the program's Qt resources into a folder and gives back its absolute path. A
 * regular file that already holds the same bytes is left untouched; otherwise replaceFile writes
 * it. The result is empty when the resource cannot be opened or the file cannot be written.
 */
#include "own_icons.h"

#include "replace_file.h"

#include <QFile>

#include <fstream>
#include <iterator>
#include <string>

namespace progman {
namespace fs = std::filesystem;

std::optional<fs::path> installOwnIcon(const fs::path& folder, OwnIcon icon) {
    const char* name = icon == OwnIcon::Die        ? "kubos.png"
                       : icon == OwnIcon::HelpBook ? "help-book.png"
                                                   : "text.png";
    QFile resource(QStringLiteral(":/progman/icons/") + QLatin1String(name));
    if (!resource.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = resource.readAll();
    const fs::path path = fs::absolute(folder / name);
    std::error_code ec;
    // symlink_status does not follow links, so a symbolic link goes on to replaceFile even if its
    // target holds the same bytes. Passing ec keeps a missing file from throwing.
    if (fs::is_regular_file(fs::symlink_status(path, ec))) {
        std::ifstream in(path, std::ios::binary);
        const std::string current{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
        if (current == bytes.toStdString()) {
            return path;
        }
    }
    if (!replaceFile(path, std::string_view(bytes.constData(), bytes.size()))) {
        return std::nullopt;
    }
    return path;
}

}  // namespace progman
