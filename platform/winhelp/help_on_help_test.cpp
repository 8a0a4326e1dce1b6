// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The viewer's help on using help in each language it carries: every context the viewer's
// callers may jump to reaches the topic in that language, its pictures are inside it, and
// the buttons and tabs it names in bold are named as the viewer shows them in that language.
#include "help_collection.h"
#include "i18n.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

using winhelp::HelpCollection;

namespace {

const QStringList kContexts{"contents", "using_contents", "using_index", "using_search",
                            "moving_around"};

// What the viewer's window shows on its buttons and tabs, in the installed language; the
// Search tab's own button is Qt's.
QSet<QString> controlNames() {
    QSet<QString> names{QStringLiteral("F1")};
    for (const char* text :
         {"&Contents", "&Index", "&Search", "&Find", "&Back", "F&orward", "&How to Use Help"}) {
        names << QCoreApplication::translate("winhelp::HelpWindow", text).remove(QLatin1Char('&'));
    }
    names << QCoreApplication::translate("QHelpSearchQueryWidget", "Search");
    return names;
}

QStringList matches(const QString& pattern, const QByteArray& html) {
    QStringList found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(QString::fromUtf8(html))) {
        found << match.captured(1);
    }
    return found;
}

}  // namespace

class HelpOnHelpTest : public QObject {
    Q_OBJECT

    QTemporaryDir cache_;
    std::unique_ptr<HelpCollection> english_;

    // Every topic reached by a context: its file, and that it names what the viewer shows.
    void checkTopics(const HelpCollection& help, const QString& language) {
        const QSet<QString> names = controlNames();
        for (const QString& context : kContexts) {
            const QUrl topic = help.topicForContext(context);
            QVERIFY2(!topic.isEmpty(), qPrintable(context));
            QCOMPARE(topic.fileName(), english_->topicForContext(context).fileName());
            const QByteArray html = help.fileData(topic);
            if (!language.isEmpty()) {
                QVERIFY2(html.contains(QStringLiteral("<html lang=\"%1\">").arg(language).toUtf8()),
                         qPrintable(context));
            }
            for (const QString& picture : matches(QStringLiteral("<img src=\"([^\"]+)\""), html)) {
                QVERIFY2(!help.fileData(topic.resolved(QUrl(picture))).isEmpty(),
                         qPrintable(context + ": " + picture));
            }
            for (const QString& bold : matches(QStringLiteral("<b>([^<]+)</b>"), html)) {
                QVERIFY2(names.contains(bold), qPrintable(context + ": " + bold));
            }
        }
    }

  private slots:
    void initTestCase() {
        qputenv("XDG_CACHE_HOME", cache_.path().toLocal8Bit());
        QString error;
        english_ = HelpCollection::open(":/winhelp/winhelp.qch", "WINHELP.HLP", &error);
        QVERIFY2(english_, qPrintable(error));
    }

    void cleanup() {
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
        i18n::installTranslations(*QCoreApplication::instance(), QString());
    }

    void english() {
        QCOMPARE(english_->title(), QString("How to Use Help"));
        checkTopics(*english_, QString());
    }

    void languages_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("German") << "de"
                                << "Hilfe verwenden";
        QTest::newRow("French") << "fr"
                                << "Utiliser l'aide";
        QTest::newRow("Spanish") << "es"
                                 << "Cómo usar la ayuda";
    }
    void languages() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QVERIFY(i18n::installTranslations(*QCoreApplication::instance(), language));
        const auto help = english_->translation({language});
        QVERIFY(help);
        QCOMPARE(help->title(), title);
        QVERIFY(help->contentsPage().host().endsWith("." + language));
        checkTopics(*help, language);
    }
};

QTEST_GUILESS_MAIN(HelpOnHelpTest)
#include "help_on_help_test.moc"
