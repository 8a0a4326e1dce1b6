// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "on_demand_help.h"

#include "dialogs.h"
#include "system_error.h"

#include <QCoreApplication>
#include <QResource>

#include <cerrno>
#include <string>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

namespace winhelp {

namespace {

// The module's entry point: the viewer, which shows its messages through `boxes`.
using ViewerEntry = Help* (*)(dialogs::Dialogs* boxes);

// Loops because write may take fewer bytes than offered: if it takes 6 of 10, the next call starts
// at offset 6 with 4 left. An empty array succeeds without a call.
bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        // EINTR means a signal came before any byte was taken, so the same range is offered again.
        if (written < 0 && errno != EINTR) {
            return false;
        }
        done += written > 0 ? written : 0;
    }
    return true;
}

// Loads the module held by the resource `module` from an anonymous file in memory: nothing
// is written to disk, and nothing stays behind when the program ends.
Help* loadViewer(const QString& module, dialogs::Dialogs& boxes, QString* error) {
    const QResource resource(module);
    if (!resource.isValid()) {
        *error = QCoreApplication::translate("winhelp", "its module %1 is missing").arg(module);
        return nullptr;
    }
    const int fd = ::memfd_create("winhelp-viewer", MFD_CLOEXEC);
    if (fd < 0) {
        *error = i18n::systemErrorText(errno);
        return nullptr;
    }
    if (!writeAll(fd, resource.uncompressedData())) {
        *error = i18n::systemErrorText(errno);
        ::close(fd);
        return nullptr;
    }
    // dlopen wants a path, and the memory file has none of its own; descriptor 7 is reached as
    // /proc/self/fd/7. The descriptor must stay open until dlopen returns; the mapping then
    // outlives it.
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    // RTLD_NOW makes an unresolved symbol fail here, where it can still be reported, not in the
    // middle of a later call.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ::close(fd);
    if (!handle) {
        *error = QString::fromLocal8Bit(::dlerror());
        return nullptr;
    }
    // Looked up by its plain name, so the module must export it with C linkage.
    const auto entry = reinterpret_cast<ViewerEntry>(::dlsym(handle, "kubosHelpViewer"));
    if (!entry) {
        *error = QString::fromLocal8Bit(::dlerror());
        return nullptr;
    }
    // The handle stays open, since the viewer's code must remain mapped while the returned pointer
    // is in use.
    return entry(&boxes);
}

}  // namespace

const char* const OnDemandHelp::kViewerModule = ":/winhelp/winhelp_viewer.so";

OnDemandHelp::OnDemandHelp(dialogs::Dialogs& boxes, QString module)
    : boxes_(boxes), module_(std::move(module)) {}

Help* OnDemandHelp::viewer() {
    // A failed load leaves viewer_ null, so the next request for help tries again and, failing,
    // shows the message again.
    if (!viewer_) {
        QString error;
        viewer_ = loadViewer(module_, boxes_, &error);
        if (!viewer_) {
            boxes_.MessageDlg(
                dialogs::Kind::Error,
                QCoreApplication::translate("winhelp", "The help viewer cannot be loaded: %1.")
                    .arg(error),
                dialogs::mbOK);
        }
    }
    return viewer_;
}

bool OnDemandHelp::WinHelp(QWidget* owner, const QString& file, unsigned command,
                           const Data& data) {
    Help* help = viewer();
    return help && help->WinHelp(owner, file, command, data);
}

}  // namespace winhelp
