// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system_error.h"

#include "i18n.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace i18n {

namespace {

// The C library's own messages are translated only where the system has the user's locale
// built, which a fresh installation lacks; these are the failures a file can meet.
constexpr int kWorded[] = {EPERM,  ENOENT,  EIO,          ENXIO,  ENOMEM, EACCES, EBUSY,   EEXIST,
                           ENODEV, ENOTDIR, EISDIR,       EINVAL, ENFILE, EMFILE, ETXTBSY, EFBIG,
                           ENOSPC, EROFS,   ENAMETOOLONG, ELOOP,  EAGAIN, ESTALE, EDQUOT};

// Gives the English source text, not a translated one: QT_TRANSLATE_NOOP merely marks it for
// extraction. That text is also the lookup key, so changing a word here without the translation
// files loses its translation. Keep the cases in step with kWorded: an errno with a case but no
// entry there is worded by systemErrorText, yet systemErrorTextOf doesn't recognise its text.
const char* englishText(int errnum) {
    switch (errnum) {
        case EPERM:
            return QT_TRANSLATE_NOOP("system", "Operation not permitted");
        case ENOENT:
            return QT_TRANSLATE_NOOP("system", "No such file or directory");
        case EIO:
            return QT_TRANSLATE_NOOP("system", "Input/output error");
        case ENXIO:
            return QT_TRANSLATE_NOOP("system", "No such device or address");
        case ENOMEM:
            return QT_TRANSLATE_NOOP("system", "Cannot allocate memory");
        case EACCES:
            return QT_TRANSLATE_NOOP("system", "Permission denied");
        case EBUSY:
            return QT_TRANSLATE_NOOP("system", "Device or resource busy");
        case EEXIST:
            return QT_TRANSLATE_NOOP("system", "File exists");
        case ENODEV:
            return QT_TRANSLATE_NOOP("system", "No such device");
        case ENOTDIR:
            return QT_TRANSLATE_NOOP("system", "Not a directory");
        case EISDIR:
            return QT_TRANSLATE_NOOP("system", "Is a directory");
        case EINVAL:
            return QT_TRANSLATE_NOOP("system", "Invalid argument");
        case ENFILE:
            return QT_TRANSLATE_NOOP("system", "Too many open files in system");
        case EMFILE:
            return QT_TRANSLATE_NOOP("system", "Too many open files");
        case ETXTBSY:
            return QT_TRANSLATE_NOOP("system", "Text file busy");
        case EFBIG:
            return QT_TRANSLATE_NOOP("system", "File too large");
        case ENOSPC:
            return QT_TRANSLATE_NOOP("system", "No space left on device");
        case EROFS:
            return QT_TRANSLATE_NOOP("system", "Read-only file system");
        case ENAMETOOLONG:
            return QT_TRANSLATE_NOOP("system", "File name too long");
        case ELOOP:
            return QT_TRANSLATE_NOOP("system", "Too many levels of symbolic links");
        case EAGAIN:
            return QT_TRANSLATE_NOOP("system", "Resource temporarily unavailable");
        case ESTALE:
            return QT_TRANSLATE_NOOP("system", "Stale file handle");
        case EDQUOT:
            return QT_TRANSLATE_NOOP("system", "Disk quota exceeded");
        // Null tells systemErrorText to fall back to the numbered text.
        default:
            return nullptr;
    }
}

}  // namespace

QString systemErrorText(int errnum) {
    if (installedLanguage().isEmpty()) {
        // strerror answers in the encoding of the C locale, hence fromLocal8Bit.
        return QString::fromLocal8Bit(std::strerror(errnum));
    }
    if (const char* english = englishText(errnum)) {
        // The context must be the "system" used in the marks above, or the lookup finds nothing
        // and English comes back.
        return QCoreApplication::translate("system", english);
    }
    // The number goes in after translating, so each language can place it: 4095 under French gives
    // "erreur système 4095".
    return QCoreApplication::translate("system", "system error %1").arg(errnum);
}

// Works backwards from a text to its errno, for callers that hold just the message. It compares
// with what strerror says now, so the text must have been made under the same C locale.
QString systemErrorTextOf(const QString& libraryText) {
    if (installedLanguage().isEmpty()) {
        return libraryText;
    }
    for (const int errnum : kWorded) {
        // The whole text has to match; a message with a file name around it is returned as it
        // came.
        if (libraryText == QString::fromLocal8Bit(std::strerror(errnum))) {
            return systemErrorText(errnum);
        }
    }
    return libraryText;
}

}  // namespace i18n
