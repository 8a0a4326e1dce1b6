// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dde.h"

#include "dos.h"

#include <QByteArrayList>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QFile>
#include <QFileInfo>

namespace dde {

namespace {

// A value inside a D-Bus address: bytes other than these are written as %xx.
QString addressValue(const QByteArray& bytes) {
    QString out;
    for (const char c : bytes) {
        // Where char is signed, a byte of 128 or more would otherwise be negative in the
        // comparisons and in the number formatted below.
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
            QByteArrayView("-_/.\\*").contains(c)) {
            out += QLatin1Char(c);
        } else {
            out += QStringLiteral("%%%1").arg(u, 2, 16, QLatin1Char('0'));
        }
    }
    return out;
}

// The address of the user's bus socket in $XDG_RUNTIME_DIR; empty when there is none.
QString userBusAddress() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray socket = runtime + "/bus";
    // An unset variable gives an empty string and fails the first test. A directory called bus
    // does not count; any other existing entry does, and no connection is tried here.
    if (!runtime.startsWith('/') || QFileInfo(QString::fromLocal8Bit(socket)).isDir() ||
        !QFileInfo::exists(QString::fromLocal8Bit(socket))) {
        return {};
    }
    return QStringLiteral("unix:path=") + addressValue(socket);
}

// letters and folders run in parallel: the letter at index i belongs to the folder at index i.
// currentDirs has an order of its own, so it must not be indexed by letter.
struct DriveState {
    QByteArray letters;
    QByteArrayList folders;
    QByteArrayList currentDirs;
};

// Walks A to Z and holds the current drive's directory back until the end. With A, C and D mapped
// and C current, letters is "ACD" while currentDirs holds those of A, D and then C.
DriveState driveStateOf(const dos::Dos& dos) {
    DriveState state;
    QByteArray current;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const auto folder = dos.drives().folder(letter);
        if (!folder) {
            continue;
        }
        state.letters += letter;
        state.folders << QByteArray::fromStdString(folder->native());
        // GetDir counts drives from 1 here: 'A' gives 1 and 'C' gives 3.
        const QByteArray dir = QByteArray::fromStdString(dos.GetDir(letter - 'A' + 1));
        if (letter == dos.currentDrive()) {
            current = dir;
        } else {
            state.currentDirs << dir;
        }
    }
    // Still empty when the current drive has no folder, and then nothing is appended.
    if (!current.isEmpty()) {
        state.currentDirs << current;
    }
    return state;
}

}  // namespace

// Different services can share a bus name: "A-B" and "A.B" both become "org.kubos.a_b". An empty
// service gives "org.kubos._".
QString busNameOf(const QString& service) {
    QString name = service.toLower();
    for (auto& c : name) {
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
              (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_'))) {
            c = QLatin1Char('_');
        }
    }
    // An element of a bus name may not begin with a digit.
    if (name.isEmpty() || name.front().isDigit()) {
        name.prepend(QLatin1Char('_'));
    }
    return QStringLiteral("org.kubos.") + name;
}

void neverAutolaunchABus() {
    // An address already set is kept; a variable set to nothing counts as unset.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
    const QString socket = userBusAddress();
    // From here on sessionBus finds the variable set and takes its first branch, through Qt's own
    // session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            socket.isEmpty() ? QByteArray(kNoBusAddress) : QFile::encodeName(socket));
}

std::optional<QDBusConnection> sessionBus() {
    // Qt's own session bus falls back to autolaunching a daemon when no address is set,
    // one that would outlive the program.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        auto bus = QDBusConnection::sessionBus();
        return bus.isConnected() ? std::optional(bus) : std::nullopt;
    }
    const QString address = userBusAddress();
    if (address.isEmpty()) {
        return std::nullopt;
    }
    auto bus = QDBusConnection::connectToBus(address, QStringLiteral("kubos-dde-user-bus"));
    return bus.isConnected() ? std::optional(bus) : std::nullopt;
}

TDdeClientConv::TDdeClientConv(const QString& service, const QString& topic, QObject* parent)
    : QObject(parent), service_(service), topic_(topic) {
    if (!connectToServer()) {
        service_.clear();
        topic_.clear();
    }
}

// Tells the server that an open conversation is over; without one this does nothing.
TDdeClientConv::~TDdeClientConv() {
    CloseLink();
}

// Both callers come here only with no conversation open, so an early return leaves conversation_
// at 0.
bool TDdeClientConv::connectToServer() {
    if (service_.isEmpty() || topic_.isEmpty()) {
        return false;
    }
    // The bus is kept once found, so reopening after CloseLink uses the same connection.
    if (!bus_) {
        bus_ = sessionBus();
    }
    if (!bus_) {
        return false;
    }
    // Waits for the server to start if the bus has to activate it.
    QDBusMessage call =
        QDBusMessage::createMethodCall(busNameOf(service_), QString::fromLatin1(kObjectPath),
                                       QString::fromLatin1(kInterface), QStringLiteral("Connect"));
    call << topic_;
    const QDBusMessage reply = bus_->call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty() ||
        reply.service().isEmpty()) {
        return false;
    }
    // An argument that is not a number converts to 0 and so counts as a refusal.
    conversation_ = reply.arguments().constFirst().toULongLong();
    // Later calls go to this unique name rather than the service's name, so a restarted server
    // never receives a conversation number that its predecessor gave out.
    server_ = reply.service();
    return conversation_ != 0;
}

bool TDdeClientConv::OpenLink() {
    return isConnected() || connectToServer();
}

// Leaves service_ and topic_ in place, so OpenLink can start a new conversation afterwards.
void TDdeClientConv::CloseLink() {
    if (!isConnected()) {
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(server_, QString::fromLatin1(kObjectPath),
                                                       QString::fromLatin1(kInterface),
                                                       QStringLiteral("Disconnect"));
    call << conversation_;
    // Sent without waiting for an answer; the conversation counts as closed here whatever becomes
    // of the message.
    bus_->send(call);
    conversation_ = 0;
}

bool TDdeClientConv::ExecuteMacro(const QString& command, bool /*waitFlg*/) {
    // The terminating zero of DDE text is the transport's; a bus string carries its length
    // and cannot hold a zero at all.
    QString text = command;
    // Trailing zeros go first, so the check below sees only those inside: "A" followed by two
    // zeros passes as "A", while a zero between two letters is refused.
    while (text.endsWith(QChar(u'\0'))) {
        text.chop(1);
    }
    if (!isConnected() || text.contains(QChar(u'\0'))) {
        return false;
    }
    qDBusRegisterMetaType<QByteArrayList>();
    DriveState drives;
    try {
        // Read anew for each command, since drives and directories may have changed since the last
        // one. A DosError sends nothing and leaves the conversation open.
        drives = driveStateOf(dos::defaultDos());
    } catch (const dos::DosError&) {
        return false;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(server_, QString::fromLatin1(kObjectPath),
                                       QString::fromLatin1(kInterface), QStringLiteral("Execute"));
    // The order must match the arguments of Execute as the interface declares them.
    call << conversation_ << drives.letters << QVariant::fromValue(drives.folders)
         << QVariant::fromValue(drives.currentDirs) << text;
    const QDBusMessage reply = bus_->call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        // A server that is gone or does not answer ends the conversation.
        if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
            reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")) {
            // Only these two errors reset the number. After a timeout or another error the method
            // returns false but isConnected stays true, and the server may still carry out a
            // command it received.
            conversation_ = 0;
        }
        return false;
    }
    // A reply without arguments counts as not done.
    return !reply.arguments().isEmpty() && reply.arguments().constFirst().toBool();
}

}  // namespace dde
