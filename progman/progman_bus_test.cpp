// Runs on a private session bus (run_on_private_bus.sh) with progman activatable.
#include "dde.h"
#include "program_manager.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString kBusName = QStringLiteral("org.kubos.progman");

QString driveC() {
    return qEnvironmentVariable("KUBOS_DRIVE_C");
}

// Key=value lines of a desktop entry, raw as written.
QMap<QString, QString> keysOf(const QString& file) {
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    QMap<QString, QString> keys;
    for (const auto& line : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'))) {
        const auto eq = line.indexOf(QLatin1Char('='));
        if (eq > 0) {
            keys.insert(line.left(eq), line.mid(eq + 1));
        }
    }
    return keys;
}

QStringList groupFiles() {
    QStringList files;
    const auto data = qEnvironmentVariable("XDG_DATA_HOME");
    const auto config = qEnvironmentVariable("XDG_CONFIG_HOME");
    for (const auto& folder :
         {data + QStringLiteral("/applications"), data + QStringLiteral("/desktop-directories"),
          config + QStringLiteral("/menus/applications-merged")}) {
        for (const auto& name : QDir(folder).entryList(QDir::Files)) {
            files << folder + QLatin1Char('/') + name;
        }
    }
    return files;
}

}  // namespace

class ProgmanBusTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QVERIFY2(!driveC().isEmpty(), "run through run_on_private_bus.sh");
        auto* bus = QDBusConnection::sessionBus().interface();
        QVERIFY(bus);
        // Started by the bus on the first call, not before.
        QVERIFY(!bus->isServiceRegistered(kBusName).value());
        QVERIFY(bus->activatableServiceNames().value().contains(kBusName));
    }

    void setupGroupIsMadeAndDeleted() {
        {
            dde::TDdeClientConv conv(QStringLiteral("ProgMan"), QStringLiteral("progman"));
            QVERIFY(conv.isConnected());
            QCOMPARE(conv.DdeService(), QStringLiteral("ProgMan"));
            QVERIFY(conv.OpenLink());
            const QString dir = QStringLiteral("c:\\kubos");
            QVERIFY(!conv.ExecuteMacro(
                QStringLiteral("[CreateGroup(Ku") + QChar(u'\0') + QStringLiteral("bos)]"), false));
            QVERIFY(conv.ExecuteMacro(QStringLiteral("[CreateGroup(Kubos)]\r\n") + QChar(u'\0'),
                                      false));
            for (const auto& item : {QStringLiteral("\\kubos.exe,Kubos,,,"),
                                     QStringLiteral("\\kubos~su.hlp,Kubos Help,,,"),
                                     QStringLiteral("\\readme.txt,Read me,,,"),
                                     QStringLiteral("\\setup.exe,Un-Install,,,")}) {
                QVERIFY(conv.ExecuteMacro(
                    QStringLiteral("[AddItem(") + dir + item + QStringLiteral(")]\r\n"), false));
            }
            conv.CloseLink();  // hands everything over before the test looks
            QVERIFY(!conv.isConnected());
            QVERIFY(!conv.ExecuteMacro(QStringLiteral("[ShowGroup(Kubos,1)]"), false));
        }
        QCOMPARE(groupFiles().size(), 6);
        const auto data = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications/");
        const QString kubos = driveC() + QStringLiteral("/kubos");
        const QString viewer = QCoreApplication::applicationDirPath() + QStringLiteral("/winhelp");
        const struct {
            const char* name;
            QString exec;
        } expected[] = {
            {"Kubos", kubos + QStringLiteral("/kubos.exe")},
            {"Kubos Help",
             viewer + QStringLiteral(" \"") + kubos + QStringLiteral("/kubos~su.hlp\"")},
            {"Read me", QStringLiteral("xdg-open ") + kubos + QStringLiteral("/readme.txt")},
            {"Un-Install", kubos + QStringLiteral("/setup.exe")},
        };
        for (int i = 0; i < 4; ++i) {
            const auto keys =
                keysOf(data + QStringLiteral("kubos-progman-kubos-%1.desktop").arg(i + 1));
            QCOMPARE(keys.value(QStringLiteral("Name")), QString::fromLatin1(expected[i].name));
            QCOMPARE(keys.value(QStringLiteral("Exec")), expected[i].exec);
            QCOMPARE(keys.value(QStringLiteral("Path")), kubos);
        }

        // The un-install's two commands: the first is malformed, so handed over but not done.
        dde::TDdeClientConv conv(QStringLiteral("ProgMan"), QStringLiteral("progman"));
        QSignalSpy answers(&conv, &dde::TDdeClientConv::executed);
        QVERIFY(conv.ExecuteMacro(QStringLiteral("[ShowGroup(Kubos),2]\r\n"), false));
        QVERIFY(conv.ExecuteMacro(QStringLiteral("[DeleteGroup(Kubos)]\r\n"), true));
        QVERIFY(conv.WaitStat());
        QVERIFY(!conv.ExecuteMacro(QStringLiteral("[DeleteGroup(Kubos)]\r\n"), false));
        QTRY_COMPARE(answers.size(), 2);
        QCOMPARE(answers[0][1].toBool(), false);
        QCOMPARE(answers[1][1].toBool(), true);
        QVERIFY(!conv.WaitStat());
        QVERIFY(groupFiles().isEmpty());
        // Accepted again once answered; deleting a group that is gone fails at progman only.
        QVERIFY(conv.ExecuteMacro(QStringLiteral("[DeleteGroup(Kubos)]\r\n"), true));
        QTRY_COMPARE(answers.size(), 3);
        QCOMPARE(answers[2][1].toBool(), false);
    }

    void conversationsThatCannotOpen() {
        const struct {
            const char* service;
            const char* topic;
        } cases[] = {{"ProgMan", "other"}, {"NoSuchServer", "progman"}, {"", ""}};
        for (const auto& test : cases) {
            dde::TDdeClientConv conv(QString::fromLatin1(test.service),
                                     QString::fromLatin1(test.topic));
            QVERIFY(!conv.isConnected());
            QVERIFY(conv.DdeService().isEmpty());  // forgotten
            QVERIFY(conv.DdeTopic().isEmpty());
            QVERIFY(!conv.OpenLink());
            QVERIFY(!conv.ExecuteMacro(QStringLiteral("[CreateGroup(Kubos)]"), false));
        }
    }

    void secondServiceExitsNonZero() {
        QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(kBusName).value());
        QProcess second;
        second.start(QCoreApplication::applicationDirPath() + QStringLiteral("/progman"), {});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 1);
    }
};

QTEST_GUILESS_MAIN(ProgmanBusTest)
#include "progman_bus_test.moc"
