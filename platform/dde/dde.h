// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <optional>

// A DDE client conversation over the D-Bus session bus, in the shape of TDdeClientConv.
//
// A DDE service "ProgMan" is the bus name "org.kubos.progman" (service names are matched
// regardless of letter case, so the bus name is lower case). Its object /org/kubos/dde
// offers interface org.kubos.DdeServer:
//   Connect(topic s) -> conversation t (0: refused)
//   Execute(conversation t, drives ay, folders aay, currentDirs aay, command s) -> done b
//   Disconnect(conversation t)
// DDE command texts name DOS paths, and the server is a process of its own with the bus's
// environment, so each command comes with the client's drives as they are at that moment:
// the letters of its mapped drives, their host folders, and each drive's current directory
// as a DOS path, the current drive's last. A conversation talks to the one server process
// it connected to; when that process is gone the conversation is over.
namespace dde {

inline constexpr char kInterface[] = "org.kubos.DdeServer";
inline constexpr char kObjectPath[] = "/org/kubos/dde";
// Milliseconds a call may take before it counts as unanswered.
inline constexpr int kCallTimeoutMs = 5000;

// The bus name of a DDE service: "org.kubos." + the name in lower case, with characters
// a bus name cannot hold turned into '_'.
QString busNameOf(const QString& service);

// Call before the application object exists. Without DBUS_SESSION_BUS_ADDRESS, libdbus (and
// so the toolkit's own use of the bus, such as its accessibility bridge) autolaunches a bus
// daemon on an X display, one that outlives the program. This sets the address to the
// user's bus socket in $XDG_RUNTIME_DIR when there is one, and otherwise to one that
// connects nowhere, for this program and the programs it starts.
void neverAutolaunchABus();

// The address NeverAutolaunchABus sets when there is no bus.
inline constexpr char kNoBusAddress[] = "disabled:";

// The session bus, or nothing when there is none. Never starts a bus daemon: without
// DBUS_SESSION_BUS_ADDRESS only the user's bus socket in $XDG_RUNTIME_DIR counts.
std::optional<QDBusConnection> sessionBus();

class TDdeClientConv : public QObject {
    Q_OBJECT
  public:
    // Connects at once (automatic connection). When that fails the conversation forgets
    // service and topic, so every later OpenLink fails too.
    TDdeClientConv(const QString& service, const QString& topic, QObject* parent = nullptr);
    ~TDdeClientConv() override;

    // Opens the conversation when none is open; true when one is open afterwards.
    bool OpenLink();
    // Ends the conversation.
    void CloseLink();

    // Hands command over to the server and waits up to kCallTimeoutMs for its answer. True
    // only when the server received the command and carried it out; false when no
    // conversation is open, the server is gone, did not answer in time or refused the
    // command. waitFlg is kept for callers written for asynchronous DDE: every command now
    // waits for its answer, so none is ever reported done that was not. A trailing zero is
    // dropped; a text with a zero inside cannot be handed over.
    bool ExecuteMacro(const QString& command, bool waitFlg);

    bool isConnected() const { return conversation_ != 0; }
    QString DdeService() const { return service_; }
    QString DdeTopic() const { return topic_; }

  private:
    bool connectToServer();

    QString service_;
    QString topic_;
    std::optional<QDBusConnection> bus_;
    // The unique bus name of the server process this conversation talks to.
    QString server_;
    quint64 conversation_ = 0;
};

}  // namespace dde
