// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progman_service.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>

#include <algorithm>

namespace progman {

// Serves Program Manager conversations over D-Bus: Connect hands out a number, Execute runs
// command text under it, and Disconnect or the client's leaving the bus ends the conversation.
// Each conversation remembers the bus name that opened it, and conversationOfCaller turns away a
// number used by anyone else. Execute first has clientDos build the drives sent with the call and
// stores them in the conversation, then hands the text to its ProgramManager. The conversations
// and the service watcher are the state these calls share.
std::optional<dos::Dos> clientDos(const QByteArray& letters, const QByteArrayList& folders,
                                  const QByteArrayList& currentDirs) {
    if (letters.size() != folders.size()) {
        return std::nullopt;
    }
    dos::DriveTable table;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const char letter = letters[i];
        const QByteArray& folder = folders[i];
        // The folder list is as long as the letters, so both can be indexed here. A host path ends
        // at its first NUL, so a folder holding one would name another place than it seems to.
        if (letter < 'A' || letter > 'Z' || table.isMapped(letter) || !folder.startsWith('/') ||
            folder.contains('\0')) {
            return std::nullopt;
        }
        table.map(letter, folder.toStdString());
    }
    std::error_code ec;
    // ChDir may move the process's own working folder, so it is noted first and put back below. If
    // it cannot be read, ec stays set and nothing is put back.
    const auto cwd = std::filesystem::current_path(ec);
    dos::Dos dos(std::move(table));
    for (const auto& dir : currentDirs) {
        try {
            dos.ChDir(dir.toStdString());
        } catch (const dos::DosError&) {
            // A folder gone since; its drive keeps its root.
        }
    }
    if (!ec) {
        std::filesystem::current_path(cwd, ec);
    }
    return dos;
}

}  // namespace progman

// client is empty for a call made inside the process. Members are initialised in declaration
// order, so drives must stay above manager, which is constructed from it.
struct ProgManService::Conversation {
    QString client;
    dos::Dos drives;
    progman::ProgramManager manager;

    // The drives are replaced by the client's before each command.
    Conversation(QString owner, const progman::MenuFolders& folders,
                 const std::filesystem::path& viewer)
        : client(std::move(owner)), drives(dos::DriveTable()), manager(folders, drives, viewer) {}
};

ProgManService::ProgManService(QDBusConnection bus, progman::MenuFolders folders,
                               std::filesystem::path helpViewer, QObject* parent)
    : QObject(parent), folders_(std::move(folders)), helpViewer_(std::move(helpViewer)) {
    qDBusRegisterMetaType<QByteArrayList>();
    clients_.setConnection(bus);
    clients_.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(&clients_, &QDBusServiceWatcher::serviceUnregistered, this,
            &ProgManService::forgetClient);
}

ProgManService::~ProgManService() = default;

quint64 ProgManService::Connect(const QString& topic) {
    if (topic.compare(QLatin1String("progman"), Qt::CaseInsensitive) != 0) {
        return 0;
    }
    const QString client = calledFromDBus() ? message().service() : QString();
    // Numbers start at 1 and rise, so 0 stays free to mean refusal.
    const quint64 id = next_++;
    conversations_.emplace(id, std::make_unique<Conversation>(client, folders_, helpViewer_));
    // A client that leaves the bus without closing takes its conversations with it.
    if (!client.isEmpty() && !clients_.watchedServices().contains(client)) {
        clients_.addWatchedService(client);
    }
    return id;
}

ProgManService::Conversation* ProgManService::conversationOfCaller(quint64 id) {
    const auto found = conversations_.find(id);
    const QString caller = calledFromDBus() ? message().service() : QString();
    // A conversation is its client's alone.
    if (found == conversations_.end() || found->second->client != caller) {
        return nullptr;
    }
    return found->second.get();
}

// Nothing is stored until both the conversation and the drives are accepted, so a refused call
// leaves the earlier drives in place.
bool ProgManService::Execute(quint64 conversation, const QByteArray& drives,
                             const QByteArrayList& folders, const QByteArrayList& currentDirs,
                             const QString& text) {
    auto* c = conversationOfCaller(conversation);
    auto dos = progman::clientDos(drives, folders, currentDirs);
    if (c == nullptr || !dos) {
        return false;
    }
    c->drives = std::move(*dos);
    return c->manager.Execute(text.toStdString());
}

// A number that is unknown or another client's is ignored without an answer. The client stays
// watched until it leaves the bus.
void ProgManService::Disconnect(quint64 conversation) {
    if (conversationOfCaller(conversation) != nullptr) {
        conversations_.erase(conversation);
    }
}

void ProgManService::forgetClient(const QString& client) {
    std::erase_if(conversations_,
                  [&](const auto& entry) { return entry.second->client == client; });
    clients_.removeWatchedService(client);
}
