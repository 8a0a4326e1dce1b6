// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vbx.h"
#include "i18n.h"
#include "vbx_testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QWidget>

#include <dlfcn.h>

#include <memory>

using vbx::testing::errorOf;

namespace {

// Checks vbx::Control against control files lying beside the test program, through both its
// constructors: one takes a folder first, the other only the file name. Most slots create a
// control on a parent QWidget, then compare the widget, a property or the error text that errorOf
// catches. A slot ending in _data supplies the rows for the slot of the same name without that
// ending. All slots share one process, so a library or translator that one leaves behind can
// change the outcome of those after it.
QString bin() {
    return QCoreApplication::applicationDirPath();
}

// QFile::copy does not overwrite and reports failure only by its result, so callers wrap this in
// QVERIFY. The name must have the letter case it has on disk.
bool copyFromBin(const QString& name, const QTemporaryDir& to) {
    return QFile::copy(bin() + '/' + name, to.filePath(name));
}

}  // namespace

class VbxTest : public QObject {
    Q_OBJECT

  private slots:
    // Must run first: once the runtime is in the process, it satisfies every later load.
    void dicePartWithoutItsRuntimeDoesNotLoad() {
        // RTLD_NOLOAD yields a handle only for a library already in the process, so asking does
        // not itself load the runtime.
        QVERIFY2(!dlopen("Mhrun300.dll", RTLD_NOW | RTLD_NOLOAD),
                 "the runtime is already loaded, so its absence cannot be shown");
        QTemporaryDir folder;
        QVERIFY(copyFromBin("Mhdc200.vbx", folder));
        QWidget parent;
        QCOMPARE(errorOf([&] { vbx::Control(folder.path(), "MHDC200.VBX", "MhDice", &parent); }),
                 QString("Could not load 'MHDC200.VBX'"));

        // With the runtime beside it the same copy loads.
        QVERIFY(copyFromBin("Mhrun300.dll", folder));
        // The same path failed a moment ago, so a failed load must not be remembered.
        vbx::Control die(folder.path(), "MHDC200.VBX", "MhDice", &parent);
        QCOMPARE(die.widget()->parentWidget(), &parent);
    }

    void findsTheFileWhateverTheLetterCase_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("className");
        QTest::newRow("upper case") << "GAUGE.VBX"
                                    << "BIGAUGE";
        QTest::newRow("lower case") << "gauge.vbx"
                                    << "BIGAUGE";
        // The other rows differ from the names on disk in letter case only.
        QTest::newRow("as on disk") << "Gauge.vbx"
                                    << "BIGAUGE";
        QTest::newRow("dice") << "MHDC200.VBX"
                              << "MhDice";
    }
    void findsTheFileWhateverTheLetterCase() {
        QFETCH(QString, file);
        QFETCH(QString, className);
        QWidget parent;
        vbx::Control control(file, className, &parent);
        QVERIFY(control.widget());
        QCOMPARE(control.widget()->parentWidget(), &parent);
    }

    void fileThatCannotBeLoaded_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing") << "NOSUCH.VBX";
        // findInFolder returns nothing for a name containing a slash, even where the path leads to
        // an existing file.
        QTest::newRow("outside the folder") << "../bin/GAUGE.VBX";
        // This file does exist, yet the error is the same as for a missing one.
        QTest::newRow("library without controls") << "MHRUN300.DLL";
        QTest::newRow("empty name") << "";
    }
    void fileThatCannotBeLoaded() {
        QFETCH(QString, file);
        QWidget parent;
        QCOMPARE(errorOf([&] { vbx::Control(file, "BIGAUGE", &parent); }),
                 QString("Could not load '%1'").arg(file));
    }

    // The box at start-up speaks the user's language; the name stays as asked for.
    void failureInTheUsersLanguage() {
        QVERIFY(i18n::installTranslations(*QCoreApplication::instance(), "es"));
        // Runs even when a comparison below returns early. Deleting a translator also removes it
        // from the application, and later slots expect the English texts.
        const auto english = qScopeGuard(
            [] { qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>()); });
        QWidget parent;
        QCOMPARE(errorOf([&] { vbx::Control("NOSUCH.VBX", "BIGAUGE", &parent); }),
                 QString("No se pudo cargar «NOSUCH.VBX»"));
    }

    // A folder whose name matches too is passed over for the file (made last, so that a
    // folder listed newest first shows it first).
    void folderOfTheSameName() {
        QTemporaryDir folder;
        QVERIFY(copyFromBin("Gauge.vbx", folder));
        QVERIFY(QDir(folder.path()).mkdir("gauge.vbx"));
        QWidget parent;
        // This spelling equals neither entry exactly, so both the file and the folder are
        // candidates when letter case is ignored.
        vbx::Control gauge(folder.path(), "GAUGE.VBX", "BIGAUGE", &parent);
        QVERIFY(gauge.widget());
    }

    void fileThatIsNoLibrary() {
        QTemporaryDir folder;
        QFile text(folder.filePath("Notes.vbx"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a control file\n");
        text.close();
        QWidget parent;
        // The name matches Notes.vbx apart from letter case, so it is the loading that has to fail
        // here, not the search.
        QCOMPARE(errorOf([&] { vbx::Control(folder.path(), "NOTES.VBX", "BIGAUGE", &parent); }),
                 QString("Could not load 'NOTES.VBX'"));
    }

    void fileWithoutTheClass_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("className");
        QTest::newRow("class of the other file") << "GAUGE.VBX"
                                                 << "MhDice";
        // Class names are compared exactly, unlike file names.
        QTest::newRow("letter case differs") << "MHDC200.VBX"
                                             << "MHDICE";
    }
    void fileWithoutTheClass() {
        QFETCH(QString, file);
        QFETCH(QString, className);
        QWidget parent;
        QCOMPARE(errorOf([&] { vbx::Control(file, className, &parent); }),
                 QString("Could not create VBX class '%1'").arg(className));
    }

    void propertiesPassBothWays() {
        QWidget parent;
        vbx::Control die("MHDC200.VBX", "MhDice", &parent);
        die.setProperty(16, vbx::Value::fromInt16(4));
        QCOMPARE(die.property(16), vbx::Value::fromInt16(4));
        // colorValue packs this colour as 0x0a141e without alpha, and colorOf restores it as
        // opaque, so the colours compare equal.
        die.setProperty(24, vbx::Value::fromColor(QColor(10, 20, 30)));
        QCOMPARE(die.property(24).toColor(), QColor(10, 20, 30));
        die.setProperty(23, vbx::Value::fromBool(false));
        QCOMPARE(die.property(23), vbx::Value::fromBool(false));
        // 2 differs from the 4 stored above, so a setter that did nothing would show.
        die.setInt16(16, 2);
        QCOMPARE(die.int16(16), 2);
    }

    void refusedPropertyAccess() {
        QWidget parent;
        vbx::Control die("MHDC200.VBX", "MhDice", &parent);
        die.setInt16(16, 3);
        QCOMPARE(errorOf([&] { die.setInt16(99, 1); }),
                 QString("Error setting property at index #99"));
        QCOMPARE(errorOf([&] { die.property(99); }),
                 QString("Error getting property at index #99"));
        QCOMPARE(errorOf([&] { die.setProperty(16, vbx::Value::fromColor(Qt::red)); }),
                 QString("Error setting property at index #16"));
        // 65539 cut to 16 bits would be 3, the value already stored, so only the error shows that
        // it was refused and not wrapped.
        QCOMPARE(errorOf([&] { die.setInt16(16, 65536 + 3); }),
                 QString("Error setting property at index #16"));
        // Property 24 holds a colour; reading it as a number gives the same error as an unknown
        // index.
        QCOMPARE(errorOf([&] { die.int16(24); }), QString("Error getting property at index #24"));
        QCOMPARE(die.int16(16), 3);
    }

    void controlOutlivingItsWidget() {
        auto parent = std::make_unique<QWidget>();
        vbx::Control gauge("GAUGE.VBX", "BIGAUGE", parent.get());
        // Deletes the child widget too. The QPointer in Hosted then becomes null, so later calls
        // fail instead of reaching a deleted object.
        parent.reset();
        QCOMPARE(gauge.widget(), nullptr);
        QCOMPARE(errorOf([&] { gauge.property(14); }),
                 QString("Error getting property at index #14"));
        QCOMPARE(errorOf([&] { gauge.setInt16(14, 1); }),
                 QString("Error setting property at index #14"));
    }

    void widgetGoesWithItsControl() {
        QWidget parent;
        auto gauge = std::make_unique<vbx::Control>("GAUGE.VBX", "BIGAUGE", &parent);
        QCOMPARE(parent.findChildren<QWidget*>().size(), 1);
        gauge.reset();
        // The control deleted its widget, which left the parent's list, so the parent will not
        // delete it again.
        QCOMPARE(parent.findChildren<QWidget*>().size(), 0);
    }
};

QTEST_MAIN(VbxTest)
#include "vbx_test.moc"
