// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_collection.h"

#include "help_cache.h"
#include "made_folders.h"

#include <QCoreApplication>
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
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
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

QString invalidFile(const QString& displayName) {
    return QCoreApplication::translate("winhelp",
                                       "The file %1 is not a help file, or it is damaged.")
        .arg(displayName);
}

// Calls `f` with each context string of a context map and its number, in the map's order;
// ';' starts a comment line.
template <typename F>
void forEachContext(const QByteArray& map, F f) {
    const QList<QByteArray> lines = map.split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        bool ok = false;
        const quint32 value = fields.size() == 2 ? fields[1].toUInt(&ok) : 0;
        if (ok && !fields[0].startsWith(';')) {
            f(QString::fromLatin1(fields[0]), value);
        }
    }
}

// The topic ids of a compiled help file. The engine finds a topic by its id but cannot list
// them, so they are read from the file's keyword table; should a later format lay the table
// out otherwise, the list is empty and every jump asks the engine, as it would without one.
QStringList identifiersIn(const QString& qchPath) {
    QStringList ids;
    const QString connection = QStringLiteral("kubos-help-ids");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(qchPath);
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT DISTINCT Identifier FROM IndexTable"), db);
            while (query.next()) {
                if (const QString id = query.value(0).toString(); !id.isEmpty()) {
                    ids << id;
                }
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ids;
}

// The digest's layout: its format number first, so a digest an earlier build wrote
// differently is read afresh from the file.
constexpr quint32 kDigestFormat = 1;
constexpr QDataStream::Version kDigestStreamVersion = QDataStream::Qt_6_4;

}  // namespace

QDataStream& operator<<(QDataStream& out, const ContentsEntry& entry) {
    return out << entry.title << entry.url << entry.children;
}

QDataStream& operator>>(QDataStream& in, ContentsEntry& entry) {
    return in >> entry.title >> entry.url >> entry.children;
}

HelpCollection::HelpCollection(QString qchPath, QString qhcPath, QString displayName)
    : qchPath_(std::move(qchPath)),
      qhcPath_(std::move(qhcPath)),
      displayName_(std::move(displayName)) {}

HelpCollection::~HelpCollection() {
    if (!engine_) {
        return;
    }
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
    const bool inProgram = path.startsWith(QLatin1Char(':'));
    const QString source = inProgram ? path : QFileInfo(path).absoluteFilePath();
    // A file opened before and unchanged since shows from its digest, neither read nor
    // hashed: 0.6 ms of every F1 with the help file and its translations (278 kB).
    const QString stamp = inProgram ? QString() : fileStamp(source);
    if (!stamp.isEmpty()) {
        const QString folder = helpCacheFolder();
        const QString hash = copyOfStamp(folder, source, stamp);
        if (auto kept = hash.isEmpty() ? nullptr : openKept(folder, hash, source, displayName)) {
            return kept;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("winhelp", "The help file %1 cannot be read: %2.")
                     .arg(displayName, file.errorString());
        return nullptr;
    }
    auto collection = openContent(file.readAll(), source, displayName, error);
    if (collection) {
        noteHelpStamp(helpCacheFolder(), source, stamp,
                      QFileInfo(collection->qchPath_).completeBaseName());
    }
    return collection;
}

std::unique_ptr<HelpCollection> HelpCollection::openKept(const QString& folder, const QString& hash,
                                                         const QString& source,
                                                         const QString& displayName) {
    const QString base = folder + QLatin1Char('/') + hash;
    auto collection = std::unique_ptr<HelpCollection>(new HelpCollection(
        base + QStringLiteral(".qch"), base + QStringLiteral(".qhc"), displayName));
    collection->digestPath_ = base + QStringLiteral(".digest");
    if (!QFileInfo::exists(collection->qchPath_) || !collection->readDigest()) {
        return nullptr;
    }
    noteHelpSource(folder, hash, source);
    forgetRemovedHelpFiles(folder);
    return collection;
}

std::unique_ptr<HelpCollection> HelpCollection::translation(const QStringList& languages) const {
    for (const QString& language : languages) {
        const QByteArray content = fileNamed(language + QStringLiteral(".qch"));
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
    if (content.isEmpty()) {
        *error = invalidFile(displayName);
        return nullptr;
    }

    const QString folder = helpCacheFolder();
    // Names the cached copy, nothing more. Every open hashes the whole file, its translations
    // in it, before the window comes up: BLAKE2b, which works in 64-bit words, takes this
    // processor 0.40 ms where BLAKE2s took 0.70 (the 278 kB help file).
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(content, QCryptographicHash::Blake2b_160).toHex());
    const QString base = folder + QLatin1Char('/') + hash;
    const QString qchPath = base + QStringLiteral(".qch");
    if (!folders::makeFolders(folder.toStdString()) || !storeOnce(qchPath, content)) {
        *error = QCoreApplication::translate(
                     "winhelp",
                     "The help file %1 cannot be opened: the folder %2 cannot be "
                     "written.")
                     .arg(displayName, QDir::toNativeSeparators(folder));
        return nullptr;
    }
    auto collection = std::unique_ptr<HelpCollection>(
        new HelpCollection(qchPath, base + QStringLiteral(".qhc"), displayName));
    collection->digestPath_ = base + QStringLiteral(".digest");
    if (!collection->readDigest()) {
        // A collection left by an earlier start has the file registered already; a file never
        // registered is checked first, and nothing is kept of a bad one.
        if (!QFileInfo::exists(collection->qhcPath_) &&
            QHelpEngineCore::namespaceName(qchPath).isEmpty()) {
            QFile::remove(qchPath);
            *error = invalidFile(displayName);
            return nullptr;
        }
        if (!collection->openEngine(error)) {
            return nullptr;
        }
        if (!collection->readFromEngine()) {
            *error = invalidFile(displayName);
            return nullptr;
        }
    }
    // What is kept of help files removed since goes, so the cache holds only live files.
    noteHelpSource(folder, hash, source);
    forgetRemovedHelpFiles(folder);
    return collection;
}

bool HelpCollection::openEngine(QString* error) const {
    engine_ = std::make_unique<QHelpEngine>(qhcPath_);
    engine_->setReadOnly(false);
    const bool ready = engine_->setupData();
    QString ns = ready ? registeredNamespace(*engine_, qchPath_) : QString();
    if (ready && ns.isEmpty()) {
        ns = QHelpEngineCore::namespaceName(qchPath_);
        if (ns.isEmpty()) {
            *error = invalidFile(displayName_);
            return false;
        }
    }
    if (!ready || (!engine_->registeredDocumentations().contains(ns) &&
                   !engine_->registerDocumentation(qchPath_))) {
        *error = QCoreApplication::translate("winhelp", "The help file %1 cannot be opened: %2.")
                     .arg(displayName_, engine_->error());
        return false;
    }
    namespace_ = ns;
    return true;
}

QHelpEngine& HelpCollection::engine() const {
    if (!engine_) {
        // The digest showed the file good; should the engine still fail on it, the index and
        // the search stay empty while every topic shows.
        QString error;
        openEngine(&error);
    }
    return *engine_;
}

bool HelpCollection::readFromEngine() {
    contentsPage_ = findContentsPage();
    if (contentsPage_.isEmpty()) {
        return false;
    }
    title_ = QHelpEngineCore::metaData(qchPath_, QStringLiteral("title")).toString();
    const QList<QUrl> files = engine_->files(namespace_, QString());
    for (const QUrl& url : files) {
        const QByteArray data = engine_->fileData(url);
        files_.insert(url, data);
        if (url.fileName() == QStringLiteral("contexts.map")) {
            contextsMap_ = data;
        }
    }
    QStringList ids = identifiersIn(qchPath_);
    forEachContext(contextsMap_,
                   [&ids](const QString& context, quint32) { ids << context.toLower(); });
    for (const QString& id : std::as_const(ids)) {
        if (const QUrl topic = topicForId(id); !topic.isEmpty()) {
            topics_.insert(id, topic);
        }
    }
    return true;
}

void HelpCollection::keepContents(QList<ContentsEntry> contents) {
    contents_ = std::move(contents);
    writeDigest();
}

// A digest that cannot be written costs the next start the engine, nothing more.
void HelpCollection::writeDigest() const {
    QSaveFile file(digestPath_);
    if (!contents_ || !file.open(QIODevice::WriteOnly)) {
        return;
    }
    QDataStream out(&file);
    out.setVersion(kDigestStreamVersion);
    out << kDigestFormat << namespace_ << title_ << contentsPage_ << contextsMap_ << topics_
        << files_ << *contents_;
    if (out.status() == QDataStream::Ok) {
        file.commit();
    }
}

bool HelpCollection::readDigest() {
    QFile file(digestPath_);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QDataStream in(&file);
    in.setVersion(kDigestStreamVersion);
    quint32 format = 0;
    in >> format;
    if (format != kDigestFormat) {
        return false;
    }
    QList<ContentsEntry> contents;
    in >> namespace_ >> title_ >> contentsPage_ >> contextsMap_ >> topics_ >> files_ >> contents;
    if (in.status() != QDataStream::Ok || contentsPage_.isEmpty()) {
        namespace_.clear();
        title_.clear();
        contentsPage_.clear();
        contextsMap_.clear();
        topics_.clear();
        files_.clear();
        return false;
    }
    contents_ = std::move(contents);
    return true;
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
    const QList<QUrl> pages = engine().files(namespace_, QString(), QStringLiteral("html"));
    return pages.isEmpty() ? QUrl() : pages.first();
}

QUrl HelpCollection::topicForContext(const QString& contextString) const {
    if (contextString.isEmpty()) {
        return {};
    }
    const QString id = contextString.toLower();
    // Context strings outside the map, which the digest does not hold, ask the engine.
    const auto known = topics_.constFind(id);
    return known != topics_.constEnd() ? *known : topicForId(id);
}

QUrl HelpCollection::topicForNumber(quint32 number) const {
    return topicForContext(contextForNumber(number));
}

QString HelpCollection::contextForNumber(quint32 number) const {
    if (!contexts_) {
        contexts_.emplace();
        forEachContext(contextsMap_, [this](const QString& context, quint32 value) {
            // The first line for a number counts.
            if (!contexts_->contains(value)) {
                contexts_->insert(value, context);
            }
        });
    }
    return contexts_->value(number);
}

QByteArray HelpCollection::fileData(const QUrl& url) const {
    const QUrl file = url.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery);
    if (const auto kept = files_.constFind(file); kept != files_.constEnd()) {
        return *kept;
    }
    return engine().fileData(url);
}

QByteArray HelpCollection::fileNamed(const QString& name) const {
    for (auto file = files_.constBegin(); file != files_.constEnd(); ++file) {
        if (file.key().fileName() == name) {
            return file.value();
        }
    }
    return {};
}

QUrl HelpCollection::topicForId(const QString& id) const {
    const QList<QHelpLink> links = engine().documentsForIdentifier(id);
    return links.isEmpty() ? QUrl() : links.first().url;
}

}  // namespace winhelp
