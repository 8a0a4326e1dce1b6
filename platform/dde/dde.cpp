#include "dde.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace dde {

namespace {

QDBusMessage methodCall(const QString& service, const QString& method) {
    return QDBusMessage::createMethodCall(busNameOf(service), QString::fromLatin1(kObjectPath),
                                          QString::fromLatin1(kInterface), method);
}

}  // namespace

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

TDdeClientConv::TDdeClientConv(const QString& service, const QString& topic, QObject* parent)
    : QObject(parent), service_(service), topic_(topic) {
    if (!connectToServer()) {
        service_.clear();
        topic_.clear();
    }
}

TDdeClientConv::~TDdeClientConv() {
    CloseLink();
}

bool TDdeClientConv::connectToServer() {
    if (service_.isEmpty() || topic_.isEmpty()) {
        return false;
    }
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    // Waits for the server to start if the bus has to activate it.
    QDBusMessage call = methodCall(service_, QStringLiteral("Connect"));
    call << topic_;
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    connected_ = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
                 reply.arguments().constFirst().toBool();
    return connected_;
}

bool TDdeClientConv::OpenLink() {
    return connected_ || connectToServer();
}

void TDdeClientConv::CloseLink() {
    const auto calls = pending_;
    for (auto* watcher : calls) {
        watcher->waitForFinished();
        finishCall(watcher, watcher->property("command").toString());
    }
    connected_ = false;
}

bool TDdeClientConv::ExecuteMacro(const QString& command, bool waitFlg) {
    // The terminating zero of DDE text is the transport's; a bus string carries its length
    // and cannot hold a zero at all.
    QString text = command;
    while (text.endsWith(QChar(u'\0'))) {
        text.chop(1);
    }
    if (!connected_ || waiting_ != nullptr || text.contains(QChar(u'\0'))) {
        return false;
    }
    QDBusMessage call = methodCall(service_, QStringLiteral("Execute"));
    call << topic_ << text;
    QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(call, kCallTimeoutMs);
    if (pending.isFinished() && pending.isError()) {
        return false;
    }
    auto* watcher = new QDBusPendingCallWatcher(pending, this);
    watcher->setProperty("command", command);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, command] { finishCall(watcher, command); });
    pending_.append(watcher);
    if (waitFlg) {
        waiting_ = watcher;
    }
    return true;
}

void TDdeClientConv::finishCall(QDBusPendingCallWatcher* watcher, const QString& command) {
    if (!pending_.removeOne(watcher)) {
        return;  // already handled by CloseLink
    }
    if (waiting_ == watcher) {
        waiting_ = nullptr;
    }
    const QDBusPendingReply<bool> reply = *watcher;
    const bool carriedOut = !reply.isError() && reply.value();
    watcher->deleteLater();
    emit executed(command, carriedOut);
}

}  // namespace dde
