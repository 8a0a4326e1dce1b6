// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "product_files.h"

#include "dos.h"
#include "file.h"
#include "setup_checks.h"

#include <QRegularExpression>

#include <algorithm>

namespace setup {

namespace {

// Works on the product files by DOS path: sizes and copies them, checks a target folder, and
// deletes what was installed. Nearly every function first has toHost turn the DOS path into a host
// path, and a DosError there becomes that function's own return value; requiredSpace instead lets
// the error out to its caller. Functions that write or delete test the folder with
// isInstallationDisk before they touch it. Copies go into the caller's StagedFiles.
std::string dosText(const QString& text) {
    return text.toStdString();
}

}  // namespace

QString pathIn(const QString& directory, const QString& name) {
    return directory + u'\\' + name;
}

int CopyProductFile(dos::Dos& dos, CopyProgress& progress, StagedFiles& staged,
                    const QString& sourceName, const QString& targetName, const QString& sourceDir,
                    const QString& targetDir) {
    const QString source = cutTo(sourceName, kMaxDirLength);
    std::filesystem::path from;
    try {
        // Directory and name are cut separately, so the joined path can reach 63 + 1 + 63 = 127
        // characters.
        from = dos.toHost(dosText(pathIn(cutTo(sourceDir, kMaxDirLength), source)));
    } catch (const dos::DosError&) {
        return kSourceNotOpened;
    }
    return CopyProductFileFrom(dos, progress, staged, from, targetName, targetDir);
}

int CopyProductFileFrom(dos::Dos& dos, CopyProgress& progress, StagedFiles& staged,
                        const std::filesystem::path& from, const QString& targetName,
                        const QString& targetDir) {
    std::filesystem::path to;
    try {
        to = dos.toHost(
            dosText(pathIn(cutTo(targetDir, kMaxDirLength), cutTo(targetName, kMaxDirLength))));
    } catch (const dos::DosError&) {
        return kTargetNotCreated;
    }
    // `to` names the file, so its parent folder is what gets tested. The refusal comes before
    // staged.Copy, so this call leaves nothing in `staged`.
    if (dos::isInstallationDisk(to.parent_path())) {
        return kTargetNotCreated;
    }
    // The last argument is MaxAvail() capped at kMaxBlock; naming int64_t lets min compare the two
    // whatever their own types are.
    return staged.Copy(from, to, cutTo(targetName, kMaxDirLength), progress,
                       static_cast<std::size_t>(std::min<std::int64_t>(
                           dos::MaxAvail(), static_cast<std::int64_t>(kMaxBlock))));
}

std::int64_t requiredSpace(const dos::Dos& dos, const QString& sourceDir) {
    std::int64_t required = 0;
    for (const char* name : ProductFiles) {
        // Opened, not only sized: a file that cannot be read stops the installation here,
        // before anything in the target is touched.
        dos::File file = dos::File::openRead(dos, dosText(pathIn(sourceDir, QLatin1String(name))));
        // An error thrown by openRead leaves the loop, so a partial sum is never returned.
        required += file.FileSize();
        file.Close();
    }
    return required;
}

TargetProblem checkTargetFolder(const dos::Dos& dos, const QString& target, bool forMenus) {
    std::filesystem::path host;
    try {
        host = dos.toHost(dosText(target));
    } catch (const dos::DosError&) {
        return TargetProblem::None;  // the drive checks that follow report it
    }
    if (dos::isInstallationDisk(host)) {
        return TargetProblem::InstallationDisk;
    }
    const std::string bytes = std::filesystem::absolute(host).string();
    // fromUtf8 puts U+FFFD in place of invalid bytes, so such a path does not survive the round
    // trip: a lone byte F6 comes back as EF BF BD.
    if (QString::fromUtf8(bytes).toUtf8().toStdString() != bytes) {
        return TargetProblem::NotUtf8;
    }
    // The whole host path is searched, so a '%' in a parent folder counts too.
    if (forMenus && bytes.find('%') != std::string::npos) {
        return TargetProblem::Percent;
    }
    return TargetProblem::None;
}

bool uninstallComplete(const Removal& removal, bool directoryLeft, bool groupDeleted) {
    // `missing` plays no part: missing = 2 with failed = 0 can still be complete.
    return removal.failed == 0 && !removal.learnerFileLeft && !directoryLeft && groupDeleted;
}

bool removeLearnerTemporaries(dos::Dos& dos, const QString& directory) {
    std::filesystem::path host;
    try {
        host = dos.toHost(dosText(directory));
    } catch (const dos::DosError&) {
        return true;
    }
    if (dos::isInstallationDisk(host)) {
        return true;
    }
    const QString prefix = QLatin1String(kLearnerFile) + u'.';
    // Applied to what follows the prefix: "kubos.cfg.a1B2c3" leaves "a1B2c3" and matches,
    // "kubos.cfg.old" leaves three letters and is skipped. The learner file itself lacks the
    // second dot, so the prefix already rules it out.
    static const QRegularExpression random(QStringLiteral("^[A-Za-z0-9]{6}$"));
    bool allGone = true;
    std::error_code ec;
    // With the error_code forms, a missing directory ends the loop instead of throwing.
    for (std::filesystem::directory_iterator it(host, ec), end; !ec && it != end;
         it.increment(ec)) {
        const QString name = QString::fromStdString(it->path().filename().string());
        std::error_code statError;
        // Letter case as the trainer writes it; a link or a folder of that name is no save's.
        if (!name.startsWith(prefix) || !random.match(name.mid(prefix.size())).hasMatch() ||
            !std::filesystem::is_regular_file(it->symlink_status(statError))) {
            continue;
        }
        std::error_code removeError;
        // A failure is only remembered, so the remaining temporaries are still tried.
        if (!std::filesystem::remove(it->path(), removeError)) {
            allGone = false;
        }
    }
    return allGone;
}

bool deleteInstalledFile(dos::Dos& dos, const QString& path) {
    std::error_code ec;
    std::filesystem::path host;
    try {
        host = dos.toHost(dosText(path));
    } catch (const dos::DosError&) {
        return false;
    }
    // Whatever the directory was called, nothing of an installation disk goes.
    if (dos::isInstallationDisk(host.parent_path())) {
        return false;
    }
    // symlink_status does not follow the link, so one whose target is gone is recognised as well.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(host, ec))) {
        return std::filesystem::remove(host, ec) && !ec;
    }
    return dos.DeleteFile(dosText(path));
}

bool holdsProductFiles(const dos::Dos& dos, const QString& directory) {
    for (const char* name : ProductFiles) {
        if (dos.FileExists(dosText(pathIn(directory, QLatin1String(name))))) {
            return true;
        }
    }
    return false;
}

bool diskHoldsMore(const dos::Dos& dos, const QString& directory) {
    std::filesystem::path host;
    try {
        host = dos.toHost(dosText(directory));
    } catch (const dos::DosError&) {
        return false;
    }
    if (!dos::isInstallationDisk(host)) {
        return false;
    }
    std::error_code ec;
    for (std::filesystem::directory_iterator it(host, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // `name` is a std::string, so find compares texts, not the array's pointers. Letter case
        // counts, and a subfolder counts as more.
        if (name != dos::kDiskLabelFile &&
            std::find(ProductFiles.begin(), ProductFiles.end(), name) == ProductFiles.end()) {
            return true;
        }
    }
    return false;
}

}  // namespace setup
