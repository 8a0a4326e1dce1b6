// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Main.h"
#include "setup_form_testing.h"

#include "accessible_names.h"
#include "dos.h"
#include "first_show.h"
#include "i18n.h"
#include "ordinary_user.h"
#include "recording_conversation_test.h"
#include "scripted_dialogs.h"
#include "shell.h"
#include "translated_notes.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>

namespace fs = std::filesystem;
using dialogs::mrAbort;
using dialogs::mrNo;
using dialogs::mrOk;
using dialogs::mrYes;

namespace {

const std::vector<std::string> kProducts{"Setup.exe", "Kubos~su.hlp", "Mhdc200.vbx", "Readme.txt",
                                         "Gauge.vbx", "Mhrun300.dll", "Bivbx11.dll", "Kubos.exe"};

// Replaces a file that is already there. The stream is a temporary, so it is flushed and closed
// before write() returns and the next read sees the data. The folder must exist: a file that can't
// be opened is not reported.
void write(const fs::path& file, const std::string& data) {
    std::ofstream(file, std::ios::binary) << data;
}

// The bytes are taken unformatted, so white space and line ends count in comparisons. A file that
// can't be opened reads as "". That is how installed() notices a missing copy, because the files
// fillDisk() makes are never empty.
std::string content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

using dialogs::Kind;

// The kind and buttons every box of setup must have, found by the start of its text.
struct BoxLook {
    // Matched as a prefix, so whatever varies in a text, such as a path, a file name or a group
    // name, has to come after the part given here.
    const char* start;
    Kind kind;
    unsigned buttons;
};
constexpr unsigned kOk = dialogs::mbOK;
constexpr unsigned kYesNo = dialogs::mbYes | dialogs::mbNo;
// wrongLook() takes the first row whose start fits. Two rows begin with the same sentence, "The
// specified directory does not exist.", and go on to the next words because one is a Yes/No
// question and the other a plain notice. The texts are compared letter for letter, spelling and
// line breaks included, so a change of wording in the window needs the same change here.
const BoxLook kBoxLooks[] = {
    {"This installation program is designed for", Kind::Confirmation, kYesNo},
    {"Files will be copied into specified directory", Kind::Information, kOk},
    {"Kubos files will be deleted", Kind::Information, kOk},
    {"The directory name can not be blank.", Kind::Error, kOk},
    {"Please specify the full path", Kind::Information, kOk},
    {"Abort KUBOS setup?", Kind::Confirmation, kYesNo},
    {"Unable to locate ", Kind::Information, kOk},
    {"Place KUBOS installation disk", Kind::Information, dialogs::mbOK | dialogs::mbAbort},
    {"The specified drive is not a fixed drive", Kind::Error, kOk},
    {"The specified drive has appears", Kind::Confirmation, kYesNo},
    {"File not found", Kind::Error, kOk},
    {"File access denied", Kind::Error, kOk},
    {"The specified directory does not exist.\r\nDo you", Kind::Confirmation, kYesNo},
    {"The specified directory does not exist.\r\n\r\nPlease", Kind::Information, kOk},
    {"Please modify the directory name.", Kind::Information, kOk},
    {"The specified directory already exists.", Kind::Confirmation, kYesNo},
    {"An error occured in copying", Kind::Error, kOk},
    {"Installation successful", Kind::Information, kOk},
    {"Group creation error", Kind::Error, kOk},
    {"Unable to create group.", Kind::Information, kOk},
    {"Unable to add ", Kind::Information, kOk},
    {"Please confirm you want to", Kind::Confirmation, kYesNo},
    {"Could not find file : ", Kind::Confirmation, kYesNo},
    {"Abandoning un-install", Kind::Information, kOk},
    {"Unable to remove directory ", Kind::Error, kOk},
    {"Terminating un-install", Kind::Information, kOk},
    {"Unable to delelte group ", Kind::Information, kOk},
    {"Un-install completed", Kind::Information, kOk},
    {"Un-install incomplete.", Kind::Information, kOk},
    {"The group name can not contain", Kind::Information, kOk},
    {"The directory name can not contain", Kind::Information, kOk},
    {"The directory name is longer than", Kind::Information, kOk},
    {"The group name is too long", Kind::Information, kOk},
    {"The specified directory is a KUBOS installation disk", Kind::Information, kOk},
    {"Drive C: has no folder", Kind::Error, kOk},
    {"This folder is marked as an installation disk", Kind::Information, kOk},
    {"The specified directory lies in a folder", Kind::Information, kOk},
    {"The specified directory's path holds %", Kind::Information, kOk},
};

// "" when the box looks as it must, else what is wrong.
QString wrongLook(const dialogs::MessageBox& box) {
    // The count question begins with a number that varies, as in "6 out of 8 KUBOS files have been
    // removed.", so no prefix in kBoxLooks can find it. It is recognised by the part after the
    // number instead.
    if (box.text.contains(" out of 8 KUBOS files have been removed.")) {
        return box.kind == Kind::Confirmation && box.buttons == kYesNo ? QString()
                                                                       : "the count question";
    }
    // The search ends at the first row that fits, right or wrong: a box with a known text but
    // another kind or other buttons is reported at once, and no later row can excuse it.
    for (const auto& look : kBoxLooks) {
        if (box.text.startsWith(QLatin1String(look.start))) {
            return box.kind == look.kind && unsigned(box.buttons) == look.buttons
                       ? QString()
                       : QString("wrong kind or buttons");
        }
    }
    // An unknown text counts as a failure. A new box in setup therefore needs a row in kBoxLooks
    // before a test that shows it can pass cleanup().
    return "a box no test expects";
}

// Answers boxes from a script and lets a test act when a box shows.
class Boxes final : public dialogs::Dialogs {
  public:
    using Dialogs::MessageDlg;
    // The hook runs before the scripted answer is given, so a test can change files or permissions
    // between the question and what setup does with the reply. The number passed is how many boxes
    // were recorded earlier, counting from 0: in a test that has chosen an option, that option's
    // message is box 0 and the first box after OK is box 1.
    int MessageDlg(const dialogs::MessageBox& box) override {
        if (onShow) {
            onShow(box, static_cast<int>(scripted.shown.size()));
        }
        return scripted.MessageDlg(box);
    }
    QStringList texts() const { return scripted.texts(); }
    // Adds behind the answers still waiting, so the order of the calls is the order in which the
    // boxes must show. An answer too many stays in the queue and would be given to a later box of
    // the same test.
    void answer(std::initializer_list<int> answers) {
        scripted.answers.insert(scripted.answers.end(), answers);
    }
    // Public because tests also look at the recorded boxes themselves: their number, their kind,
    // and, in the translated tests, to clear them before cleanup() compares them with English
    // texts.
    dialogs::ScriptedDialogs scripted;
    // May be empty. Tests set it to lambdas that capture their own locals by reference, so it must
    // not outlive the test that set it; init() clears it.
    std::function<void(const dialogs::MessageBox&, int number)> onShow;
};

// Notes the caption of Label3 and the file name beside it each time Label3 is painted.
class PaintedCaptions final : public QObject {
  public:
    // Only the caption is watched; the file label is just read when the caption paints. Qt drops
    // an event filter when the filter object is destroyed, so an instance local to a test may go
    // before the window does.
    PaintedCaptions(QLabel* caption, QLabel* file) : caption_(caption), file_(file) {
        caption_->installEventFilter(this);
    }
    // The last caption painted while `name` was shown.
    QString lastFor(const QString& name) const { return last_.value(name); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // A filter sees the event before the label handles it, so the text read here is the text
        // about to be drawn. A caption that was set and replaced between two paints is never
        // noted.
        if (event->type() == QEvent::Paint) {
            // Later paints for the same file overwrite earlier ones, which leaves the final
            // figure. For example, 46%, 93% and 100% painted beside Kubos.exe leave just the 100%
            // entry.
            last_[file_->text()] = caption_->text();
        }
        // False passes the event on; with true the label would never draw itself.
        return false;
    }

  private:
    // Neither label is owned; both belong to the window under test.
    QLabel* caption_;
    QLabel* file_;
    // Keyed by file name. A name that never had a paint gives a null string from value(), so
    // comparing it with a caption fails, as it should.
    QHash<QString, QString> last_;
};

}  // namespace

class SetupWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> temp;
    // Host folders under the temporary root that play the drives A:, B: and C:. The drive table
    // made in init() ties the letters to them.
    fs::path diskA, driveB, driveC;
    // The window keeps a reference to this object through SetupServices, so a test that wants
    // other drives replaces it before calling start(), and calls setDefault() again because the
    // default is a plain pointer to the old one.
    std::unique_ptr<dos::Dos> dosDrives;
    Boxes boxes;
    // Tests read the commands from `sent` and choose failures through `refused`, which holds
    // positions in the sequence of commands, counted from 0.
    RecordingConversation conversation;
    // The quit service given to the window just counts. The program goes on and the window stays
    // alive, so tests can still read its labels after setup has asked to end.
    int quits = 0;
    // Counts the window's requests to handle events. One request stands for ten rounds in
    // SetupServices, but the double adds 1 and handles nothing.
    int eventRounds = 0;
    // Two entries per call of the opener: the file first, then the folder it is opened in.
    QStringList opened;
    // Declared last, hence destroyed first: the window holds references to the boxes, the drives
    // and the conversation above.
    std::unique_ptr<TForm1> form;

    fs::path root() const { return fs::path(temp->path().toStdString()); }

    // The window's controls.
    SetupFormTesting ui() const { return SetupFormTesting(*form); }

    // File i gets 1000 * (i + 1) bytes of the letter 'a' + i: Setup.exe is 1000 times 'a',
    // Kubos.exe 8000 times 'h', 36000 bytes in all. Since no two are alike in size or content, a
    // swapped or shortened copy shows up in installed(). The label file is not written here, so
    // the folder looks like an installed copy until a test adds dos::kDiskLabelFile.
    void fillDisk(const fs::path& folder) {
        fs::create_directories(folder);
        for (std::size_t i = 0; i < kProducts.size(); ++i) {
            write(folder / kProducts[i], std::string(1000 * (i + 1), char('a' + i)));
        }
    }

    // Calls FormActivate() directly and does not show the window. The start-up checks are thus
    // over when start() returns, so the version, the drives and the answers to any start-up box
    // must be in place before the call. Tests that depend on painting show the window themselves
    // afterwards.
    void start(const QString& ownPath) {
        form =
            std::make_unique<TForm1>(SetupServices{boxes, *dosDrives, &conversation, ownPath,
                                                   [this] { ++quits; }, [this] { ++eventRounds; }});
        form->FormActivate();
    }

    // Chooses an option, answering its message.
    void choose(QRadioButton* option) {
        // Queued before the click because the click runs the handler to its end, box included. The
        // message of the option is also why most tests skip the first text with mid(1).
        boxes.answer({mrOk});
        QTest::mouseClick(option, Qt::LeftButton);
    }

    // Takes one answer per box, in the order the boxes will show. The click returns when the whole
    // operation is over, so results can be checked straight away. It also moves the focus to the
    // OK button, which is the focus tests expect when setup sends the user nowhere else.
    void pressOk(std::initializer_list<int> answers) {
        boxes.answer(answers);
        QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);
    }

    // Compares with the disk as it is now, so diskA must hold the product files at the time of the
    // call. Files in the folder beyond the eight are not looked at.
    bool installed(const fs::path& folder) const {
        for (std::size_t i = 0; i < kProducts.size(); ++i) {
            if (content(folder / kProducts[i]) != content(diskA / kProducts[i])) {
                return false;
            }
        }
        return true;
    }

    // A folder that does not exist gives 0, which lets uninstallDeclined() use the same check
    // whether or not the directory was removed.
    int productFilesIn(const fs::path& folder) const {
        int count = 0;
        for (const auto& name : kProducts) {
            count += fs::exists(folder / name) ? 1 : 0;
        }
        return count;
    }

    // Every file and folder under the test's root, with the files' contents.
    QStringList tree() const {
        QStringList entries;
        // Links to directories are listed but not entered, as is the default for this iterator.
        for (const auto& entry : fs::recursive_directory_iterator(root())) {
            // A file becomes "path=content" and anything else "path=/", so a renamed, added,
            // removed or altered file changes the list. Permissions and times are not part of it.
            entries << QString::fromStdString(entry.path().string() + "=" +
                                              (entry.is_regular_file() ? content(entry) : "/"));
        }
        // Directory iteration has no fixed order; without sorting, two listings of the same tree
        // could differ.
        entries.sort();
        return entries;
    }

    // Gives the command texts alone. Whether a command was sent with waiting has to be read from
    // conversation.sent.
    QStringList sentCommands() const {
        QStringList list;
        for (const auto& s : conversation.sent) {
            list << s.command;
        }
        return list;
    }

  private slots:
    void init() {
        temp = std::make_unique<QTemporaryDir>();
        diskA = root() / "a";
        driveB = root() / "b";
        driveC = root() / "c";
        // B: and C: start out empty, which is what lets tests prove with is_empty() that a refused
        // installation made nothing there.
        for (const auto& folder : {diskA, driveB, driveC}) {
            fs::create_directories(folder);
        }
        fillDisk(diskA);
        // The label file is what marks a folder as an installation disk. With it, setup started
        // from A: offers no un-install, and A: is refused as a target.
        write(diskA / dos::kDiskLabelFile, "label");
        dos::DriveTable drives;
        drives.map('A', diskA);
        drives.map('B', driveB);
        drives.map('C', driveC);
        dosDrives = std::make_unique<dos::Dos>(drives);
        // The default is a plain pointer and does not keep the object alive; cleanup() takes it
        // back.
        dos::setDefault(dosDrives.get());
        // With 3.10 the version question stays away, so tests that don't concern it need no answer
        // for it.
        shell::setVersion(3, 10);
        opened.clear();
        // Records the request instead of starting a program, and returns true as a successful
        // opening would.
        shell::setOpener([this](const QString& file, const QString& folder) {
            opened << file << folder;
            return true;
        });
        // The test object lives through the whole run, so answers left over, boxes shown, refusals
        // and counters would otherwise leak from one test into the next.
        boxes.scripted = {};
        boxes.onShow = nullptr;
        conversation = {};
        quits = 0;
        eventRounds = 0;
    }

    void cleanup() {
        // Gives every test a check of kind and buttons on top of its own checks of the text. The
        // table is in English, which is why tests in another language empty the list of shown
        // boxes at their end.
        for (const auto& box : boxes.scripted.shown) {
            const QString wrong = wrongLook(box);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong + ": " + box.text));
        }
        // The window goes first, while the drives it refers to are still there. The process then
        // leaves the test's folders before temp.reset() deletes them.
        form.reset();
        fs::current_path(fs::temp_directory_path());
        dos::setDefault(nullptr);
        // The opener captured `this`, so it is not left installed after the test.
        shell::setOpener({});
        temp.reset();
    }

    void startFromTheDisk() {
        start("A:\\Setup.exe");
        // The source directory is the program's path without the file name and its backslash:
        // "A:\Setup.exe" gives "A:", and "C:\KUBOS\Setup.exe" gives "C:\KUBOS".
        QCOMPARE(form->SourceDir(), QString("A:"));
        QVERIFY(!ui().RadioButton3->isEnabled());
        QCOMPARE(ui().Edit1->text(), QString("c:\\kubos"));
        // Nothing can be typed or started until an operation is chosen, since the choice decides
        // which fields matter.
        QVERIFY(!ui().BitBtn1->isEnabled());
        QVERIFY(!ui().Edit1->isEnabled());
        QVERIFY(boxes.texts().isEmpty());
        QCOMPARE(form->windowTitle(), QString("KUBOS SETUP"));
        QCOMPARE(form->size(), QSize(416, 274));
        QCOMPARE(ui().Edit1->accessibleName(), QString("Directory"));
        QCOMPARE(ui().Edit2->accessibleName(), QString("Group name"));
        // Each step is told by the controls it explains; the options' step by the group
        // they share, said once as the focus enters it.
        for (QWidget* option : {ui().RadioButton1, ui().RadioButton2, ui().RadioButton3}) {
            // The group's name is spoken once on entering it. The options themselves carry no
            // description, otherwise the step would be repeated at each of them.
            QCOMPARE(option->parentWidget()->accessibleName(),
                     QString("1. Select required operation."));
            QVERIFY(option->accessibleDescription().isEmpty());
        }
        const std::pair<QWidget*, const char*> steps[] = {
            {ui().Edit1, "2. Accept or modify installation directory."},
            {ui().Edit2, "3. Accept or modify group name."},
            {ui().BitBtn1, "4. Then press OK."}};
        for (const auto& [control, step] : steps) {
            QCOMPARE(control->accessibleDescription(), QString(step));
        }
        // Lists the controls that have no accessible name, so a control added later without one
        // fails here by name.
        const QStringList unnamed = unnamedControls(form.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    }

    // A label copied over an installed folder makes it a disk, from which no un-install is
    // offered: setup says which file does it. A disk of the eight files says nothing.
    void aDiskHoldingMoreSaysWhichFileMarksIt_data() {
        QTest::addColumn<QString>("extra");
        QTest::newRow("learner file") << "kubos.cfg";
        QTest::newRow("a stray file") << "notes.txt";
    }

    void aDiskHoldingMoreSaysWhichFileMarksIt() {
        QFETCH(QString, extra);
        // The disk then holds something beside the eight files and the label, and that alone
        // brings up the notice at start-up.
        write(diskA / extra.toStdString(), "x");
        // Queued ahead of start(), because the notice shows during the start-up checks.
        boxes.answer({mrOk});
        start("A:\\Setup.exe");
        QVERIFY(!ui().RadioButton3->isEnabled());
        QCOMPARE(boxes.texts(),
                 QStringList{"This folder is marked as an installation disk by its file "
                             ".kubos-disk, so KUBOS cannot be un-installed from it.\r\n"
                             "To un-install, delete .kubos-disk and start Setup again."});
    }

    // C:\KUBOS is not created here. The field is filled from the program's own path, and
    // un-install is offered because no label file is found there.
    void startFromTheHardDisk() {
        start("C:\\KUBOS\\Setup.exe");
        QCOMPARE(form->SourceDir(), QString("C:\\KUBOS"));
        QVERIFY(ui().RadioButton3->isEnabled());
        QCOMPARE(ui().Edit1->text(), QString("C:\\KUBOS"));
    }

    // Versions are major and minor with two digits, so WINDOWS 3.1 is 3 and 10, and 3.0 is below
    // it. The answer 0 stands in rows where no question is expected and is never queued.
    void versionQuestion_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("expectedQuits");
        QTest::newRow("3.0 continue") << 3 << 0 << int(mrYes) << true << 0;
        QTest::newRow("3.0 end") << 3 << 0 << int(mrNo) << true << 1;
        QTest::newRow("3.10") << 3 << 10 << 0 << false << 0;
        QTest::newRow("3.11") << 3 << 11 << 0 << false << 0;
        QTest::newRow("3.95") << 3 << 95 << 0 << false << 0;
    }

    void versionQuestion() {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(int, expectedQuits);
        shell::setVersion(major, minor);
        if (asked) {
            boxes.answer({answer});
        }
        start("A:\\Setup.exe");
        const QStringList expected =
            asked ? QStringList{"This installation program is designed for WINDOWS 3.1 or "
                                "higher.\r\nDo you want to continue ?"}
                  : QStringList{};
        QCOMPARE(boxes.texts(), expected);
        QCOMPARE(quits, expectedQuits);
        // Events are handled once after the question whichever way it was answered, and not at all
        // when nothing was asked.
        QCOMPARE(eventRounds, asked ? 1 : 0);
    }

    // As main() shows the window: the start checks run once it is shown, without waiting for
    // a focus a window manager may withhold, and never again when it is activated later.
    void activationRunsTheStartChecksOnceOnFirstShow() {
        // Version 3.0 makes the start-up checks visible: every run of them shows the question, so
        // the number of boxes is the number of runs.
        shell::setVersion(3, 0);
        boxes.answer({mrYes});
        // Built by hand rather than with start(), which would run FormActivate() itself.
        form = std::make_unique<TForm1>(SetupServices{boxes, *dosDrives, &conversation,
                                                      "C:\\KUBOS\\Setup.exe", [this] { ++quits; },
                                                      [this] { ++eventRounds; }});
        frames::runOnFirstShow(*form, [this] { form->FormActivate(); });
        form->setAttribute(Qt::WA_ShowWithoutActivating);
        form->show();
        // The checks run from the event loop, so this waits for them. The source directory is
        // empty until they have run.
        QTRY_COMPARE(form->SourceDir(), QString("C:\\KUBOS"));
        QCOMPARE(boxes.texts().size(), 1);
        // A second window takes the activation and hands it back, which is the event that must not
        // start the checks again.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Lets anything still queued by the activation run, so a late second question would be
        // counted below.
        QCoreApplication::processEvents();
        QCOMPARE(boxes.texts().size(), 1);
    }

    void choosingShowsTheSteps() {
        start("A:\\Setup.exe");
        choose(ui().RadioButton2);
        QCOMPARE(boxes.texts().last(),
                 QString("Files will be copied into specified directory only."));
        QVERIFY(ui().BitBtn1->isEnabled());
        QVERIFY(ui().Edit1->isEnabled());
        QVERIFY(!ui().Edit2->isEnabled());
        // isHidden() is asked because the window is not shown in this test; isVisible() would be
        // false for all its children, whatever their own state.
        QVERIFY(ui().Label3->isHidden());
        QVERIFY(!ui().LabelOK->isHidden());
        QCOMPARE(ui().Edit1->palette().color(QPalette::Text), QColor(Qt::black));
        // The unused field is greyed by its text colour as well as being disabled. When the group
        // becomes part of the operation below, its text turns black again.
        QCOMPARE(ui().Edit2->palette().color(QPalette::Text), QColor(0xc0, 0xc0, 0xc0));
        // Yellow marks the step the user is to do next, while the step already done is white.
        QCOMPARE(ui().Label2->palette().color(QPalette::WindowText), QColor(Qt::yellow));
        QCOMPARE(ui().Label1->palette().color(QPalette::WindowText), QColor(Qt::white));

        // Changing the choice must undo the states the previous one set, so the group field and
        // its step come back.
        choose(ui().RadioButton1);
        QCOMPARE(boxes.texts().last(), QString("Files will be copied into specified directory\r\n"
                                               " and a WINDOWS 3.1 group created."));
        QVERIFY(ui().Edit2->isEnabled());
        QVERIFY(!ui().Label3->isHidden());
        QCOMPARE(ui().Edit2->palette().color(QPalette::Text), QColor(Qt::black));
    }

    void okChecksTheDirectory_data() {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("focusOnDirectory");
        const QString fullPath =
            "Please specify the full path including a drive and a directory,\r\n\r\ne.g. c:\\Kubos";
        // Blank input is answered by its own message and leaves the focus on OK. The other rows
        // lack either a drive or a directory after it: "c:" and "c:\" name no directory, "kubos\x"
        // names no drive.
        QTest::newRow("spaces") << "    "
                                << "The directory name can not be blank." << false;
        QTest::newRow("drive only") << "c:" << fullPath << true;
        QTest::newRow("drive root") << "c:\\" << fullPath << true;
        QTest::newRow("no colon") << "kubos\\x" << fullPath << true;
    }

    void okChecksTheDirectory() {
        QFETCH(QString, directory);
        QFETCH(QString, message);
        QFETCH(bool, focusOnDirectory);
        start("A:\\Setup.exe");
        choose(ui().RadioButton2);
        ui().Edit1->setText(directory);
        pressOk({});
        QCOMPARE(boxes.texts().last(), message);
        // Pressing OK focused the button; only some messages send the user to the field.
        QCOMPARE(form->focusWidget(),
                 focusOnDirectory ? static_cast<QWidget*>(ui().Edit1) : ui().BitBtn1);
        // The option's message and the complaint, nothing after it: the checks stop at the first
        // objection.
        QCOMPARE(boxes.scripted.shown.size(), 2u);
        // The text stays as typed, spaces included, so the user can correct it.
        QCOMPARE(ui().Edit1->text(), directory);
        QCOMPARE(quits, 0);
    }

    void abort() {
        start("A:\\Setup.exe");
        boxes.answer({mrNo});
        QTest::mouseClick(ui().BitBtn2, Qt::LeftButton);
        QCOMPARE(boxes.texts(), QStringList{"Abort KUBOS setup?"});
        QCOMPARE(quits, 0);
        boxes.answer({mrYes});
        QTest::mouseClick(ui().BitBtn2, Qt::LeftButton);
        QCOMPARE(quits, 1);
        // One round for the two presses together: answering No handles no events, answering Yes
        // does so before the program ends.
        QCOMPARE(eventRounds, 1);
    }

    void notesOpensTheReadMe() {
        start("A:\\Setup.exe");
        QTest::mouseClick(ui().BitBtn3, Qt::LeftButton);
        QVERIFY(boxes.texts().isEmpty());
        // The viewer gets host paths, not DOS paths: the file in A:'s folder, and that folder
        // itself.
        QCOMPARE(opened, QStringList({QString::fromStdString((diskA / "Readme.txt").string()),
                                      QString::fromStdString(diskA.string())}));
    }

    void notesWithoutTheReadMe() {
        fs::remove(diskA / "Readme.txt");
        start("A:\\Setup.exe");
        QTest::mouseClick(ui().BitBtn3, Qt::LeftButton);
        QCOMPARE(boxes.texts(), QStringList{"Unable to locate A:\\README.TXT"});
        QVERIFY(opened.isEmpty());
    }

    void copyOnlyFromTheDisk() {
        start("A:\\Setup.exe");
        choose(ui().RadioButton2);
        // Yes creates the missing directory, and OK closes the success message.
        pressOk({mrYes, mrOk});
        QCOMPARE(
            boxes.texts().mid(1),
            QStringList({"The specified directory does not exist.\r\nDo you want to create it ?",
                         "Installation successful"}));
        QVERIFY(installed(driveC / "kubos"));
        QCOMPARE(quits, 1);
        // Copying without the group must not speak to the Program Manager at all.
        QVERIFY(conversation.sent.empty());
        // These labels served as progress display during the copy. They keep the last file's
        // figures because after success the program ends instead of restoring the steps.
        QCOMPARE(ui().Label3->text(), QString("% of file copied = 100%"));
        QCOMPARE(ui().Label2->text(), QString("Kubos.exe"));
    }

    void copyPaintsTheLastFigureOfEachFile() {
        // Three blocks: the display may skip figures between frames, never a file's last.
        write(diskA / "Kubos.exe", std::string(140000, 'k'));
        start("A:\\Setup.exe");
        form->show();
        // Paint events reach a window only once it is exposed, and the test would record nothing
        // without them.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const PaintedCaptions painted(ui().Label3, ui().Label2);
        choose(ui().RadioButton2);
        pressOk({mrYes, mrOk});
        QVERIFY(installed(driveC / "kubos"));
        for (const auto& name : kProducts) {
            QCOMPARE(painted.lastFor(QString::fromStdString(name)),
                     QString("% of file copied = 100%"));
        }
    }

    // The files in the order the copy shows them; a close request during the copy is ignored.
    void filesAreCopiedInTableOrder() {
        // A local class can't use Q_OBJECT and needs none: overriding the virtual eventFilter() is
        // enough.
        struct Watch : QObject {
            TForm1* form;
            QStringList shown;
            bool eventFilter(QObject*, QEvent* e) override {
                const SetupFormTesting ui(*form);
                // Notes a file when its name is first painted under the "Copying : " caption.
                // Repeated paints of the same name are dropped, so the list has one entry per
                // file, in the order of copying.
                if (e->type() == QEvent::Paint && ui.Label1->text() == "Copying : " &&
                    (shown.isEmpty() || shown.last() != ui.Label2->text())) {
                    shown << ui.Label2->text();
                    // Asks to close in the middle of the copy, once per file. Abort is unavailable
                    // then, so closeEvent() must refuse without a question.
                    form->close();
                }
                return false;
            }
        } watch;
        start("A:\\Setup.exe");
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        watch.form = form.get();
        // `watch` ends with this function, before cleanup() destroys the window; Qt removes its
        // filter at that point.
        ui().Label2->installEventFilter(&watch);
        choose(ui().RadioButton2);
        pressOk({mrYes, mrOk});
        QStringList expected;
        for (const auto& name : kProducts) {
            expected << QString::fromStdString(name);
        }
        QCOMPARE(watch.shown, expected);
        QCOMPARE(boxes.texts().last(), QString("Installation successful"));
        QCOMPARE(boxes.texts().size(), 3);  // no Abort question on the way
    }

    void closeRequestAsksAsAbortDoes() {
        start("A:\\Setup.exe");
        form->show();
        // None of the title bar's buttons nor its menu is asked for. Window managers can still
        // send a close request, which is what the rest of the test does.
        QCOMPARE(form->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint),
                 Qt::WindowFlags());
        boxes.answer({mrNo});
        // close() returns false when the window refuses the event, as it does after the answer No.
        QVERIFY(!form->close());
        QCOMPARE(boxes.texts(), QStringList{"Abort KUBOS setup?"});
        QVERIFY(form->isVisible());
        QCOMPARE(quits, 0);
        boxes.answer({mrYes});
        form->close();
        QCOMPARE(quits, 1);
        QCOMPARE(eventRounds, 1);
    }

    void fullInstallCreatesTheGroup() {
        start("A:\\Setup.exe");
        choose(ui().RadioButton1);
        // Blanks around the group name are dropped: the commands below say "Kubos" without the two
        // leading spaces.
        ui().Edit2->setText("  Kubos");
        pressOk({mrYes, mrOk});
        QVERIFY(installed(driveC / "kubos"));
        // The group has to come first, because the items are added to it. The positions in this
        // list, 0 for the group and 1 to 4 for the items, are those used as refusals in
        // refusedCommandsEndWithTheGroupError_data().
        QCOMPARE(
            sentCommands(),
            QStringList({"[CreateGroup(Kubos)]\r\n", "[AddItem(c:\\kubos\\kubos.exe,Kubos,,,)]\r\n",
                         "[AddItem(c:\\kubos\\kubos~su.hlp,Kubos Help,,,)]\r\n",
                         "[AddItem(c:\\kubos\\readme.txt,Read me,,,)]\r\n",
                         "[AddItem(c:\\kubos\\setup.exe,Un-Install,,,)]\r\n"}));
        QCOMPARE(boxes.texts().last(), QString("Installation successful"));
        QCOMPARE(quits, 1);
    }

    void refusedCommandsEndWithTheGroupError_data() {
        QTest::addColumn<QList<int>>("refused");
        QTest::addColumn<QStringList>("messages");
        // Position 0 is the creation of the group. When that is refused, no complaint about single
        // items follows.
        QTest::newRow("no Program Manager")
            << QList<int>{0} << QStringList{"Unable to create group."};
        QTest::newRow("lost after the first item")
            << QList<int>{2, 3, 4}
            << QStringList{"Unable to add \"Kubos help\" icon.",
                           "Unable to add \"Readme.txt\" icon.",
                           "Unable to add \"Seteup.exe\" icon."};
        QTest::newRow("last item refused")
            << QList<int>{4} << QStringList{"Unable to add \"Seteup.exe\" icon."};
    }

    void refusedCommandsEndWithTheGroupError() {
        QFETCH(QList<int>, refused);
        QFETCH(QStringList, messages);
        // Set after init() cleared the conversation and before OK sends the first command.
        conversation.refused = {refused.begin(), refused.end()};
        start("A:\\Setup.exe");
        choose(ui().RadioButton1);
        pressOk({mrYes});
        // Skips the option's message and the question about creating the directory. The closing
        // error follows any refusal, be it the group or one icon.
        QCOMPARE(boxes.texts().mid(2),
                 messages + QStringList{"Group creation error, see \"Readme.txt\" for advice"});
        // The files are in place by then, so setup ends even though the group is missing or
        // incomplete.
        QCOMPARE(quits, 1);
    }

    void namesAreRefusedBeforeAnything_data() {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("focusOnGroup");
        const QString group = "The group name can not contain";
        const QString tooLong = "The group name is too long for the desktop's menu files.";
        // Put into the command unchecked, this name would turn
        // "[CreateGroup(K)][DeleteGroup(Main)]" into two commands, the second deleting another
        // group.
        QTest::newRow("group closes the command") << "c:\\kubos"
                                                  << "K)][DeleteGroup(Main" << group << true;
        QTest::newRow("group with comma") << "c:\\kubos"
                                          << "a,b" << group << true;
        QTest::newRow("group with line break") << "c:\\kubos"
                                               << "a\r\n[x]" << group << true;
        QTest::newRow("group with slash") << "c:\\kubos"
                                          << "Games/Kubos" << group << true;
        // The limit counts bytes, not characters: 38 times U+00E9 at two bytes each in UTF-8 is 76
        // bytes, one more than the 75 that longestGroupNameIsTaken() shows to be accepted.
        QTest::newRow("group too long for file names")
            << "c:\\kubos" << QString(38, QChar(0xe9)) << tooLong << true;
        // A comma separates the arguments of [AddItem(...)], so a path with one would be read as
        // two arguments.
        QTest::newRow("directory with comma") << "c:\\k,x"
                                              << "Kubos"
                                              << "The directory name can not contain" << false;
        QTest::newRow("directory with per cent")
            << "c:\\100%"
            << "Kubos"
            << "The specified directory's path holds %" << false;
        QTest::newRow("directory is a copy of the disk")
            << "c:\\disk"
            << "Kubos"
            << "The specified directory is a KUBOS installation disk: the file .kubos-disk in it "
               "marks it as one.\r\n\r\nPlease modify the directory name."
            << false;
        // The dot is there so that a directory follows the drive; "a:\" alone would be turned down
        // for its missing directory. The label is found before anything is said about the drive
        // not being fixed.
        QTest::newRow("directory is drive A:") << "a:\\."
                                               << "Kubos"
                                               << "The specified directory is a KUBOS "
                                                  "installation disk: the file .kubos-disk"
                                               << false;
    }

    void namesAreRefusedBeforeAnything() {
        QFETCH(QString, directory);
        QFETCH(QString, group);
        QFETCH(QString, message);
        QFETCH(bool, focusOnGroup);
        // Made before the snapshot, so the copy of the disk belongs to what must stay unchanged.
        fillDisk(driveC / "disk");
        write(driveC / "disk" / dos::kDiskLabelFile, "label");
        const QStringList before = tree();
        start("A:\\Setup.exe");
        choose(ui().RadioButton1);
        ui().Edit1->setText(directory);
        ui().Edit2->setText(group);
        pressOk({mrOk});
        QVERIFY2(boxes.texts().last().startsWith(message), qPrintable(boxes.texts().last()));
        // The option's message and the refusal alone: no question about creating a directory came
        // first.
        QCOMPARE(boxes.texts().size(), 2);
        QCOMPARE(form->focusWidget(),
                 focusOnGroup ? ui().Edit2 : static_cast<QWidget*>(ui().Edit1));
        QVERIFY(conversation.sent.empty());
        // Nothing on the three drives changed, so the names are checked before a directory is made
        // or a file copied.
        QCOMPARE(tree(), before);
        QCOMPARE(quits, 0);
    }

    // 25 euro signs take three bytes each in UTF-8, so the bytes reach the limit with far fewer
    // characters than a plain Latin name would need.
    void longestGroupNameIsTaken() {
        start("A:\\Setup.exe");
        choose(ui().RadioButton1);
        ui().Edit2->setText(QString(25, QChar(0x20ac)));  // 75 bytes
        pressOk({mrYes, mrOk});
        QCOMPARE(boxes.texts().last(), QString("Installation successful"));
    }

    void tooLongADirectoryIsRefused() {
        start("A:\\Setup.exe");
        choose(ui().RadioButton2);
        // "c:\" and 61 letters make 64 characters, one over the limit; the 60 letters used further
        // down make exactly 63.
        ui().Edit1->setText("c:\\" + QString(61, 'k'));
        pressOk({mrOk});
        QVERIFY(
            boxes.texts().last().startsWith("The directory name is longer than 63 characters."));
        QCOMPARE(form->focusWidget(), ui().Edit1);
        QVERIFY(fs::is_empty(driveC));
        // 63 characters are taken in full.
        ui().Edit1->setText("c:\\" + QString(60, 'k'));
        // The same window is used again after the refusal, which shows that a refused name leaves
        // it ready for another try.
        pressOk({mrYes, mrOk});
        QVERIFY(installed(driveC / std::string(60, 'k')));
    }

    void theDiskIsAskedForUntilItIsThere() {
        const fs::path disk = root() / "disk";
        // Moves the disk aside and leaves an empty folder as drive A:, like a drive with no disk
        // in it.
        fs::rename(diskA, disk);
        fs::create_directories(diskA);
        start("C:\\KUBOS\\Setup.exe");
        choose(ui().RadioButton2);
        ui().Edit1->setText("c:\\kubos");
        const QString question =
            "Place KUBOS installation disk in drive A: and press OK to continue\r\nor ABORT to "
            "terminate.";
        pressOk({mrAbort});
        QCOMPARE(boxes.texts().last(), question);
        // Abort leaves the source directory as it was and gives the buttons back, so the user can
        // press OK again.
        QCOMPARE(form->SourceDir(), QString("C:\\KUBOS"));
        QVERIFY(ui().BitBtn1->isEnabled());

        // The second question finds no disk; the disk goes in before the third.
        boxes.onShow = [&](const dialogs::MessageBox&, int number) {
            // Counted from 0, box 0 is the option's message, box 1 the question answered with
            // Abort, box 2 the second question and box 3 the third. The disk is put back while box
            // 3 is up, so the OK given to it finds the files.
            if (number == 3) {
                // The empty folder has to go so that the disk can take its name.
                fs::remove(diskA);
                fs::rename(disk, diskA);
            }
        };
        // OK without a disk, OK with the disk in, Yes to creating the directory, OK to the success
        // message.
        pressOk({mrOk, mrOk, mrYes, mrOk});
        QCOMPARE(boxes.texts().mid(2, 2), QStringList({question, question}));
        // From here on the files come from the drive that was asked for, no longer from the
        // program's own directory.
        QCOMPARE(form->SourceDir(), QString("a:"));
        QVERIFY(installed(driveC / "kubos"));
        QCOMPARE(quits, 1);
    }

    void floppyTargetIsRefused() {
        start("A:\\Setup.exe");
        choose(ui().RadioButton2);
        ui().Edit1->setText("b:\\kubos");
        pressOk({mrOk});
        QCOMPARE(boxes.texts().last(),
                 QString("The specified drive is not a fixed drive, please correct."));
        QVERIFY(fs::is_empty(driveB));
    }

    // Drive Q: is in no table. Setup can't learn its free space and treats that as too little, but
    // leaves the decision to the user; No returns to the window.
    void unknownDriveAsksAboutSpace() {
        start("A:\\Setup.exe");
        choose(ui().RadioButton2);
        ui().Edit1->setText("q:\\kubos");
        pressOk({mrNo});
        QCOMPARE(boxes.texts().last(),
                 QString("The specified drive has appears to have insufficient space.\r\n"
                         "Do you want to continue ?"));
        QVERIFY(ui().Label4->isHidden());
        QCOMPARE(quits, 0);
    }

    // The space check needs the sizes of all source files, so a file missing from the disk comes
    // to light before the user is asked anything and before a directory is made.
    void missingSourceFileStopsAtTheSpaceCheck() {
        fs::remove(diskA / "Gauge.vbx");
        start("A:\\Setup.exe");
        choose(ui().RadioButton2);
        pressOk({mrOk});
        QCOMPARE(boxes.texts().last(), QString("File not found"));
        QCOMPARE(boxes.scripted.shown.back().kind, dialogs::Kind::Error);
        QVERIFY(fs::is_empty(driveC));
        QVERIFY(ui().Label4->isHidden());
        QCOMPARE(quits, 0);
    }

    void existingDirectoryCanBeChanged() {
        fs::create_directories(driveC / "kubos");
        start("A:\\Setup.exe");
        choose(ui().RadioButton2);
        // The question is whether to modify the name, so Yes stops here and No installs into the
        // existing directory. Other tests that copy over an existing folder therefore answer No.
        pressOk({mrYes});
        QCOMPARE(boxes.texts().last(), QString("The specified directory already exists.\r\n"
                                               "Do you want to modify the directory name?"));
        QVERIFY(fs::is_empty(driveC / "kubos"));
        QCOMPARE(quits, 0);
    }

    void declinedCreationStops() {
        start("A:\\Setup.exe");
        choose(ui().RadioButton2);
        pressOk({mrNo, mrOk});
        QCOMPARE(boxes.texts().last(), QString("Please modify the directory name."));
        QVERIFY(fs::is_empty(driveC));
    }

    // A failed copy changes no file that was there: the files it would have replaced stay
    // as they were, and nothing it wrote is left under any name.
    void failedFifthCopyLeavesTheFolderAsItWas() {
        const fs::path target = driveC / "kubos";
        // A directory bearing the name of a product can't be replaced by a file. Four files come
        // before it in the table, so the failure strikes when part of the work is done.
        fs::create_directories(target / "Gauge.vbx");  // the fifth file cannot be written
        // In capitals on purpose: DOS names ignore case, so this is the file the copy of Kubos.exe
        // would replace. It must still be there with its old name and content.
        write(target / "KUBOS.EXE", "an older trainer");
        write(target / "notes.txt", "the user's own");
        const QStringList before = tree();
        start("A:\\Setup.exe");
        choose(ui().RadioButton2);
        pressOk({mrNo, mrOk});
        QCOMPARE(boxes.texts().last(),
                 QString("An error occured in copying the files to c:\\kubos.\r\nThe KUBOS "
                         "files already there are as they were\r\nInstallation abandoned."));
        QCOMPARE(tree(), before);
        // The labels of the steps double as the progress display, so after a failure their texts
        // have to be put back and the buttons enabled for a new try.
        QCOMPARE(ui().Label1->text(), QString("1. Select required operation."));
        QCOMPARE(ui().Label2->text(), QString("2. Accept or modify installation directory."));
        QCOMPARE(ui().Label3->text(), QString("3. Accept or modify group name."));
        QVERIFY(!ui().LabelOK->isHidden());
        QVERIFY(ui().BitBtn1->isEnabled() && ui().BitBtn2->isEnabled() &&
                ui().BitBtn3->isEnabled());
        QCOMPARE(quits, 0);
    }

    // On a drive too small for a second copy of the files, with the space question answered
    // Yes: an earlier installation stays whole and runnable, and a directory this run made
    // goes again.
    void failedCopyOnAFullDrive_data() {
        QTest::addColumn<bool>("earlierInstallation");
        QTest::newRow("over an earlier installation") << true;
        QTest::newRow("into a new directory") << false;
    }

    void failedCopyOnAFullDrive() {
        QFETCH(bool, earlierInstallation);
        // Mounting needs root's rights; for another user the test is skipped, not failed.
        if (::geteuid() != 0) {
            QSKIP("a drive of its own is mounted as root, as CI runs");
        }
        // A mount of this test's own, in a mount namespace of its own. In a chroot "/" is no
        // mount point and cannot be made private; the mount is then seen outside too until
        // the test takes it away.
        QVERIFY(::unshare(CLONE_NEWNS) == 0);
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        // 64 KiB are 16 pages of 4 KiB. The eight files need 12 of them: one each for the four up
        // to 4000 bytes, two each for the four from 5000 to 8000. An earlier installation thus
        // leaves 4 pages and the 40 KiB filler leaves 6, both too few for a new set of files.
        QVERIFY(::mount("kubos-test", driveC.c_str(), "tmpfs", 0, "size=64k") == 0);
        // Runs however the test is left, also when a failing check returns early, and so before
        // cleanup() deletes the folder the drive is mounted on. MNT_DETACH takes the mount away
        // even if something still uses it.
        auto unmount = qScopeGuard([this] { ::umount2(driveC.c_str(), MNT_DETACH); });
        const fs::path target = driveC / "kubos";
        if (earlierInstallation) {
            fs::create_directories(target);
            for (const auto& name : kProducts) {
                // Same sizes as on the disk but filled with 'o', so a file that was replaced after
                // all shows in the comparison of the trees.
                write(target / name, std::string(fs::file_size(diskA / name), 'o'));
                fs::permissions(target / name, fs::perms(0755));
            }
        } else {
            write(driveC / "filler", std::string(40 * 1024, 'f'));
        }
        const QStringList before = tree();
        start("A:\\Setup.exe");
        choose(ui().RadioButton2);
        // Yes goes on despite the lack of space. The second answer depends on the row: No keeps
        // the name of an existing directory, Yes creates a missing one. OK closes the error.
        pressOk({mrYes, earlierInstallation ? mrNo : mrYes, mrOk});
        const QString what = earlierInstallation ? "The KUBOS files already there are as they were"
                                                 : "All KUBOS files removed";
        const QStringList after = tree();
        QCOMPARE(boxes.texts().last(), "An error occured in copying the files to c:\\kubos.\r\n" +
                                           what + "\r\nInstallation abandoned.");
        QCOMPARE(after, before);
        QCOMPARE(quits, 0);
    }

    // "c:kubos" has no backslash after the colon, yet it names a directory and passes the check
    // for a full path. It leads to the folder of that name on C:, which exists, hence the No to
    // modifying the name.
    void driveRelativeDirectoryInstallsIntoIt() {
        fs::create_directories(driveC / "kubos");
        start("A:\\Setup.exe");
        choose(ui().RadioButton2);
        ui().Edit1->setText("c:kubos");
        pressOk({mrNo, mrOk});
        QCOMPARE(boxes.texts().last(), QString("Installation successful"));
        QVERIFY(installed(driveC / "kubos"));
    }

    // --- un-install ---

    void uninstallRemovesEverything() {
        const fs::path target = driveC / "KUBOS";
        fillDisk(target);
        write(target / "kubos.cfg", "learner");
        // Left by a save the trainer did not finish: the learner's name and PIN.
        write(target / "kubos.cfg.Xy12Ab", "learner");
        // The learner's run history, as a trainer killed while writing it leaves it.
        for (const char* name : {"kubos.hst", "kubos.hst-wal", "kubos.hst-shm"}) {
            write(target / name, "runs");
        }
        // What the help viewer kept of the installed help file.
        const fs::path cache = root() / "cache" / "winhelp" / "help";
        // One help file leaves three traces here: a converted copy, a search index in a hidden
        // folder, and a list of the files it was made from. The list names the installed help
        // file, which ties the other two to this installation.
        fs::create_directories(cache / ".1234" / "fts");
        write(cache / "1234.qch", content(target / "Kubos~su.hlp"));
        write(cache / "1234.sources", (target / "Kubos~su.hlp").string() + "\n");
        // Set before the window starts, so the test's cache is cleared and not that of the user
        // running the tests.
        qputenv("XDG_CACHE_HOME", (root() / "cache").c_str());
        start("C:\\KUBOS\\Setup.exe");
        choose(ui().RadioButton3);
        // Yes to the un-install, Yes to removing the directory, Yes to deleting the group, OK to
        // the closing message.
        pressOk({mrYes, mrYes, mrYes, mrOk});
        QCOMPARE(boxes.texts().mid(1),
                 QStringList({"Please confirm you want to un-install KUBOS",
                              "8 out of 8 KUBOS files have been removed.\r\n\r\nRemove directory "
                              "C:\\KUBOS",
                              "Please confirm you want to delete the group Kubos",
                              "Un-install completed"}));
        // The directory can only go if it is empty, so this also proves that the learner's files,
        // the unfinished save and the history were removed, though the question counts just the
        // eight products.
        QVERIFY(!fs::exists(target));
        qunsetenv("XDG_CACHE_HOME");
        QVERIFY(fs::is_empty(cache));
        QCOMPARE(sentCommands(),
                 QStringList({"[ShowGroup(Kubos),2]\r\n", "[DeleteGroup(Kubos)]\r\n"}));
        // The deletion is the command whose result decides between "completed" and "incomplete",
        // so it must be sent with waiting.
        QVERIFY(conversation.sent[1].wait);
        QCOMPARE(quits, 1);
    }

    // The window and its boxes in the learner's language, the names typed kept as they are.
    void speaksTheLearnersLanguage() {
        // Comes before start(), because the window takes its texts when it is built.
        QVERIFY(i18n::installTranslations(*QCoreApplication::instance(), "de"));
        // The translators hang on the application, which outlives this test. Deleting them also
        // uninstalls them, so the following tests see English again, even if a check here fails.
        const auto english = qScopeGuard(
            [] { qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>()); });
        fillDisk(driveC / "KUBOS");
        start("C:\\KUBOS\\Setup.exe");
        QCOMPARE(form->windowTitle(), QString("KUBOS EINRICHTEN"));
        QCOMPARE(ui().RadioButton3->text(), QString("KUBOS deinstallieren"));
        QCOMPARE(ui().BitBtn2->accessibleName(), QString("Ende"));
        choose(ui().RadioButton3);
        // A refused name first, then a good one, to see both the refusal and the whole un-install
        // in German with one window.
        ui().Edit2->setText("a,b");
        pressOk({mrOk});
        ui().Edit2->setText("Kubos Spiele");
        pressOk({mrYes, mrYes, mrYes, mrOk});
        QCOMPARE(boxes.texts(),
                 QStringList({"Die Kubos-Dateien werden aus dem angegebenen Verzeichnis gelöscht.",
                              "Der Gruppenname darf keines der Zeichen [ ] ( ) , \" / und keine "
                              "Steuerzeichen enthalten.\r\n\r\nBitte ändern Sie den "
                              "Gruppennamen.",
                              "Bitte bestätigen Sie, dass Sie KUBOS deinstallieren möchten",
                              "Entfernte KUBOS-Dateien: 8 von 8.\r\n\r\nVerzeichnis C:\\KUBOS "
                              "entfernen?",
                              "Bitte bestätigen Sie, dass Sie die Gruppe Kubos Spiele löschen "
                              "möchten",
                              "Deinstallation abgeschlossen"}));
        QCOMPARE(sentCommands().last(), QString("[DeleteGroup(Kubos Spiele)]\r\n"));
        // The boxes look as in English; cleanup() knows them by their English texts.
        QList<Kind> kinds;
        for (const auto& box : boxes.scripted.shown) {
            kinds << box.kind;
        }
        // Does for these boxes what cleanup() can't: it compares their kinds in order, without the
        // texts.
        QCOMPARE(kinds, QList<Kind>({Kind::Information, Kind::Information, Kind::Confirmation,
                                     Kind::Confirmation, Kind::Confirmation, Kind::Information}));
        boxes.scripted.shown.clear();
    }

    // Notes shows, and the installation puts in, the read-me notes in setup's language; the
    // other files and the disk stay as they are.
    void notesInTheLearnersLanguage() {
        QVERIFY(i18n::installTranslations(*QCoreApplication::instance(), "fr"));
        // Keeps whatever is cached during this test inside the test's own folder.
        qputenv("XDG_CACHE_HOME", (root() / "cache").c_str());
        const auto english = qScopeGuard([] {
            qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
            qunsetenv("XDG_CACHE_HOME");
        });
        // Kept to show at the end that the notes on the disk were not overwritten by the
        // translated ones.
        const std::string disk = content(diskA / "Readme.txt");
        const QByteArray french = setup::translatedNotes("fr");
        QVERIFY(french.startsWith("KUBOS - l'entra\xc3\xaeneur"));
        start("A:\\Setup.exe");
        QTest::mouseClick(ui().BitBtn3, Qt::LeftButton);
        QVERIFY(boxes.texts().isEmpty());
        QCOMPARE(opened.size(), 2);
        // The translated notes are opened under the usual name, but the folder passed along is
        // still that of the disk.
        QCOMPARE(QFileInfo(opened[0]).fileName(), QString("Readme.txt"));
        QCOMPARE(QByteArray::fromStdString(content(opened[0].toStdString())), french);
        QCOMPARE(opened[1], QString::fromStdString(diskA.string()));
        choose(ui().RadioButton2);
        pressOk({mrYes, mrOk});
        QCOMPARE(boxes.texts().last(), QString("Installation réussie"));
        const fs::path target = driveC / "kubos";
        QCOMPARE(QByteArray::fromStdString(content(target / "Readme.txt")), french);
        for (const auto& name : kProducts) {
            if (std::string(name) != "Readme.txt") {
                QCOMPARE(content(target / name), content(diskA / name));
            }
        }
        QCOMPARE(content(diskA / "Readme.txt"), disk);
        // Every language setup speaks has its notes.
        for (const QString& language : i18n::shippedLanguages()) {
            // The size is in bytes and merely a floor: a language whose notes are missing or cut
            // down to a stub falls below it.
            QVERIFY2(setup::translatedNotes(language).size() > 5000, qPrintable(language));
        }
        // cleanup() knows the boxes by their English texts.
        boxes.scripted.shown.clear();
    }

    void uninstallCountsMissingFiles() {
        const fs::path target = driveC / "KUBOS";
        fillDisk(target);
        fs::remove(target / "Mhdc200.vbx");
        fs::remove(target / "Kubos.exe");
        start("C:\\KUBOS\\Setup.exe");
        choose(ui().RadioButton3);
        // Yes to the un-install, Yes at each of the two missing files, No to removing the
        // directory, Yes to deleting the group, OK at the end. The count is 8 - 2 = 6.
        pressOk({mrYes, mrYes, mrYes, mrNo, mrYes, mrOk});
        QCOMPARE(boxes.texts().mid(2, 4),
                 QStringList({"Could not find file : Mhdc200.vbx\r\n\r\nDo you want to continue "
                              "un-install?",
                              "Could not find file : Kubos.exe\r\n\r\nDo you want to continue "
                              "un-install?",
                              "6 out of 8 KUBOS files have been removed.\r\n\r\nRemove directory "
                              "C:\\KUBOS",
                              "Please confirm you want to delete the group Kubos"}));
        // The directory was kept and no learner file was there: still complete.
        QCOMPARE(boxes.texts().last(), QString("Un-install completed"));
        // Keeping the directory means the folder alone; its product files are gone.
        QVERIFY(fs::is_empty(target));
    }

    void uninstallOfAnEmptyDirectoryCountsNothing() {
        fs::create_directories(driveC / "empty");
        start("C:\\KUBOS\\Setup.exe");
        choose(ui().RadioButton3);
        ui().Edit1->setText("c:\\empty");
        // Yes to the un-install and eight times Yes for the eight missing files, then No to the
        // directory and No to the group.
        pressOk({mrYes, mrYes, mrYes, mrYes, mrYes, mrYes, mrYes, mrYes, mrYes, mrNo, mrNo});
        // Index 0 is the option's message and 1 the confirmation, so 2 is the first missing file,
        // which is the first name in the table.
        QCOMPARE(boxes.texts()[2], QString("Could not find file : Setup.exe\r\n\r\nDo you want "
                                           "to continue un-install?"));
        QVERIFY(
            boxes.texts().contains("0 out of 8 KUBOS files have been removed.\r\n\r\n"
                                   "Remove directory c:\\empty"));
    }

    // The test removes Gauge.vbx beforehand, so seven products are there at the start. Abandoning
    // at that fifth file leaves three, because the four before it are already deleted and are not
    // brought back. Refusing the group's deletion comes after the files and the directory are
    // gone, and keeps the program running.
    void uninstallDeclined_data() {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("productsLeft");
        QTest::addColumn<bool>("directoryLeft");
        QTest::addColumn<int>("expectedQuits");
        QTest::addColumn<bool>("focusOnDirectory");
        QTest::newRow("un-install declined")
            << QList<int>{mrNo} << "Please confirm you want to un-install KUBOS" << 7 << true << 0
            << false;
        QTest::newRow("abandoned at a missing file")
            << QList<int>{mrYes, mrNo, mrOk}
            << "Abandoning un-install\r\n\r\nPlease check the directory and try again." << 3 << true
            << 0 << true;
        QTest::newRow("group deletion declined")
            << QList<int>{mrYes, mrYes, mrYes, mrNo}
            << "Please confirm you want to delete the group Kubos" << 0 << false << 0 << false;
        QTest::newRow("directory kept") << QList<int>{mrYes, mrYes, mrNo, mrYes, mrOk}
                                        << "Un-install completed" << 0 << true << 1 << false;
    }

    void uninstallDeclined() {
        QFETCH(QList<int>, answers);
        QFETCH(QString, last);
        QFETCH(int, productsLeft);
        QFETCH(bool, directoryLeft);
        QFETCH(int, expectedQuits);
        QFETCH(bool, focusOnDirectory);
        const fs::path target = driveC / "KUBOS";
        fillDisk(target);
        fs::remove(target / "Gauge.vbx");
        start("C:\\KUBOS\\Setup.exe");
        choose(ui().RadioButton3);
        // The answers come from a table row as a list, which pressOk() can't take, so they are
        // queued one by one.
        for (int a : answers) {
            boxes.scripted.answers.push_back(a);
        }
        QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);
        QCOMPARE(boxes.texts().last(), last);
        QCOMPARE(productFilesIn(target), productsLeft);
        QCOMPARE(fs::exists(target), directoryLeft);
        QCOMPARE(quits, expectedQuits);
        QCOMPARE(form->focusWidget(),
                 focusOnDirectory ? static_cast<QWidget*>(ui().Edit1) : ui().BitBtn1);
    }

    // C: is empty in this test. The directory is checked before the confirmation, so the notice
    // about it is the sole box after the option's message.
    void uninstallOfAMissingDirectory() {
        start("C:\\KUBOS\\Setup.exe");
        choose(ui().RadioButton3);
        pressOk({mrOk});
        QCOMPARE(boxes.texts().last(), QString("The specified directory does not exist.\r\n\r\n"
                                               "Please modify the directory name."));
        QCOMPARE(form->focusWidget(), ui().Edit1);
    }

    void uninstallNeverEmptiesAnInstallationDisk() {
        start("C:\\KUBOS\\Setup.exe");
        choose(ui().RadioButton3);
        const QStringList before = tree();
        // Two more spellings of drive A:'s own folder. The label file is looked for in the folder
        // a path leads to, so neither the dots nor the case of the letter gets round it.
        for (const char* disk : {"a:\\.", "A:\\.\\."}) {
            ui().Edit1->setText(disk);
            pressOk({mrOk});
            QCOMPARE(boxes.texts().last(),
                     QString("The specified directory is a KUBOS installation disk: the file "
                             ".kubos-disk in it marks it as one.\r\n\r\n"
                             "Please modify the directory name."));
            QCOMPARE(form->focusWidget(), ui().Edit1);
        }
        QCOMPARE(tree(), before);
    }

    // Root deletes anything, so the read-only directory needs an ordinary user.
    void failedDeletionsAreNotCountedAsRemoved() {
        // The checks run inside the lambda, where a failing one returns from the lambda and not
        // from the test. Passing currentTestFailed and testing the returned reason carries such a
        // failure out to here.
        const std::string why = ordinary_user::run(
            [&] {
                // The folder is made under that user's own HOME, where the user has the right to
                // create it and to change its permissions.
                const fs::path c = fs::path(qgetenv("HOME").toStdString()) / "c";
                fillDisk(c / "KUBOS");
                // Deleting a file needs write permission on its folder, not on the file, so this
                // makes all eight deletions fail.
                fs::permissions(c / "KUBOS", fs::perms::owner_write, fs::perm_options::remove);
                dos::DriveTable drives;
                drives.map('C', c);
                dosDrives = std::make_unique<dos::Dos>(drives);
                dos::setDefault(dosDrives.get());
                start("C:\\KUBOS\\Setup.exe");
                choose(ui().RadioButton3);
                // Yes to the un-install, No to the directory, Yes to the group, OK at the end. A
                // file that can't be deleted raises no question of its own; it is just left out of
                // the count.
                pressOk({mrYes, mrNo, mrYes, mrOk});
                QCOMPARE(boxes.texts().mid(2),
                         QStringList({"0 out of 8 KUBOS files have been removed.\r\n\r\n"
                                      "Remove directory C:\\KUBOS",
                                      "Please confirm you want to delete the group Kubos",
                                      "Un-install incomplete."}));
                QCOMPARE(productFilesIn(c / "KUBOS"), 8);
            },
            QTest::currentTestFailed);
        QVERIFY2(why.empty(), why.c_str());
    }

    // The learner file goes after the product files: the folder turns read-only at the
    // question about the last one, so only the learner file stays.
    void learnerFileLeftIsIncomplete() {
        const std::string why = ordinary_user::run(
            [&] {
                const fs::path c = fs::path(qgetenv("HOME").toStdString()) / "c";
                fillDisk(c / "KUBOS");
                // With the last product missing, setup asks about it after the other seven are
                // deleted and before it turns to the learner's file. That question is the moment
                // the hook below waits for.
                fs::remove(c / "KUBOS" / "Kubos.exe");
                write(c / "KUBOS" / "kubos.cfg", "learner");
                dos::DriveTable drives;
                drives.map('C', c);
                dosDrives = std::make_unique<dos::Dos>(drives);
                dos::setDefault(dosDrives.get());
                boxes.onShow = [&](const dialogs::MessageBox& box, int) {
                    if (box.text.startsWith("Could not find file : Kubos.exe")) {
                        // The seven are gone by now, so the lost permission hits nothing but the
                        // learner's file.
                        fs::permissions(c / "KUBOS", fs::perms::owner_write,
                                        fs::perm_options::remove);
                    }
                };
                start("C:\\KUBOS\\Setup.exe");
                choose(ui().RadioButton3);
                pressOk({mrYes, mrYes, mrNo, mrYes, mrOk});
                // Given back so that the folder can be cleared away after the test.
                fs::permissions(c / "KUBOS", fs::perms::owner_write, fs::perm_options::add);
                QCOMPARE(boxes.texts().mid(3),
                         QStringList({"7 out of 8 KUBOS files have been removed.\r\n\r\n"
                                      "Remove directory C:\\KUBOS",
                                      "Please confirm you want to delete the group Kubos",
                                      "Un-install incomplete."}));
                QCOMPARE(productFilesIn(c / "KUBOS"), 0);
                QCOMPARE(content(c / "KUBOS" / "kubos.cfg"), std::string("learner"));
            },
            QTest::currentTestFailed);
        QVERIFY2(why.empty(), why.c_str());
    }

    // A blank group name is noticed only when the group's turn comes. The files and the directory
    // are gone by then, so setup ends instead of offering another try.
    void uninstallWithoutAGroupName() {
        const fs::path target = driveC / "KUBOS";
        fillDisk(target);
        start("C:\\KUBOS\\Setup.exe");
        choose(ui().RadioButton3);
        ui().Edit2->setText("   ");
        pressOk({mrYes, mrYes, mrOk});
        QCOMPARE(boxes.texts().last(),
                 QString("Terminating un-install\r\n\r\nNo group specified."));
        QCOMPARE(form->focusWidget(), ui().Edit2);
        QVERIFY(conversation.sent.empty());
        QCOMPARE(quits, 1);
    }

    void uninstallIncompleteWhenTheGroupIsRefused() {
        const fs::path target = driveC / "KUBOS";
        fillDisk(target);
        // Position 0 is [ShowGroup] and position 1 is [DeleteGroup], so the deletion is what
        // fails.
        conversation.refused = {1};
        start("C:\\KUBOS\\Setup.exe");
        choose(ui().RadioButton3);
        pressOk({mrYes, mrYes, mrYes, mrOk, mrOk});
        QCOMPARE(boxes.texts().mid(boxes.texts().size() - 2),
                 QStringList({"Unable to delelte group Kubos", "Un-install incomplete."}));
        QCOMPARE(quits, 1);
    }

    void uninstallRemovesLinksNotWhatTheyPointTo() {
        const fs::path target = driveC / "KUBOS";
        fillDisk(target);
        write(root() / "precious.txt", "keep me");
        fs::remove(target / "Readme.txt");
        // Readme.txt in the installed folder is now a link to a file outside it. Removing the
        // product must take the link away, count it as removed, and leave the file behind it
        // alone.
        fs::create_symlink(root() / "precious.txt", target / "Readme.txt");
        // Not a product, so it stays and keeps the directory from being empty; the third answer
        // below is the OK to "Unable to remove directory".
        write(target / "other.dat", "not ours");
        start("C:\\KUBOS\\Setup.exe");
        choose(ui().RadioButton3);
        pressOk({mrYes, mrYes, mrOk, mrYes, mrOk});
        QVERIFY(
            boxes.texts().contains("8 out of 8 KUBOS files have been removed.\r\n\r\n"
                                   "Remove directory C:\\KUBOS"));
        QCOMPARE(content(root() / "precious.txt"), std::string("keep me"));
        // Only product files go: the directory keeps the user's file and stays.
        QCOMPARE(content(target / "other.dat"), std::string("not ours"));
        QVERIFY(boxes.texts().contains("Unable to remove directory C:\\KUBOS"));
        QCOMPARE(boxes.texts().last(), QString("Un-install incomplete."));
    }

    // A directory reached through a link is the folder it names: removed when empty (and
    // the link with it), "Unable to remove directory" when not, and the link stays.
    void uninstallThroughALinkTreatsItAsItsFolder_data() {
        QTest::addColumn<bool>("userFile");
        QTest::newRow("empty folder") << false;
        QTest::newRow("folder with the user's file") << true;
    }

    void uninstallThroughALinkTreatsItAsItsFolder() {
        QFETCH(bool, userFile);
        const fs::path real = root() / "elsewhere";
        fillDisk(real);
        if (userFile) {
            write(real / "notes.txt", "the user's");
        }
        fs::create_directory_symlink(real, driveC / "kubos");
        start("C:\\kubos\\Setup.exe");
        choose(ui().RadioButton3);
        // With the user's file there is one box more, the notice that the directory can't be
        // removed, and the third answer closes it. Without the file, the third answer already
        // confirms deleting the group.
        pressOk({mrYes, mrYes, userFile ? mrOk : mrYes, mrYes, mrOk});
        QCOMPARE(boxes.texts().contains("Unable to remove directory C:\\kubos"), userFile);
        // is_symlink() looks at the link itself, while exists() below asks about the folder behind
        // it, so the two checks cover both ends separately.
        QCOMPARE(fs::is_symlink(driveC / "kubos"), userFile);
        QCOMPARE(fs::exists(real), userFile);
        if (userFile) {
            QCOMPARE(content(real / "notes.txt"), std::string("the user's"));
        }
    }

    // Without HOME (and no setting for C:) there is no drive C:: said at once, and nothing
    // is asked or made.
    void noDriveCIsSaidAtOnce() {
        // The missing drive is produced by leaving C: out of the table; the environment is not
        // touched.
        dos::DriveTable drives;
        drives.map('A', diskA);
        dosDrives = std::make_unique<dos::Dos>(drives);
        dos::setDefault(dosDrives.get());
        start("A:\\Setup.exe");
        choose(ui().RadioButton2);
        const QStringList before = tree();
        pressOk({mrOk});
        QCOMPARE(boxes.texts().last(),
                 QString("Drive C: has no folder: HOME is not set (nor KUBOS_DRIVE_C)."));
        // The option's message and the error: setup neither goes on to the question about space
        // nor offers to create the directory.
        QCOMPARE(boxes.texts().size(), 2);
        QCOMPARE(tree(), before);
        QCOMPARE(quits, 0);
    }

    void unsafeGroupNameRefusedBeforeUninstalling() {
        const fs::path target = driveC / "KUBOS";
        fillDisk(target);
        start("C:\\KUBOS\\Setup.exe");
        choose(ui().RadioButton3);
        // Unchecked, this would give "[DeleteGroup(Kubos)][DeleteGroup(Main)]" and delete a second
        // group.
        ui().Edit2->setText("Kubos)][DeleteGroup(Main");
        pressOk({mrOk});
        QVERIFY(boxes.texts().last().startsWith("The group name can not contain"));
        // All eight are still there, so the name is checked before the first file is deleted,
        // unlike a blank name, which stops setup only at the group.
        QCOMPARE(productFilesIn(target), 8);
        QVERIFY(conversation.sent.empty());
    }
};

// Supplies main() with the application object that widgets need and runs the private slots. The
// class has Q_OBJECT in a .cpp file, so its generated .moc has to be included after it.
QTEST_MAIN(SetupWindowTest)
#include "Main_test.moc"
