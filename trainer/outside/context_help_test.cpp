// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "context_help.h"

#include "recording_help.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using outside::helpContextFor;
using outside::setHelpContext;

// Checks how a help number is found for a widget or menu item, and how F1 turns that number into a
// call on the help viewer. The lookup tests ask helpContextFor directly. The F1 tests install a
// ContextHelp on the application, send a key to a real window or menu and read what RecordingHelp
// kept. There the recorder is declared before the filter and the filter before the windows, so on
// the way out the windows go first and the recorder last.
class ContextHelpTest : public QObject {
    Q_OBJECT

  private:
    // A window (200) with a panel (30) holding a numbered and an unnumbered edit,
    // and a menu bar: "&Exit" (32) with "&Save" (20) and "&No save" (none),
    // "&Help" (5) with "&Contents" (none) and a submenu "More" (10) with "Deep" (none).
    struct Fixture {
        // Owns the widgets, menus and actions below through Qt's parent links, so the pointers are
        // plain views and need no delete.
        QMainWindow window;
        QWidget* panel = nullptr;
        QLineEdit* numbered = nullptr;
        QLineEdit* plain = nullptr;
        QLineEdit* outside = nullptr;
        QMenu* exitMenu = nullptr;
        QAction* save = nullptr;
        QAction* noSave = nullptr;
        QMenu* helpMenu = nullptr;
        QAction* contents = nullptr;
        QMenu* more = nullptr;
        QAction* deep = nullptr;

        Fixture() {
            // Made without a parent; setCentralWidget and the layouts adopt the widgets. That
            // gives the chain numbered, panel, central, window, which the lookup climbs.
            auto* central = new QWidget;
            auto* layout = new QVBoxLayout(central);
            panel = new QWidget;
            auto* inner = new QVBoxLayout(panel);
            numbered = new QLineEdit;
            plain = new QLineEdit;
            inner->addWidget(numbered);
            inner->addWidget(plain);
            outside = new QLineEdit;
            layout->addWidget(panel);
            layout->addWidget(outside);
            window.setCentralWidget(central);
            // The central widget and the edits plain and outside get no number, so a lookup from
            // them has to climb.
            setHelpContext(&window, 200);
            setHelpContext(panel, 30);
            setHelpContext(numbered, 18);

            exitMenu = window.menuBar()->addMenu("&Exit");
            // The number sits on the menu's action, not on the QMenu: that action is the item
            // shown in the bar or in the menu above.
            setHelpContext(exitMenu->menuAction(), 32);
            save = exitMenu->addAction("&Save");
            setHelpContext(save, 20);
            noSave = exitMenu->addAction("&No save");
            helpMenu = window.menuBar()->addMenu("&Help");
            setHelpContext(helpMenu->menuAction(), 5);
            contents = helpMenu->addAction("&Contents");
            more = helpMenu->addMenu("More");
            setHelpContext(more->menuAction(), 10);
            deep = more->addAction("Deep");
        }
    };

    // The data rows hold names because they are built before a fixture exists. A name other than
    // the first two gives the edit outside the panel.
    static QWidget* edit(Fixture& f, const QString& name) {
        return name == "numbered" ? f.numbered : name == "plain" ? f.plain : f.outside;
    }

    // The offscreen platform gives focus only inside an active window.
    static bool showActive(QWidget& window) {
        window.show();
        window.activateWindow();
        // False when the window has not become active within Qt's default wait, so callers wrap it
        // in QVERIFY.
        return QTest::qWaitForWindowActive(&window);
    }

    static quint32 number(const winhelp::RecordingHelp::Call& call) {
        // Throws std::bad_variant_access when the call carried a string instead of a number.
        return std::get<quint32>(call.data);
    }

  private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row; QFETCH finds a column by its name and type.
    void fallsBackToTheNearestNumber_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("expected");
        QTest::newRow("own number") << "numbered" << 18;
        QTest::newRow("enclosing panel") << "plain" << 30;
        // The edit's parent, the central widget, has no number, so the search goes on to the
        // window's 200.
        QTest::newRow("the window") << "outside" << 200;
    }
    void fallsBackToTheNearestNumber() {
        QFETCH(QString, widget);
        QFETCH(int, expected);
        Fixture f;
        QCOMPARE(helpContextFor(edit(f, widget)), expected);
    }

    void aDialogDoesNotFallBackToItsOwner() {
        Fixture f;
        // Declared after the fixture so that it is destroyed first; the owner window would
        // otherwise delete a dialog that lives on the stack.
        QDialog dialog(&f.window);
        auto* button = new QPushButton("&Help", &dialog);
        // The owner's 200 is not taken: the search ends at the dialog, which has no number yet.
        QCOMPARE(helpContextFor(button), 0);
        setHelpContext(&dialog, 18);
        QCOMPARE(helpContextFor(button), 18);
    }

    void menuItemsFallBackToTheirParentItem() {
        Fixture f;
        QCOMPARE(helpContextFor(f.save), 20);
        QCOMPARE(helpContextFor(f.noSave), 32);
        QCOMPARE(helpContextFor(f.contents), 5);
        // The nearest item wins: More's 10 is found before Help's 5.
        QCOMPARE(helpContextFor(f.deep), 10);
        // An action in no menu has no parent item to ask, which gives 0.
        QAction loose("Loose");
        QCOMPARE(helpContextFor(&loose), 0);
    }

    void f1OpensTheFocusedWidgetsNumber_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("expected");  // 0: no call
        QTest::newRow("own") << "numbered" << 0 << 18;
        QTest::newRow("panel") << "plain" << 0 << 30;
        QTest::newRow("window") << "outside" << 0 << 200;
        // The modifier rows use the edit with its own number 18, so an empty record comes from the
        // modifier and not from a missing number.
        QTest::newRow("shift") << "numbered" << int(Qt::ShiftModifier) << 0;
        QTest::newRow("ctrl") << "numbered" << int(Qt::ControlModifier) << 0;
        QTest::newRow("alt") << "numbered" << int(Qt::AltModifier) << 0;
    }
    void f1OpensTheFocusedWidgetsNumber() {
        QFETCH(QString, widget);
        QFETCH(int, modifiers);
        QFETCH(int, expected);
        winhelp::RecordingHelp help;
        outside::ContextHelp contextHelp(help, "KUBOS~SU.HLP");
        // A filter on the application sees a key event before the widget it is sent to.
        qApp->installEventFilter(&contextHelp);
        Fixture f;
        QVERIFY(showActive(f.window));
        QWidget* w = edit(f, widget);
        w->setFocus();
        // The key below is sent to w itself; this makes sure that w also holds the focus, so
        // receiver and focused widget are the same.
        QCOMPARE(QApplication::focusWidget(), w);

        QTest::keyClick(w, Qt::Key_F1, Qt::KeyboardModifiers(modifiers));

        if (expected == 0) {
            QVERIFY(help.calls.empty());
        } else {
            // A click is a press and a release, and a key that a widget does not accept goes on to
            // its parent, passing the filter again. Exactly one call shows that none of this opens
            // the help twice.
            QCOMPARE(help.calls.size(), 1u);
            QCOMPARE(help.calls[0].command, unsigned(winhelp::HELP_CONTEXT));
            QCOMPARE(help.calls[0].file, QString("KUBOS~SU.HLP"));
            // The owner is the top-level window, not the edit that had the focus.
            QCOMPARE(help.calls[0].owner, &f.window);
            QCOMPARE(number(help.calls[0]), quint32(expected));
        }
    }

    void f1DoesNothingWithoutAnyNumber() {
        winhelp::RecordingHelp help;
        outside::ContextHelp contextHelp(help, "KUBOS~SU.HLP");
        qApp->installEventFilter(&contextHelp);
        // Neither the window nor the edit gets a number, so the search ends with 0 and the viewer
        // is not called.
        QWidget window;
        auto* line = new QLineEdit(&window);
        QVERIFY(showActive(window));
        line->setFocus();
        QTest::keyClick(line, Qt::Key_F1);
        QVERIFY(help.calls.empty());
    }

    void f1OnAHighlightedMenuItemClosesTheMenu_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("expected");
        QTest::newRow("own number") << "save" << 20;
        QTest::newRow("parent item") << "noSave" << 32;
        QTest::newRow("help menu") << "contents" << 5;
        QTest::newRow("submenu item") << "deep" << 10;
    }
    void f1OnAHighlightedMenuItemClosesTheMenu() {
        QFETCH(QString, item);
        QFETCH(int, expected);
        winhelp::RecordingHelp help;
        outside::ContextHelp contextHelp(help, "KUBOS~SU.HLP");
        qApp->installEventFilter(&contextHelp);
        Fixture f;
        QVERIFY(showActive(f.window));

        QAction* action = item == "save"       ? f.save
                          : item == "noSave"   ? f.noSave
                          : item == "contents" ? f.contents
                                               : f.deep;
        QMenu* menu = item == "deep" ? f.more : (item == "contents") ? f.helpMenu : f.exitMenu;
        // Deep lies two menus down, so Help is opened first and two popups stand open when F1
        // comes.
        if (menu == f.more) {
            f.helpMenu->popup(f.window.mapToGlobal(QPoint(0, 0)));
            QVERIFY(QTest::qWaitForWindowExposed(f.helpMenu));
        }
        // popup returns at once, where exec would block until the menu closed.
        menu->popup(f.window.mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // Highlights the item without triggering it, as the arrow keys would.
        menu->setActiveAction(action);
        QCOMPARE(QApplication::activePopupWidget(), menu);

        QTest::keyClick(menu, Qt::Key_F1);

        QVERIFY(!menu->isVisible());
        // Tells something new in the submenu row, where Help was open beneath More; the whole
        // chain has to close.
        QVERIFY(!f.helpMenu->isVisible());
        QCOMPARE(help.calls.size(), 1u);
        QCOMPARE(help.calls[0].command, unsigned(winhelp::HELP_CONTEXT));
        QCOMPARE(number(help.calls[0]), quint32(expected));
        // The main window is the owner, not the menu that has just closed.
        QCOMPARE(help.calls[0].owner, &f.window);
    }

    // Calls showContext directly, with no event filter installed. The button first takes the
    // dialog's 18, then its own 20 once it has one. The number 0 is refused and leaves no call, so
    // two calls remain from three requests.
    void helpButtonsUseTheirOwnOrTheEnclosingNumber() {
        winhelp::RecordingHelp help;
        outside::ContextHelp contextHelp(help, "KUBOS~SU.HLP");
        QDialog dialog;
        setHelpContext(&dialog, 18);
        auto* button = new QPushButton("&Help", &dialog);
        QVERIFY(contextHelp.showContext(button, helpContextFor(button)));
        setHelpContext(button, 20);
        QVERIFY(contextHelp.showContext(button, helpContextFor(button)));
        QVERIFY(!contextHelp.showContext(button, 0));
        QCOMPARE(help.calls.size(), 2u);
        QCOMPARE(number(help.calls[0]), 18u);
        QCOMPARE(number(help.calls[1]), 20u);
        // The button was passed in, but the window it stands in becomes the owner.
        QCOMPARE(help.calls[1].owner, &dialog);
    }
};

QTEST_MAIN(ContextHelpTest)
#include "context_help_test.moc"
