// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Main.h"

#include "edit_line.h"
#include "named_group.h"

#include "dialogs.h"
#include "dos.h"
#include "help_cache.h"
#include "i18n.h"
#include "looks.h"
#include "product_files.h"
#include "product_group.h"
#include "progman_commands.h"
#include "progman_conversation.h"
#include "setup_checks.h"
#include "shell.h"
#include "spoken_line.h"
#include "translated_notes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cctype>
#include <filesystem>

using setup::cutTo;
using setup::kMaxDirLength;
using setup::pathIn;

namespace {

// The setup window's colours.
const QColor kTeal{0x00, 0x80, 0x80};
const QColor kSilver{0xc0, 0xc0, 0xc0};
const QColor kYellow{0xff, 0xff, 0x00};
// What a widened text keeps clear of the window's edge.
constexpr int kMargin = 8;

// The conversion gives UTF-8, the form in which this window passes every path to the DOS layer.
std::string dosText(const QString& text) {
    return text.toStdString();
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& place, const QFont& font,
                  const QColor& colour, bool wrap) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setFont(font);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    looks::setTextColour(label, colour);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& caption, looks::Glyph glyph,
                        const QRect& place) {
    auto* button = new QPushButton(looks::glyphIcon(glyph), caption, parent);
    button->setGeometry(place);
    button->setFont(looks::font(looks::Face::MsSansSerif, 11, true));
    looks::setTextColour(button, Qt::black, looks::WhenDisabled::Greyed);
    button->setAccessibleName(caption);
    return button;
}

QRadioButton* makeOption(QWidget* parent, const QString& caption, const QRect& place) {
    auto* option = new QRadioButton(caption, parent);
    option->setGeometry(place);
    option->setAccessibleName(caption);
    return option;
}

// A translated text wider than the designed place widens its control up to `right` in its
// parent; the English texts fit their places, which then stay as designed.
void widenTo(QWidget* control, int textWidth, int right) {
    const int needed = textWidth + control->width() - control->contentsRect().width();
    if (needed > control->width()) {
        control->resize(std::min(needed, right - control->x()), control->height());
    }
}

void widenToText(QLabel* label, int right) {
    widenTo(label, label->fontMetrics().horizontalAdvance(label->text()), right);
}

void widenToText(QRadioButton* option, int right) {
    const QStyle* style = option->style();
    widenTo(option,
            style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
                style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option) +
                option->fontMetrics().horizontalAdvance(option->text()),
            right);
}

QLineEdit* makeEdit(QWidget* parent, const QString& text, const QString& name, const QRect& place) {
    auto* edit = new EditLine(text, parent);
    edit->setGeometry(place);
    edit->setFont(looks::font(looks::Face::MsSansSerif, 11, true));
    edit->setMaxLength(setup::kMaxTextLength);
    edit->setAccessibleName(name);
    edit->setEnabled(false);
    looks::setTextColour(edit, kSilver);
    return edit;
}

}  // namespace

// Shows the copy's progress in the step labels. The per-cent caption follows every block,
// but only Label3 is painted, and at most once a frame: a whole-window repaint per block
// made the display cost more than the copy.
class TForm1::Progress final : public setup::CopyProgress {
  public:
    explicit Progress(TForm1& form) : form_(form) {}
    void Started(const QString& name) override {
        form_.Label1->setText(TForm1::tr("Copying : "));
        form_.Label2->setText(name);
        form_.Label3->setText(setup::startCaption());
        form_.repaint();
        shown_ = -1;  // the first block sets the aligned caption, "  0%" included
        told_ = -10;
        lastPaint_.start();
    }
    void Advanced(int percent) override {
        if (percent == shown_) {
            return;
        }
        shown_ = percent;
        form_.Label3->setText(setup::percentCaption(percent));
        // Heard every tenth, beside the focus; the caption is there to read at any time.
        if (percent / 10 != told_ / 10) {
            told_ = percent;
            announce(QApplication::focusWidget(),
                     form_.Label2->text() + QLatin1Char(' ') + form_.Label3->text().trimmed());
        }
        // The last figure of a file always reaches the screen.
        if (percent == 100 || lastPaint_.hasExpired(kFrameMs)) {
            form_.Label3->repaint();
            lastPaint_.start();
        }
    }

  private:
    static constexpr qint64 kFrameMs = 16;
    TForm1& form_;
    int shown_ = -1;
    int told_ = -10;
    QElapsedTimer lastPaint_;
};

TForm1::TForm1(SetupServices services, QWidget* parent)
    // A dialog with a title bar and no close, minimise or maximise box (the Motif hints most
    // desktops honour). A window manager that draws a close box anyway is answered in
    // closeEvent.
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("KUBOS SETUP"));
    setFixedSize(416, 274);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, kTeal);
    setPalette(background);
    setFont(looks::font(looks::Face::MsSansSerif, 11, true));
    looks::setTextColour(this, Qt::white);

    const QFont header = looks::font(looks::Face::MsSansSerif, 24, true, true);
    const QFont step = looks::font(looks::Face::MsSansSerif, 13, true, true);
    LabelHeader =
        makeLabel(this, tr("KUBOS SETUP . . . "), {90, 8, 235, 29}, header, Qt::white, false);
    Label1 = makeLabel(this, tr("1. Select required operation."), {29, 44, 236, 25}, step, kYellow,
                       true);
    Label2 = makeLabel(this, tr("2. Accept or modify installation directory."), {25, 67, 332, 22},
                       step, Qt::white, true);
    Label3 = makeLabel(this, tr("3. Accept or modify group name."), {25, 89, 272, 20}, step,
                       Qt::white, true);
    LabelOK = makeLabel(this, tr("4. Then press OK."), {25, 112, 132, 21}, step, Qt::white, true);
    Label4 = makeLabel(this, tr("Checking disk space"), {233, 133, 164, 20}, step, kYellow, true);
    for (QLabel* hidden : {Label2, Label3, LabelOK, Label4}) {
        hidden->hide();
    }
    for (QLabel* label : {LabelHeader, Label1, Label2, Label3, LabelOK, Label4}) {
        widenToText(label, width() - kMargin);
    }

    Panel1 = new QWidget(this);
    Panel1->setGeometry(0, 165, 416, 109);
    Panel1->setAutoFillBackground(true);
    QPalette face = Panel1->palette();
    face.setColor(QPalette::Window, kSilver);
    Panel1->setPalette(face);
    looks::setTextColour(Panel1, Qt::black, looks::WhenDisabled::Greyed);

    GroupBox1 = new QGroupBox(tr("Required operation"), Panel1);
    GroupBox1->setGeometry(12, 12, 161, 85);
    GroupBox1->setAccessibleName(GroupBox1->title());
    // The group and its step hint are said once, as the focus enters the options, not on
    // every arrow between them.
    QWidget* options = makeNamedGroup(GroupBox1, Label1->text());
    RadioButton1 = makeOption(options, tr("Windows 3.1 install"), {4, 20, 153, 17});
    RadioButton2 = makeOption(options, tr("Copy files only"), {4, 40, 125, 17});
    RadioButton3 = makeOption(options, tr("Un-install KUBOS"), {4, 60, 125, 17});
    RadioButton3->setEnabled(false);
    for (QRadioButton* option : {RadioButton1, RadioButton2, RadioButton3}) {
        widenToText(option, GroupBox1->width() - 4);
    }

    LabelDir = makeLabel(Panel1, tr("Directory"), {191, 11, 52, 13}, font(), Qt::black, false);
    Edit1 = makeEdit(Panel1, QStringLiteral("c:\\kubos"), LabelDir->text(), {283, 11, 117, 20});
    LabelDir->setBuddy(Edit1);
    LabelGr = makeLabel(Panel1, tr("Group name"), {191, 39, 69, 13}, font(), Qt::black, false);
    Edit2 = makeEdit(Panel1, QStringLiteral("Kubos"), LabelGr->text(), {283, 41, 117, 20});
    LabelGr->setBuddy(Edit2);
    for (QLabel* label : {LabelDir, LabelGr}) {
        widenToText(label, Edit1->x() - 3);
    }

    BitBtn1 = makeButton(Panel1, tr("OK"), looks::Glyph::Ok, {191, 72, 62, 25});
    BitBtn1->setEnabled(false);
    BitBtn2 = makeButton(Panel1, tr("Abort"), looks::Glyph::Abort, {265, 72, 62, 25});
    BitBtn3 = makeButton(Panel1, tr("Notes"), looks::Glyph::Help, {338, 72, 62, 25});

    // Each numbered step is told by the control it explains, as the control takes the focus.
    Edit1->setAccessibleDescription(Label2->text());
    Edit2->setAccessibleDescription(Label3->text());
    BitBtn1->setAccessibleDescription(LabelOK->text());

    connect(RadioButton1, &QRadioButton::clicked, this, &TForm1::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TForm1::RadioButton2Click);
    connect(RadioButton3, &QRadioButton::clicked, this, &TForm1::RadioButton3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);

    // The conversation opens with the window.
    DDEClient = services_.conversation;
    if (DDEClient == nullptr) {
        ownConversation_ = std::make_unique<setup::DdeProgmanConversation>();
        DDEClient = ownConversation_.get();
    }

    if (const QScreen* screen = QWidget::screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

TForm1::~TForm1() = default;

// The window never closes on its own: the request is turned into the Abort question, and only the
// quit service ends the program. While files are copied the Abort button is disabled, so requests
// are dropped. The flag prevents a second question when another request arrives while the first is
// still open.
void TForm1::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (askingToClose_ || !BitBtn2->isEnabled()) {
        return;
    }
    askingToClose_ = true;
    BitBtn2Click();
    askingToClose_ = false;
}

// Returns the button pressed. Callers compare it with mrYes or act on that alone, so a dialog
// dismissed in another way does not count as yes.
int TForm1::ask(const QString& text) {
    return services_.dialogs.MessageDlg(dialogs::Kind::Confirmation, text,
                                        dialogs::mbYes | dialogs::mbNo);
}

void TForm1::inform(const QString& text) {
    services_.dialogs.MessageDlg(dialogs::Kind::Information, text, dialogs::mbOK);
}

void TForm1::error(const QString& text) {
    services_.dialogs.MessageDlg(dialogs::Kind::Error, text, dialogs::mbOK);
}

// The quit service may be absent, in which case this does nothing and the window stays open.
void TForm1::endProgram() {
    if (services_.quit) {
        services_.quit();
    }
}

void TForm1::processEvents() {
    if (services_.processEvents) {
        services_.processEvents();
    }
}

// The state of the Abort button is also what closeEvent looks at, so disabling the buttons blocks
// closing as well.
void TForm1::setButtonsEnabled(bool enabled) {
    for (QPushButton* button : {BitBtn1, BitBtn2, BitBtn3}) {
        button->setEnabled(enabled);
    }
}

void TForm1::FormActivate() {
    inactiveFieldColour_ = looks::textColour(Edit1);
    SourceDir_ = setup::sourceDirOf(services_.ownPath);
    if (setup::onHardDisk(SourceDir_)) {
        RadioButton3->setEnabled(true);
        Edit1->setText(SourceDir_);
    } else if (setup::diskHoldsMore(services_.dos, setup::pathIn(SourceDir_, QString()))) {
        // A label copied over an installed folder makes it a disk, which is never emptied:
        // say why no un-install is offered.
        processEvents();
        inform(tr("This folder is marked as an installation disk by its file "
                  "%1, so KUBOS cannot be un-installed from it.\r\n"
                  "To un-install, delete %1 and start Setup again.")
                   .arg(QLatin1String(dos::kDiskLabelFile)));
    }
    const quint32 version = shell::GetVersion();
    if (setup::versionPasses(static_cast<int>(version & 0xff),
                             static_cast<int>((version >> 8) & 0xff))) {
        return;
    }
    processEvents();
    if (ask(tr("This installation program is designed for WINDOWS 3.1 or higher.\r\n"
               "Do you want to continue ?")) != dialogs::mrYes) {
        endProgram();
    }
}

void TForm1::RadioButton1Click() {
    inform(
        tr("Files will be copied into specified directory\r\n"
           " and a WINDOWS 3.1 group created."));
    ShowSteps();
}

void TForm1::RadioButton2Click() {
    inform(tr("Files will be copied into specified directory only."));
    ShowSteps();
}

void TForm1::RadioButton3Click() {
    inform(tr("Kubos files will be deleted from the specified directory."));
    ShowSteps();
}

void TForm1::ShowSteps() {
    BitBtn1->setEnabled(true);
    Label1->setText(tr("1. Select required operation."));
    looks::setTextColour(Label1, Qt::white);
    Label1->show();
    Label2->setText(tr("2. Accept or modify installation directory."));
    looks::setTextColour(Label2, kYellow);
    Label2->show();
    Label3->setText(tr("3. Accept or modify group name."));
    looks::setTextColour(Label3, kYellow);
    LabelOK->show();
    const QColor active = LabelDir->palette().color(QPalette::WindowText);
    looks::setTextColour(Edit1, active);
    Edit1->setEnabled(true);
    if (RadioButton2->isChecked()) {
        Label3->hide();
        Edit2->setEnabled(false);
        looks::setTextColour(Edit2, inactiveFieldColour_);
    } else {
        Label3->show();
        Edit2->setEnabled(true);
        looks::setTextColour(Edit2, active);
    }
}

void TForm1::BitBtn1Click() {
    const QString target = setup::TidyPath(Edit1->text());
    switch (setup::checkDirectory(target)) {
        case setup::DirectoryCheck::Blank:
            error(tr("The directory name can not be blank."));
            return;
        case setup::DirectoryCheck::NoDrive:
            inform(
                tr("Please specify the full path including a drive and a "
                   "directory,\r\n\r\ne.g. c:\\Kubos"));
            Edit1->setFocus();
            return;
        case setup::DirectoryCheck::Ok:
            break;
    }
    // Drive C: is the home folder unless a setting names another; without either there is
    // no C:, and every step after this one would fail for that reason alone.
    if (std::toupper(target.front().toLatin1()) == 'C' && !services_.dos.drives().isMapped('C')) {
        error(tr("Drive C: has no folder: HOME is not set (nor KUBOS_DRIVE_C)."));
        return;
    }
    if (RadioButton3->isChecked()) {
        Uninstall(target);
    } else {
        Install(target);
    }
}

void TForm1::BitBtn2Click() {
    if (ask(tr("Abort KUBOS setup?")) != dialogs::mrYes) {
        return;
    }
    processEvents();
    endProgram();
}

void TForm1::BitBtn3Click() {
    const QString path = cutTo(SourceDir_ + QStringLiteral("\\README.TXT"), kMaxDirLength);
    if (services_.dos.FileExists(dosText(path))) {
        // The notes in the language setup speaks, where it carries them, else the disk's.
        const QString notes = setup::writeTranslatedNotes(i18n::installedLanguage());
        if (notes.isEmpty() ||
            !shell::OpenHostDocument(
                notes,
                QString::fromStdString(services_.dos.toHost(dosText(SourceDir_)).string()))) {
            shell::ShellExecute(this, QString(), path, QString(), SourceDir_, shell::SW_SHOW);
        }
    } else {
        inform(tr("Unable to locate %1").arg(path));
    }
}

// Refuses a name that would change which Program Manager commands are carried out.
// The DOS text of a failed file service in the user's language.
QString TForm1::dosErrorText(const dos::DosError& failure) {
    switch (failure.code()) {
        case dos::errFileNotFound:
            return tr("File not found");
        case dos::errPathNotFound:
            return tr("Path not found");
        case dos::errTooManyOpenFiles:
            return tr("Too many open files");
        case dos::errAccessDenied:
            return tr("File access denied");
        case dos::errInvalidHandle:
            return tr("Invalid file handle");
        case dos::errInvalidDrive:
            return tr("Invalid drive specified");
        case dos::errCurrentDirectory:
            return tr("Cannot remove current directory");
        case dos::errReadBeyondEnd:
            return tr("Read beyond end of file");
        case dos::errDiskFull:
            return tr("Disk full");
        case dos::errFileNotOpen:
            return tr("File not open");
        default:
            return tr("I/O error %1").arg(failure.code());
    }
}

QString TForm1::unsafeDirectoryText() {
    return tr(
        "The directory name can not contain any of the characters %1 or control "
        "characters.\r\n\r\nPlease modify the directory name.");
}

QString TForm1::unsafeGroupText() {
    return tr(
        "The group name can not contain any of the characters %1 or control "
        "characters.\r\n\r\nPlease modify the group name.");
}

// `message` names the field and holds %1 for the characters.
bool TForm1::refuseUnsafe(const QString& text, const QString& message, QLineEdit* field) {
    if (setup::safeInCommand(text)) {
        return false;
    }
    inform(message.arg(setup::unsafeCharactersText()));
    field->setFocus();
    return true;
}

bool TForm1::refuseLongGroup(const QString& group) {
    if (setup::groupNameFitsMenuFiles(group)) {
        return false;
    }
    inform(
        tr("The group name is too long for the desktop's menu files.\r\n\r\n"
           "Please modify the group name."));
    Edit2->setFocus();
    return true;
}

// Refuses a directory that is an installation disk or whose host path the desktop or the
// trainer cannot carry.
bool TForm1::refuseTarget(const QString& target, bool withGroup) {
    QString text;
    switch (setup::checkTargetFolder(services_.dos, target, withGroup)) {
        case setup::TargetProblem::None:
            return false;
        case setup::TargetProblem::InstallationDisk:
            text = tr("The specified directory is a KUBOS installation disk: the file %1 in "
                      "it marks it as one.")
                       .arg(QLatin1String(dos::kDiskLabelFile));
            break;
        case setup::TargetProblem::NotUtf8:
            text =
                tr("The specified directory lies in a folder whose name is not UTF-8 text, which "
                   "the desktop and KUBOS cannot read.");
            break;
        case setup::TargetProblem::Percent:
            text =
                tr("The specified directory's path holds %, which desktop menus do not accept in "
                   "the path of a program.");
            break;
    }
    inform(text + QStringLiteral("\r\n\r\n") + tr("Please modify the directory name."));
    Edit1->setFocus();
    return true;
}

void TForm1::Install(const QString& target) {
    const bool withGroup = RadioButton1->isChecked();
    if (!AcceptInstallTarget(target, withGroup) || !InsertInstallationDisk() ||
        !CheckTargetDrive(target)) {
        return;
    }
    const std::optional<TargetDirectory> directory = CheckTargetDirectory(target);
    if (!directory || !CopyProductFiles(target, *directory)) {
        return;
    }
    FinishInstall(directory->path, withGroup);
}

// The directory and group names the installation can carry out.
bool TForm1::AcceptInstallTarget(const QString& target, bool withGroup) {
    // The copy takes at most 63 characters of a directory; a longer one is never shortened.
    if (target.size() > kMaxDirLength) {
        inform(tr("The directory name is longer than %1 characters.\r\n\r\n"
                  "Please modify the directory name.")
                   .arg(kMaxDirLength));
        Edit1->setFocus();
        return false;
    }
    if (withGroup && (refuseUnsafe(target, unsafeDirectoryText(), Edit1) ||
                      refuseUnsafe(setup::groupNameOf(Edit2->text()), unsafeGroupText(), Edit2) ||
                      refuseLongGroup(setup::groupNameOf(Edit2->text())))) {
        return false;
    }
    return !refuseTarget(target, withGroup);
}

// Setup on a hard disk reads the files from drive A:, once the disk is there.
bool TForm1::InsertInstallationDisk() {
    if (!setup::onHardDisk(SourceDir_)) {
        return true;
    }
    bool diskThere = false;
    do {
        const int answer = services_.dialogs.MessageDlg(
            dialogs::Kind::Information,
            tr("Place KUBOS installation disk in drive A: and press OK to "
               "continue\r\nor ABORT to terminate."),
            dialogs::mbOK | dialogs::mbAbort);
        if (answer == dialogs::mrAbort) {
            return false;
        }
        diskThere = services_.dos.FileExists("a:\\kubos.exe");
        SourceDir_ = QStringLiteral("a:");
    } while (!diskThere);
    return true;
}

// A fixed drive with room for the product files, or the user's word to go on without.
bool TForm1::CheckTargetDrive(const QString& target) {
    if (setup::driveNumber(target) < 3) {
        error(tr("The specified drive is not a fixed drive, please correct."));
        return false;
    }
    Label4->show();
    const std::int64_t free = services_.dos.DiskFree(setup::driveNumber(target));
    std::int64_t required = 0;
    try {
        required = setup::requiredSpace(services_.dos, SourceDir_);
    } catch (const dos::DosError& failure) {
        Label4->hide();
        error(dosErrorText(failure));
        return false;
    }
    Label4->hide();
    return free >= required ||
           ask(tr("The specified drive has appears to have insufficient space.\r\n"
                  "Do you want to continue ?")) == dialogs::mrYes;
}

// Makes the target directory current, offering to create it. Returns the directory to copy
// into, or nothing when the user stops.
std::optional<TForm1::TargetDirectory> TForm1::CheckTargetDirectory(const QString& target) {
    try {
        services_.dos.ChDir(dosText(target));
    } catch (const dos::DosError&) {
        if (ask(tr("The specified directory does not exist.\r\n"
                   "Do you want to create it ?")) != dialogs::mrYes) {
            inform(tr("Please modify the directory name."));
            return {};
        }
        try {
            services_.dos.MkDir(dosText(target));
            if (setup::driveRelative(target)) {
                services_.dos.ChDir(dosText(target));
            }
        } catch (const dos::DosError&) {
            // Not reported here: the first file then cannot be created, and the copy fails.
            return TargetDirectory{target, false};
        }
        return TargetDirectory{workingDir(target), true};
    }
    if (ask(tr("The specified directory already exists.\r\n"
               "Do you want to modify the directory name?")) == dialogs::mrYes) {
        return {};
    }
    return TargetDirectory{workingDir(target), false};
}

// Copies the eight files beside their places and puts them there only once all are complete,
// so a failed copy leaves an earlier installation as it was. False after a failure, which
// removes what this run added and brings back the step guidance.
bool TForm1::CopyProductFiles(const QString& target, const TargetDirectory& directory) {
    const bool hadProductFiles = setup::holdsProductFiles(services_.dos, directory.path);
    Label1->setText(QString());
    Label2->setText(QString());
    Label3->setText(QString());
    Label3->show();
    LabelOK->hide();
    setButtonsEnabled(false);
    repaint();
    int result = setup::kCopied;
    {
        Progress progress(*this);
        setup::StagedFiles staged;
        // The read-me notes go in in the language setup speaks.
        const QString notes = setup::writeTranslatedNotes(i18n::installedLanguage());
        for (const char* name : setup::ProductFiles) {
            const QLatin1String file(name);
            result = !notes.isEmpty() && file == QLatin1String(setup::kNotesFile)
                         ? setup::CopyProductFileFrom(services_.dos, progress, staged,
                                                      notes.toStdString(), file, directory.path)
                         : setup::CopyProductFile(services_.dos, progress, staged, file, file,
                                                  SourceDir_, directory.path);
            if (result != setup::kCopied) {
                break;
            }
        }
        if (result == setup::kCopied && !staged.PutInPlace()) {
            result = setup::kWriteError;
        }
    }
    setButtonsEnabled(true);
    repaint();
    if (result == setup::kCopied) {
        return true;
    }
    if (directory.created) {
        RemoveDirectory(directory.path);
    }
    error((hadProductFiles ? tr("An error occured in copying the files to %1.\r\n"
                                "The KUBOS files already there are as they were\r\n"
                                "Installation abandoned.")
                           : tr("An error occured in copying the files to %1.\r\n"
                                "All KUBOS files removed\r\nInstallation abandoned."))
              .arg(target));
    ShowSteps();
    return false;
}

// The group for the full install, the closing message, the end of the program.
void TForm1::FinishInstall(const QString& directory, bool withGroup) {
    if (withGroup) {
        const setup::GroupWork work{*DDEClient, services_.dialogs, services_.processEvents};
        if (setup::CreateProductGroup(work, setup::groupNameOf(Edit2->text()), directory)) {
            inform(tr("Installation successful"));
        } else {
            error(tr("Group creation error, see \"Readme.txt\" for advice"));
        }
    } else {
        inform(tr("Installation successful"));
    }
    endProgram();
}

void TForm1::Uninstall(const QString& target) {
    const QString group = setup::groupNameOf(Edit2->text());
    if (refuseUnsafe(group, unsafeGroupText(), Edit2) || refuseLongGroup(group) ||
        refuseTarget(target, false)) {
        return;
    }
    try {
        services_.dos.ChDir(dosText(target));
    } catch (const dos::DosError&) {
        inform(
            tr("The specified directory does not exist.\r\n\r\n"
               "Please modify the directory name."));
        Edit1->setFocus();
        return;
    }
    const QString directory = workingDir(target);
    if (ask(tr("Please confirm you want to un-install KUBOS")) != dialogs::mrYes) {
        return;
    }
    setup::Removal removal;
    if (!RemoveInstalledFiles(directory, removal)) {
        return;
    }

    bool directoryLeft = false;
    if (ask(tr("%1 out of 8 KUBOS files have been removed.\r\n\r\nRemove directory %2")
                .arg(QString::number(removal.Removed()), target)) == dialogs::mrYes) {
        directoryLeft = !RemoveDirectory(directory);
        if (directoryLeft) {
            error(tr("Unable to remove directory %1").arg(target));
        }
    }

    if (group.isEmpty()) {
        inform(tr("Terminating un-install\r\n\r\nNo group specified."));
        Edit2->setFocus();
        endProgram();
        return;
    }
    if (ask(tr("Please confirm you want to delete the group %1").arg(group)) != dialogs::mrYes) {
        return;
    }
    const setup::GroupWork work{*DDEClient, services_.dialogs, services_.processEvents};
    const bool groupDeleted = setup::DeleteProductGroup(work, group);
    inform(setup::uninstallComplete(removal, directoryLeft, groupDeleted)
               ? tr("Un-install completed")
               : tr("Un-install incomplete."));
    endProgram();
}

// Deletes the product files, the learner file and the learner's run history; false when the
// user abandons at a missing file.
bool TForm1::RemoveInstalledFiles(const QString& directory, setup::Removal& removal) {
    for (const char* name : setup::ProductFiles) {
        const QString path = pathIn(directory, QLatin1String(name));
        if (services_.dos.FileExists(dosText(path))) {
            if (!setup::deleteInstalledFile(services_.dos, path)) {
                ++removal.failed;
            }
            continue;
        }
        if (ask(tr("Could not find file : %1\r\n\r\nDo you want to continue un-install?")
                    .arg(QLatin1String(name))) != dialogs::mrYes) {
            inform(
                tr("Abandoning un-install\r\n\r\n"
                   "Please check the directory and try again."));
            Edit1->setFocus();
            return false;
        }
        ++removal.missing;
    }
    const QString learnerFile = pathIn(directory, QLatin1String(setup::kLearnerFile));
    if (services_.dos.FileExists(dosText(learnerFile)) &&
        !setup::deleteInstalledFile(services_.dos, learnerFile)) {
        removal.learnerFileLeft = true;
    }
    for (const char* name : setup::HistoryFiles) {
        const QString path = pathIn(directory, QLatin1String(name));
        if (services_.dos.FileExists(dosText(path)) &&
            !setup::deleteInstalledFile(services_.dos, path)) {
            removal.learnerFileLeft = true;
        }
    }
    if (!setup::removeLearnerTemporaries(services_.dos, directory)) {
        removal.learnerFileLeft = true;
    }
    // What the help viewer kept ready of the help file just deleted goes with it.
    winhelp::forgetRemovedHelpFiles();
    return true;
}

// A directory cannot be removed while it is current, so step out into its parent first.
// A directory reached through a symbolic link is the folder it names: that folder is
// removed (only when empty), and then the link to it.
bool TForm1::RemoveDirectory(const QString& directory) {
    try {
        services_.dos.ChDir(dosText(setup::parentDir(directory)));
        const std::filesystem::path host = services_.dos.toHost(dosText(directory));
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(host, ec))) {
            services_.dos.RmDir(dosText(directory));
            return true;
        }
        const std::filesystem::path folder = std::filesystem::canonical(host, ec);
        if (ec || !std::filesystem::is_directory(folder, ec) ||
            !std::filesystem::remove(folder, ec)) {
            return false;
        }
        return std::filesystem::remove(host, ec);
    } catch (const dos::DosError&) {
        return false;
    }
}

// The directory as an absolute DOS path once it is current: "c:kubos" names a folder
// relative to the drive's current directory, which making it current has just moved.
QString TForm1::workingDir(const QString& target) const {
    if (!setup::driveRelative(target)) {
        return target;
    }
    try {
        return QString::fromStdString(services_.dos.GetDir(0));
    } catch (const dos::DosError&) {
        return target;
    }
}
