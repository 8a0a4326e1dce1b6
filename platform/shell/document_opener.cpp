// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document_opener.h"

#include "dialogs.h"
#include "system_error.h"
#include "text_window.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

namespace shell {

namespace {

// xdg-open's exit status when it knows no program for the document.
constexpr int kNoMethod = 3;
// Read-me notes are a few kilobytes; a file this large is something else.
constexpr qint64 kLargestText = 4 * 1024 * 1024;

// Openers still at work, so that one the program ends with is let go rather than lost.
QSet<DocumentOpener*>& running() {
    // Never deleted, so the openers in it stay reachable until the program has ended. The set does
    // not own them: finish() takes each one out before it is deleted.
    static auto* openers = new QSet<DocumentOpener*>;
    return *openers;
}

}  // namespace

std::optional<QString> readableText(const QString& hostFile, QString* reason) {
    QFile file(hostFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = i18n::systemErrorTextOf(file.errorString());
        return std::nullopt;
    }
    // Checked before reading, so a huge file never gets into memory; exactly 4194304 bytes still
    // passes.
    if (file.size() > kLargestText) {
        *reason = DocumentOpener::tr("it is too large to show as text");
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // Must be tested on the bytes, as NUL is valid UTF-8 and would decode without an error.
    if (bytes.contains('\0')) {
        *reason = DocumentOpener::tr("it is not a text file");
        return std::nullopt;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError()) {
        // Latin-1 gives every byte a character, so this cannot fail: "caf" followed by byte E9 is
        // invalid UTF-8 and becomes "café".
        text = QString::fromLatin1(bytes);
    }
    return text;
}

// The opener deletes itself in finish(), so a caller must not delete the result and should hold it
// in a QPointer if it keeps it.
DocumentOpener* DocumentOpener::open(const QString& hostFile, const QString& hostFolder,
                                     dialogs::Dialogs& boxes, std::function<void()> done) {
    auto* opener = new DocumentOpener(hostFile, boxes, std::move(done));
    running().insert(opener);
    opener->start(hostFolder);
    return opener;
}

DocumentOpener::DocumentOpener(QString hostFile, dialogs::Dialogs& boxes,
                               std::function<void()> done)
    : file_(std::move(hostFile)), boxes_(boxes), done_(std::move(done)) {}

void DocumentOpener::start(const QString& hostFolder) {
    // Only a failed start is handled here, because QProcess then sends no finished signal. A crash
    // sends both signals, and acting on it here as well would finish the opener twice.
    connect(&opener_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            showHere();
        }
    });
    connect(&opener_, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus) {
        if (exitCode == kNoMethod) {
            showHere();
        } else {
            finish();
        }
    });
    // Whatever it says goes where this program's own output goes.
    opener_.setProcessChannelMode(QProcess::ForwardedChannels);
    opener_.setWorkingDirectory(hostFolder);
    opener_.start(QStringLiteral("xdg-open"), {file_});
}

void DocumentOpener::showHere() {
    QString reason;
    const auto text = readableText(file_, &reason);
    const QString name = QFileInfo(file_).fileName();
    if (!text) {
        boxes_.MessageDlg(dialogs::Kind::Information,
                          tr("No program on this computer opens %1, and it cannot be shown as "
                             "text: %2.")
                              .arg(name, reason),
                          dialogs::mbOK);
        finish();
        return;
    }
    window_ = new TextWindow(name, *text);
    // Closing would otherwise merely hide the window; with this it is destroyed, and that signal
    // is what leads to finish().
    window_->setAttribute(Qt::WA_DeleteOnClose);
    connect(window_, &QObject::destroyed, this, &DocumentOpener::finish);
    window_->show();
    window_->activateWindow();
    // Sent last, so a listener finds window() set and the window already shown.
    emit windowShown();
}

void DocumentOpener::finish() {
    running().remove(this);
    // Calling an empty std::function would throw.
    if (done_) {
        done_();
    }
    // finish() can run inside a signal of opener_, a member of this object, so deletion has to
    // wait for the event loop.
    deleteLater();
}

}  // namespace shell
