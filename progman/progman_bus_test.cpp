// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs on a private session bus (run_on_private_bus.sh) with progman activatable.
#include "dde.h"
#include "dos.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

namespace {

// Drives a real progman process through DDE conversations and checks the files it leaves in the
// menu folders. The tests share one session bus and one running service, and Qt Test runs them in
// the order they are declared, so each must leave no groups behind for the next. The helpers look
// at the results from outside: they read the written entries, list the group files and ask the bus
// daemon about the service. Later tests stop or kill the process, and the last two start further
// instances that are expected to exit.
const QString kBusName = QStringLiteral("org.kubos.progman");

// Key=value lines of a desktop entry, raw as written.
QMap<QString, QString> keysOf(const QString& file) {
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    QMap<QString, QString> keys;
    for (const auto& line : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'))) {
        const auto eq = line.indexOf(QLatin1Char('='));
        // Splits at the first equals sign, so a value may contain more of them. Lines without one,
        // such as section headers, are skipped, and a repeated key keeps its last value.
        if (eq > 0) {
            keys.insert(line.left(eq), line.mid(eq + 1));
        }
    }
    return keys;
}

// Lists the files of all three folders that groups may write to, so an empty list shows that a
// deletion left nothing in any of them. A folder that does not exist adds nothing.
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

// Path of the nth item of the group Kubos, counted from 1: entry(1) ends in
// kubos-progman-kubos-1.desktop.
QString entry(int n) {
    return qEnvironmentVariable("XDG_DATA_HOME") +
           QStringLiteral("/applications/kubos-progman-kubos-%1.desktop").arg(n);
}

// Asks the bus daemon, not progman, so the question itself does not start the service.
bool progmanRunning() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(kBusName).value();
}

uint progmanPid() {
    return QDBusConnection::sessionBus().interface()->servicePid(kBusName).value();
}

// The caller owns the result: with a null parent it has to go into a smart pointer, as the tests
// here do.
dde::TDdeClientConv* openProgman(QObject* parent) {
    return new dde::TDdeClientConv(QStringLiteral("ProgMan"), QStringLiteral("progman"), parent);
}

}  // namespace

// Holds the client's drive C: for the whole run. The order of the slots matters: one test expects
// the service to be running already, started by the tests before it.
class ProgmanBusTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // Without this environment variable the run stops here, before a test could touch the
        // user's own session and menu. A failure in initTestCase keeps the other tests from
        // running.
        QVERIFY2(!qEnvironmentVariableIsEmpty("KUBOS_DRIVE_C"),
                 "run through run_on_private_bus.sh");
        QVERIFY(drive_.isValid());
        auto* bus = QDBusConnection::sessionBus().interface();
        QVERIFY(bus);
        // Started by the bus on the first call, not before.
        QVERIFY(!bus->isServiceRegistered(kBusName).value());
        // The name must be activatable but not yet owned; otherwise the first conversation would
        // not show that the bus starts progman.
        QVERIFY(bus->activatableServiceNames().value().contains(kBusName));
        // This client's drive C: is not the one the bus (and so progman) was started with:
        // the conversation carries the client's drives.
        QDir(drive_.path()).mkpath(QStringLiteral("work/kubos"));
        dos::DriveTable table;
        table.map('C', drive_.path().toStdString());
        drives_ = std::make_unique<dos::Dos>(table);
        // The default is a plain pointer to an object this class owns, so drives_ must stay alive
        // while conversations use it.
        dos::setDefault(drives_.get());
    }
    // Cleared while drives_ still exists, so the default never points to a destroyed object.
    void cleanupTestCase() { dos::setDefault(nullptr); }

    void setupGroupIsMadeAndDeleted() {
        {
            // The block ends this conversation before the files are checked, which shows that the
            // group outlasts the conversation that made it.
            dde::TDdeClientConv conv(QStringLiteral("ProgMan"), QStringLiteral("progman"));
            QVERIFY(conv.isConnected());
            QCOMPARE(conv.DdeService(), QStringLiteral("ProgMan"));
            QVERIFY(conv.OpenLink());
            // Drives as they are when a command is given, not when the conversation opened.
            drives_->ChDir("c:\\work");
            // A zero inside the text makes the command malformed, while the trailing one in the
            // next command is accepted as the end of the text.
            QVERIFY(!conv.ExecuteMacro(
                QStringLiteral("[CreateGroup(Ku") + QChar(u'\0') + QStringLiteral("bos)]"), false));
            QVERIFY(conv.ExecuteMacro(QStringLiteral("[CreateGroup(Kubos)]\r\n") + QChar(u'\0'),
                                      false));
            // c:kubos is relative to the client's current directory on C:.
            for (const auto& item : {QStringLiteral("\\kubos.exe,Kubos,,,"),
                                     QStringLiteral("\\kubos~su.hlp,Kubos Help,,,"),
                                     QStringLiteral("\\readme.txt,Read me,,,"),
                                     QStringLiteral("\\setup.exe,Un-Install,,,")}) {
                // With c:\work as current directory, "c:kubos\kubos.exe" means
                // work/kubos/kubos.exe below the temporary folder. The paths expected further down
                // depend on this.
                QVERIFY(conv.ExecuteMacro(
                    QStringLiteral("[AddItem(c:kubos") + item + QStringLiteral(")]\r\n"), false));
            }
            conv.CloseLink();
            QVERIFY(!conv.isConnected());
            // A closed conversation must refuse commands and not quietly open again.
            QVERIFY(!conv.ExecuteMacro(QStringLiteral("[ShowGroup(Kubos,1)]"), false));
        }
        // Four of the six files are the items; the other two belong to the group itself.
        QCOMPARE(groupFiles().size(), 6);
        const QString kubos = drive_.path() + QStringLiteral("/work/kubos");
        const QString viewer = QCoreApplication::applicationDirPath() + QStringLiteral("/winhelp");
        // The help file stands in quotes because '~' is a reserved character in an Exec key; the
        // other paths have no such character as long as the temporary folder's path has none.
        const struct {
            const char* name;
            QString exec;
        } expected[] = {
            {"Kubos", kubos + QStringLiteral("/kubos.exe")},
            {"Kubos Help",
             viewer + QStringLiteral(" \"") + kubos + QStringLiteral("/kubos~su.hlp\"")},
            {"Read me", QCoreApplication::applicationDirPath() + QStringLiteral("/opendocument ") +
                            kubos + QStringLiteral("/readme.txt")},
            {"Un-Install", kubos + QStringLiteral("/setup.exe")},
        };
        // Items are numbered from 1 in the order they were added, hence i + 1.
        for (int i = 0; i < 4; ++i) {
            const auto keys = keysOf(entry(i + 1));
            QCOMPARE(keys.value(QStringLiteral("Name")), QString::fromLatin1(expected[i].name));
            QCOMPARE(keys.value(QStringLiteral("Exec")), expected[i].exec);
            // The working folder is that of the item's file, also where the Exec line starts a
            // viewer from another folder.
            QCOMPARE(keys.value(QStringLiteral("Path")), kubos);
        }

        // The un-install's two commands: the first is malformed, so not carried out.
        dde::TDdeClientConv conv(QStringLiteral("ProgMan"), QStringLiteral("progman"));
        QVERIFY(!conv.ExecuteMacro(QStringLiteral("[ShowGroup(Kubos),2]\r\n"), false));
        QVERIFY(conv.ExecuteMacro(QStringLiteral("[DeleteGroup(Kubos)]\r\n"), true));
        // Deleting the group takes its items and its own files with it, so no file remains from
        // the six.
        QVERIFY(groupFiles().isEmpty());
        // A command the server refuses is reported as such.
        QVERIFY(!conv.ExecuteMacro(QStringLiteral("[DeleteGroup(Kubos)]\r\n"), true));
    }

    // Each conversation has its own active group: items never land in a group another
    // conversation made, nor in one made before a failed CreateGroup.
    void itemsNeedThisConversationsGroup() {
        std::unique_ptr<dde::TDdeClientConv> first(openProgman(nullptr));
        QVERIFY(first->ExecuteMacro(QStringLiteral("[CreateGroup(Kubos)]\r\n"), false));
        std::unique_ptr<dde::TDdeClientConv> second(openProgman(nullptr));
        const QString item = QStringLiteral("[AddItem(c:\\work\\kubos\\kubos.exe,Kubos,,,)]\r\n");
        // The group Kubos exists by now, but this conversation did not create it, so it has no
        // group to add to.
        QVERIFY(!second->ExecuteMacro(item, false));
        QVERIFY(!first->ExecuteMacro(QStringLiteral("[CreateGroup(a/b)]\r\n"), false));
        // The failed CreateGroup just before has also ended the first conversation's hold on
        // Kubos, so the same item is refused here.
        QVERIFY(!first->ExecuteMacro(item, false));
        QVERIFY(!QFile::exists(entry(1)));
        // Deleting goes by name and needs no active group, so the conversation can still clean up.
        QVERIFY(first->ExecuteMacro(QStringLiteral("[DeleteGroup(Kubos)]\r\n"), false));
        QVERIFY(groupFiles().isEmpty());
    }

    // Another client cannot speak in someone else's conversation.
    void conversationsBelongToTheirClient() {
        std::unique_ptr<dde::TDdeClientConv> conv(openProgman(nullptr));
        QVERIFY(conv->isConnected());
        // A second connection has its own unique name on the bus, so the service sees a different
        // client although both live in this process.
        auto other = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                   QStringLiteral("other-client"));
        // The real id is not known to the test, so a range of small ones, 1 to 19, is tried.
        for (quint64 id = 1; id < 20; ++id) {
            auto call = QDBusMessage::createMethodCall(
                kBusName, QString::fromLatin1(dde::kObjectPath),
                QString::fromLatin1(dde::kInterface), QStringLiteral("Execute"));
            call << id << QByteArray() << QVariant::fromValue(QByteArrayList())
                 << QVariant::fromValue(QByteArrayList())
                 << QStringLiteral("[CreateGroup(Intruder)]");
            const auto reply = other.call(call, QDBus::Block, 5000);
            // Checked before the value, since a reply without arguments would also read as false
            // below. The service must answer with a refusal, not with a bus error.
            QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
            QCOMPARE(reply.arguments().value(0).toBool(), false);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("other-client"));
        QVERIFY(groupFiles().isEmpty());
    }

    // Covers a wrong topic on a real server, a server that does not exist and empty names. All
    // three must end in the same state: not connected, names forgotten, and neither reopening nor
    // commands possible.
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

    // A Program Manager that stops answering: the command counts as not carried out.
    void unansweredCommandFails() {
        std::unique_ptr<dde::TDdeClientConv> conv(openProgman(nullptr));
        QVERIFY(conv->isConnected());
        const uint pid = progmanPid();
        QVERIFY(pid > 0);
        // A stopped process keeps its connection and its name on the bus, so the conversation
        // still looks open but no answer comes.
        QCOMPARE(::kill(static_cast<pid_t>(pid), SIGSTOP), 0);
        // The result is stored, not checked at once: a failing QVERIFY returns from the test, and
        // progman would stay stopped for the tests after it.
        const bool answered = conv->ExecuteMacro(QStringLiteral("[ShowGroup(None,1)]\r\n"), false);
        ::kill(static_cast<pid_t>(pid), SIGCONT);
        QVERIFY(!answered);
    }

    // Program Manager gone after the conversation opened: refused, and no new one is started
    // behind the conversation's back.
    void serverGoneMidConversation() {
        std::unique_ptr<dde::TDdeClientConv> conv(openProgman(nullptr));
        QVERIFY(conv->isConnected());
        // This group's files stay on disk when the process is killed; the end of the test relies
        // on that.
        QVERIFY(conv->ExecuteMacro(QStringLiteral("[CreateGroup(Kubos)]\r\n"), false));
        const uint pid = progmanPid();
        QCOMPARE(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
        // The bus notices the lost process with some delay, so the name is polled for up to ten
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!progmanRunning(), 10000);
        QVERIFY(!conv->ExecuteMacro(
            QStringLiteral("[AddItem(c:\\work\\kubos\\kubos.exe,Kubos,,,)]\r\n"), false));
        QVERIFY(!conv->isConnected());
        // Checked after the refused command, because a call sent to the activatable name could
        // have started a fresh service.
        QVERIFY(!progmanRunning());
        // A new conversation starts a new Program Manager.
        std::unique_ptr<dde::TDdeClientConv> again(openProgman(nullptr));
        // The new process deletes a group that the killed one made, so it must know the group from
        // its files. It also stays running for the next test.
        QVERIFY(again->ExecuteMacro(QStringLiteral("[DeleteGroup(Kubos)]\r\n"), false));
        QVERIFY(groupFiles().isEmpty());
    }

    void secondServiceExitsNonZero() {
        QVERIFY(progmanRunning());
        QProcess second;
        second.start(QCoreApplication::applicationDirPath() + QStringLiteral("/progman"), {});
        QVERIFY(second.waitForFinished(10000));
        // Tells a deliberate exit from a crash, for which the exit code would mean nothing.
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 1);
    }

    // Without a home there is no menu folder: progman says so and exits, writing nothing.
    void noHomeNoService() {
        QProcess homeless;
        auto env = QProcessEnvironment::systemEnvironment();
        for (const auto& name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
            // All three have to go, as the two XDG folders can serve without HOME. The rest of the
            // environment stays, including the bus address; progman checks its folders before it
            // looks for the bus, so the message names HOME.
            env.remove(QString::fromLatin1(name));
        }
        homeless.setProcessEnvironment(env);
        homeless.setWorkingDirectory(drive_.path());
        homeless.start(QCoreApplication::applicationDirPath() + QStringLiteral("/progman"), {});
        QVERIFY(homeless.waitForFinished(10000));
        QCOMPARE(homeless.exitCode(), 1);
        QVERIFY(homeless.readAllStandardError().contains("HOME is not set"));
    }

  private:
    // Removes the folder and its content when the test object is destroyed.
    QTemporaryDir drive_;
    // Declared after drive_, so it is destroyed first, while the folder its table maps still
    // exists.
    std::unique_ptr<dos::Dos> drives_;
};

QTEST_GUILESS_MAIN(ProgmanBusTest)
#include "progman_bus_test.moc"
