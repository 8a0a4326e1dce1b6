// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HistoryFailure.h"

#include "i18n.h"
#include "system_error.h"

#include <QCoreApplication>

#include <sqlite3.h>

// The texts keep the main window's context, where they were first translated.
namespace {

// A failure the kinds do not name: what the system said, or else what SQLite did.
QString otherFailureText(const history::HistoryError& error) {
    // An empty language name means no translation is installed, and then the history's own text
    // wins over both error codes below.
    if (i18n::installedLanguage().isEmpty()) {
        return QString::fromStdString(error.text);
    }
    // Zero means the system reported nothing. Any other value is worded before the database code
    // is looked at, so a failure carrying both gets the system's reason.
    if (error.systemError != 0) {
        return i18n::systemErrorText(error.systemError);
    }
    // The cases are SQLite's primary result codes. An extended code such as 266
    // (SQLITE_IOERR_READ) would match none of them and take the default, which shows the number.
    switch (error.databaseError) {
        case SQLITE_IOERR:
            return QCoreApplication::translate("TMainForm", "reading or writing the disk failed");
        case SQLITE_NOMEM:
            return QCoreApplication::translate("TMainForm", "there is not enough memory");
        case SQLITE_TOOBIG:
            return QCoreApplication::translate("TMainForm", "the record is too large");
        case SQLITE_NOLFS:
            return QCoreApplication::translate("TMainForm",
                                               "the file system cannot hold a file this large");
        default:
            return QCoreApplication::translate("TMainForm", "the database failed with error %1")
                .arg(error.databaseError);
    }
}

}  // namespace

QString historyFailureReason(const history::HistoryError& error) {
    using Kind = history::HistoryError::Kind;
    // There is no default case: Other, and a kind without a case here, leaves the switch for the
    // general wording at the end. Context and English text together are the key of the
    // translation, so changing either here alone brings the English back.
    switch (error.kind) {
        case Kind::ReadOnly:
            return QCoreApplication::translate("TMainForm", "it is read-only");
        case Kind::DiskFull:
            return QCoreApplication::translate("TMainForm", "the disk is full");
        case Kind::Locked:
            return QCoreApplication::translate("TMainForm", "another Kubos is writing it");
        case Kind::Damaged:
        case Kind::NotAHistory:
            return QCoreApplication::translate(
                "TMainForm", "it is damaged or not a Kubos run history; it is left as it is");
        case Kind::CannotOpen:
            return QCoreApplication::translate("TMainForm",
                                               "it cannot be opened or made in this folder");
        case Kind::Other:
            break;
    }
    return otherFailureText(error);
}

// Unlike historyFailureReason, which words a read-only or locked history itself even in English,
// this gives the error's own text for every kind when no language is installed.
QString historyFailureShown(const history::HistoryError& error) {
    return i18n::installedLanguage().isEmpty() ? QString::fromStdString(error.text)
                                               : historyFailureReason(error);
}
