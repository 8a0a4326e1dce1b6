// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_collection.h"

#include "help_cache.h"
#include "made_folders.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QSaveFile>
#include <QThread>

namespace winhelp {

namespace {

// Writes `content` to `path` unless an earlier run already did.
bool storeOnce(const QString& path, const QByteArray& content) {
    if (QFileInfo(path).size() == content.size()) {
        return true;
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
           file.commit();
}

// The namespace of `qchPath` among the collection's registered files; empty when it is not
// registered there.
QString registeredNamespace(QHelpEngineCore& engine, const QString& qchPath) {
    const QStringList names = engine.registeredDocumentations();
    for (const QString& name : names) {
        if (engine.documentationFileName(name) == qchPath) {
            return name;
        }
    }
    return {};
}

}  // namespace

HelpCollection::HelpCollection(std::unique_ptr<QHelpEngine> engine, QString qchPath,
                               QString nameSpace, QString displayName, QString source)
    : engine_(std::move(engine)),
      qchPath_(std::move(qchPath)),
      namespace_(std::move(nameSpace)),
      displayName_(std::move(displayName)),
      source_(std::move(source)) {}

// The file's title, opening page and context map, read from the file when it is first
// registered and kept in its collection, so a later start reads none of it again.
bool HelpCollection::readFacts() {
    // One value of bytes: the collection's settings table keeps plain values only.
    const QString key = QStringLiteral("kubos/facts");
    QByteArray facts = engine_->customValue(key).toByteArray();
    QDataStream in(facts);
    in >> title_ >> contentsPage_ >> contextsMap_;
    if (in.status() == QDataStream::Ok && !contentsPage_.isEmpty()) {
        return true;
    }
    contentsPage_ = findContentsPage();
    if (contentsPage_.isEmpty()) {
        return false;
    }
    title_ = QHelpEngineCore::metaData(qchPath_, QStringLiteral("title")).toString();
    contextsMap_ = fileNamed(QStringLiteral("contexts.map"));
    facts.clear();
    QDataStream out(&facts, QIODevice::WriteOnly);
    out << title_ << contentsPage_ << contextsMap_;
    engine_->setCustomValue(key, facts);
    return true;
}

HelpCollection::~HelpCollection() {
    // QHelpContentModel and QHelpIndexModel fill themselves on threads of their own (Qt's
    // QHelpContentProvider and QHelpIndexProvider), which read the engine's members, and
    // QHelpEngine's destructor does not wait for them: destroyed under a running one it
    // corrupts the heap (a window closed just as it opened, or the program ending then).
    // Both take milliseconds; a reading that hangs does not hold the program's end for good.
    const QHelpIndexModel* index = engine_->indexModel();
    const QHelpContentModel* contents = engine_->contentModel();
    const QDeadlineTimer deadline(5000);
    while ((index->isCreatingIndex() || contents->isCreatingContents()) && !deadline.hasExpired()) {
        QThread::msleep(1);
    }
}

std::unique_ptr<HelpCollection> HelpCollection::open(const QString& path,
                                                     const QString& displayName, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("The help file %1 cannot be read: %2.")
                     .arg(displayName, file.errorString());
        return nullptr;
    }
    const QString source =
        path.startsWith(QLatin1Char(':')) ? path : QFileInfo(path).absoluteFilePath();
    return openContent(file.readAll(), source, displayName, error);
}

std::unique_ptr<HelpCollection> HelpCollection::translation(const QStringList& languages) const {
    for (const QString& language : languages) {
        const QString name = language + QStringLiteral(".qch");
        const QByteArray content = fileNamed(name);
        if (!content.isEmpty()) {
            QString error;
            // Kept while this file's own copy is kept.
            const QString carrier = QFileInfo(qchPath_).completeBaseName();
            return openContent(content, QLatin1Char('#') + carrier, displayName_, &error);
        }
    }
    return nullptr;
}

std::unique_ptr<HelpCollection> HelpCollection::openContent(const QByteArray& content,
                                                            const QString& source,
                                                            const QString& displayName,
                                                            QString* error) {
    const QString invalid =
        QStringLiteral("The file %1 is not a help file, or it is damaged.").arg(displayName);
    if (content.isEmpty()) {
        *error = invalid;
        return nullptr;
    }

    const QString folder = helpCacheFolder();
    // Names the cached copy, nothing more; a fast 128-bit content hash is plenty.
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(content, QCryptographicHash::Blake2s_128).toHex());
    const QString qchPath = folder + QLatin1Char('/') + hash + QStringLiteral(".qch");
    if (!folders::makeFolders(folder.toStdString()) || !storeOnce(qchPath, content)) {
        *error = QStringLiteral(
                     "The help file %1 cannot be opened: the folder %2 cannot be "
                     "written.")
                     .arg(displayName, QDir::toNativeSeparators(folder));
        return nullptr;
    }
    const QString qhcPath = folder + QLatin1Char('/') + hash + QStringLiteral(".qhc");
    // A collection left by an earlier start has the file registered already: its namespace
    // comes from there, without opening the file once more. Nothing is kept for a bad file.
    const bool known = QFileInfo::exists(qhcPath);
    QString ns = known ? QString() : QHelpEngineCore::namespaceName(qchPath);
    if (!known && ns.isEmpty()) {
        QFile::remove(qchPath);
        *error = invalid;
        return nullptr;
    }

    auto engine = std::make_unique<QHelpEngine>(qhcPath);
    engine->setReadOnly(false);
    const bool ready = engine->setupData();
    if (ready && ns.isEmpty()) {
        ns = registeredNamespace(*engine, qchPath);
    }
    if (ready && ns.isEmpty()) {
        ns = QHelpEngineCore::namespaceName(qchPath);
        if (ns.isEmpty()) {
            *error = invalid;
            return nullptr;
        }
    }
    if (!ready || (!engine->registeredDocumentations().contains(ns) &&
                   !engine->registerDocumentation(qchPath))) {
        *error = QStringLiteral("The help file %1 cannot be opened: %2.")
                     .arg(displayName, engine->error());
        return nullptr;
    }
    auto collection = std::unique_ptr<HelpCollection>(
        new HelpCollection(std::move(engine), qchPath, ns, displayName, source));
    if (!collection->readFacts()) {
        *error = invalid;
        return nullptr;
    }
    // What is kept of help files removed since goes, so the cache holds only live files.
    noteHelpSource(folder, hash, source);
    forgetRemovedHelpFiles(folder);
    return collection;
}

QString HelpCollection::title() const {
    return title_.isEmpty() ? displayName_ : title_;
}

QUrl HelpCollection::contentsPage() const {
    return contentsPage_;
}

QUrl HelpCollection::findContentsPage() const {
    const QUrl page = topicForId(QStringLiteral("contents"));
    if (!page.isEmpty()) {
        return page;
    }
    const QList<QUrl> pages = engine_->files(namespace_, QString(), QStringLiteral("html"));
    return pages.isEmpty() ? QUrl() : pages.first();
}

QUrl HelpCollection::topicForContext(const QString& contextString) const {
    return contextString.isEmpty() ? QUrl() : topicForId(contextString.toLower());
}

QUrl HelpCollection::topicForNumber(quint32 number) const {
    return topicForContext(contextForNumber(number));
}

QString HelpCollection::contextForNumber(quint32 number) const {
    if (!contexts_) {
        contexts_.emplace();
        const QList<QByteArray> lines = contextsMap_.split('\n');
        for (const QByteArray& line : lines) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            bool ok = false;
            const quint32 value = fields.size() == 2 ? fields[1].toUInt(&ok) : 0;
            // The first line for a number counts.
            if (ok && !fields[0].startsWith(';') && !contexts_->contains(value)) {
                contexts_->insert(value, QString::fromLatin1(fields[0]));
            }
        }
    }
    return contexts_->value(number);
}

QByteArray HelpCollection::fileNamed(const QString& name) const {
    const QList<QUrl> files = engine_->files(namespace_, QString());
    for (const QUrl& url : files) {
        if (url.fileName() == name) {
            return engine_->fileData(url);
        }
    }
    return {};
}

QUrl HelpCollection::topicForId(const QString& id) const {
    const QList<QHelpLink> links = engine_->documentsForIdentifier(id);
    return links.isEmpty() ? QUrl() : links.first().url;
}

}  // namespace winhelp
