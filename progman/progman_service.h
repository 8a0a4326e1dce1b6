// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "program_manager.h"

#include <QByteArrayList>
#include <QDBusContext>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QString>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

namespace progman {

// The DOS drives a client handed over: letters[i] is mapped to folders[i] (absolute host
// folders), then each of currentDirs (DOS paths) is made current in turn, so the last
// names the current drive. Nothing when the table is malformed: sizes that differ, a letter
// twice or outside A-Z, a relative folder. A current directory that does not exist is
// skipped. The process's working folder is left as it was.
std::optional<dos::Dos> clientDos(const QByteArray& letters, const QByteArrayList& folders,
                                  const QByteArrayList& currentDirs);

}  // namespace progman

// The DDE server side of Program Manager on the session bus: topic "progman". Each command
// is read with the drives its client sent along, and each conversation has its own active
// group, so an item only ever lands in a group that conversation created or showed.
class ProgManService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kubos.DdeServer")
  public:
    ProgManService(QDBusConnection bus, progman::MenuFolders folders,
                   std::filesystem::path helpViewer, QObject* parent = nullptr);
    ~ProgManService() override;

    std::size_t conversationCount() const { return conversations_.size(); }

  public Q_SLOTS:
    // Opens a conversation on topic (matched regardless of case); its number, or 0 when the
    // topic is not served.
    quint64 Connect(const QString& topic);
    // Carries out the commands of text in a conversation of the caller, on the caller's
    // drives (see clientDos); false when there is no such conversation, the drives are
    // malformed, the text is malformed or a command fails.
    bool Execute(quint64 conversation, const QByteArray& drives, const QByteArrayList& folders,
                 const QByteArrayList& currentDirs, const QString& text);
    void Disconnect(quint64 conversation);

  private:
    struct Conversation;
    Conversation* conversationOfCaller(quint64 id);
    void forgetClient(const QString& client);

    progman::MenuFolders folders_;
    std::filesystem::path helpViewer_;
    QDBusServiceWatcher clients_;
    std::map<quint64, std::unique_ptr<Conversation>> conversations_;
    quint64 next_ = 1;
};
