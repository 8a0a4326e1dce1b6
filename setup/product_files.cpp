#include "product_files.h"

#include "dos.h"
#include "setup_checks.h"

namespace setup {

namespace {

std::string dosText(const QString& text) {
    return text.toStdString();
}

}  // namespace

QString PathIn(const QString& directory, const QString& name) {
    return directory + u'\\' + name;
}

int CopyProductFile(dos::Dos& dos, CopyProgress& progress, const QString& sourceName,
                    const QString& targetName, const QString& sourceDir, const QString& targetDir) {
    const QString source = Cut(sourceName, kMaxDirLength);
    std::filesystem::path from;
    std::filesystem::path to;
    try {
        from = dos.toHost(dosText(PathIn(Cut(sourceDir, kMaxDirLength), source)));
    } catch (const dos::DosError&) {
        return kSourceNotOpened;
    }
    try {
        to = dos.toHost(
            dosText(PathIn(Cut(targetDir, kMaxDirLength), Cut(targetName, kMaxDirLength))));
    } catch (const dos::DosError&) {
        return kTargetNotCreated;
    }
    return CopyFileInBlocks(from, to, source, progress,
                            static_cast<std::size_t>(std::min<std::int64_t>(
                                dos::MaxAvail(), static_cast<std::int64_t>(kMaxBlock))));
}

std::int64_t RequiredSpace(const dos::Dos& dos, const QString& sourceDir) {
    std::int64_t required = 0;
    for (const char* name : ProductFiles) {
        required += dos.FileSizeOf(dosText(PathIn(sourceDir, QLatin1String(name))));
    }
    return required;
}

bool UninstallComplete(const Removal& removal, bool directoryLeft, bool groupDeleted) {
    return removal.failed == 0 && !removal.learnerFileLeft && !directoryLeft && groupDeleted;
}

bool DeleteInstalledFile(dos::Dos& dos, const QString& path) {
    std::error_code ec;
    std::filesystem::path host;
    try {
        host = dos.toHost(dosText(path));
    } catch (const dos::DosError&) {
        return false;
    }
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(host, ec))) {
        return std::filesystem::remove(host, ec) && !ec;
    }
    return dos.DeleteFile(dosText(path));
}

void RemoveProductFiles(dos::Dos& dos, const QString& directory) {
    for (const char* name : ProductFiles) {
        const QString path = PathIn(directory, QLatin1String(name));
        if (dos.FileExists(dosText(path))) {
            DeleteInstalledFile(dos, path);
        }
    }
}

}  // namespace setup
