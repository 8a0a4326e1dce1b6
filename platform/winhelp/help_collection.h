// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

class QDataStream;
class QHelpEngine;

namespace winhelp {

// One entry of a help file's table of contents, with the entries below it.
struct ContentsEntry {
    QString title;
    QUrl url;
    QList<ContentsEntry> children;

    friend bool operator==(const ContentsEntry&, const ContentsEntry&) = default;
};
QDataStream& operator<<(QDataStream& out, const ContentsEntry& entry);
QDataStream& operator>>(QDataStream& in, ContentsEntry& entry);

// One compiled help file, opened through a run-time collection of its own.
//
// The file is copied into the cache folder under a hash of its content, with the
// collection beside it; a rebuilt file therefore never meets a stale collection, and
// files compiled into the program (help on help) are opened the same way. A file whose
// stamp (see fileStamp) is the one noted when it was last opened is not read again.
//
// What a window shows first (the file's title, opening page, context map and topics, every
// page and picture, and the table of contents) is read through the help engine once, the
// first time the file is opened, and kept beside the copy as a digest of plain data. Later
// opens read the digest alone: the engine, with its database, opens only when the index or
// the full-text search needs it, and a topic is painted without waiting for it.
//
// Topics are found by context string: the keyword id of a topic is its context string
// in lower case (ids are case-sensitive, context strings are not). Context numbers are
// mapped to context strings by the file "contexts.map" inside the help file, one
// "context_string number" pair a line, ';' starting a comment.
class HelpCollection {
  public:
    ~HelpCollection();
    HelpCollection(const HelpCollection&) = delete;
    HelpCollection& operator=(const HelpCollection&) = delete;

    // Opens the help file at `path` (a file or a resource). On failure returns null and
    // puts the reason, a sentence naming `displayName`, into `error`.
    static std::unique_ptr<HelpCollection> open(const QString& path, const QString& displayName,
                                                QString* error);

    // The copy of this file in the first of `languages` it carries ("de", "fr": language
    // codes, most wanted first); null when it carries none of them, or when that copy
    // cannot be opened, which leaves this file to show.
    std::unique_ptr<HelpCollection> translation(const QStringList& languages) const;

    // The help engine of the file, opened the first time it is asked for.
    QHelpEngine& engine() const;
    // Whether the engine is open; a file opened from its digest needs it only for its index
    // and its full-text search.
    bool engineOpen() const { return engine_ != nullptr; }
    // The name the file was asked for by, e.g. "KUBOS~SU.HLP".
    const QString& displayName() const { return displayName_; }
    // The file's title, from its "title" metadata, or else its name.
    QString title() const;

    // The topic that opens the file; always valid for a good file.
    QUrl contentsPage() const;
    // The topic of a context string (letter case does not matter); empty when unknown.
    QUrl topicForContext(const QString& contextString) const;
    // The topic of a help context number, through the file's map; empty when unknown.
    QUrl topicForNumber(quint32 number) const;
    // The context string the file's map gives `number`; empty when none.
    QString contextForNumber(quint32 number) const;
    // The page, style sheet or picture at `url` inside the file; empty when there is none.
    QByteArray fileData(const QUrl& url) const;

    // The table of contents, once known: from the digest, or else as the engine reported it
    // through keepContents().
    const std::optional<QList<ContentsEntry>>& contents() const { return contents_; }
    // Keeps the table of contents the engine read, and with it the digest for later opens.
    void keepContents(QList<ContentsEntry> contents);

  private:
    HelpCollection(QString qchPath, QString qhcPath, QString displayName);
    // Opens a help file's content read from `source`, which the cache notes.
    static std::unique_ptr<HelpCollection> openContent(const QByteArray& content,
                                                       const QString& source,
                                                       const QString& displayName, QString* error);
    // Opens the copy `hash` in `folder` from its digest alone, as opened from `source`; null
    // when the copy or its digest is missing or damaged.
    static std::unique_ptr<HelpCollection> openKept(const QString& folder, const QString& hash,
                                                    const QString& source,
                                                    const QString& displayName);
    // Opens the engine on the collection, registering the file where it is not yet; false
    // with the reason in `error`.
    bool openEngine(QString* error) const;
    bool readDigest();
    // Reads through the engine what the digest holds but the table of contents.
    bool readFromEngine();
    void writeDigest() const;
    QUrl findContentsPage() const;
    QUrl topicForId(const QString& id) const;
    // The content of the file named `name` inside this one; empty when there is none.
    QByteArray fileNamed(const QString& name) const;

    QString qchPath_;
    QString qhcPath_;
    QString digestPath_;
    mutable std::unique_ptr<QHelpEngine> engine_;
    mutable QString namespace_;
    QString displayName_;
    QString title_;
    QUrl contentsPage_;
    QByteArray contextsMap_;
    // The topic of each context string of the map, by its lower-case id.
    QHash<QString, QUrl> topics_;
    QHash<QUrl, QByteArray> files_;
    std::optional<QList<ContentsEntry>> contents_;
    mutable std::optional<QHash<quint32, QString>> contexts_;
};

}  // namespace winhelp
