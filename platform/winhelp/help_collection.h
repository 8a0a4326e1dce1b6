// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

class QHelpEngine;

namespace winhelp {

// One compiled help file, opened through a run-time collection of its own.
//
// The file is copied into the cache folder under a hash of its content, with the
// collection beside it; a rebuilt file therefore never meets a stale collection, and
// files compiled into the program (help on help) are opened the same way. What is needed
// from the file (its title, opening page and context map) is read once, when it is first
// registered, and kept in the collection.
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

    QHelpEngine& engine() const { return *engine_; }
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

  private:
    HelpCollection(std::unique_ptr<QHelpEngine> engine, QString qchPath, QString nameSpace,
                   QString displayName, QString source);
    // Opens a help file's content read from `source`, which the cache notes.
    static std::unique_ptr<HelpCollection> openContent(const QByteArray& content,
                                                       const QString& source,
                                                       const QString& displayName, QString* error);
    bool readFacts();
    QUrl findContentsPage() const;
    QUrl topicForId(const QString& id) const;
    QByteArray fileNamed(const QString& name) const;

    std::unique_ptr<QHelpEngine> engine_;
    QString qchPath_;
    QString namespace_;
    QString displayName_;
    QString source_;
    QString title_;
    QUrl contentsPage_;
    QByteArray contextsMap_;
    mutable std::optional<QHash<quint32, QString>> contexts_;
};

}  // namespace winhelp
