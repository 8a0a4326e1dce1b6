// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dialog.h"

#include "Login.h"
#include "context_help.h"
#include "dialogs.h"
#include "edit_line.h"
#include "help_topics.h"
#include "learners/cp1252.h"
#include "learners/name_caps.h"
#include "learners/pin_filter.h"
#include "learners/progress.h"
#include "winhelp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include <utility>

namespace {

// Collects a learner's name and PIN and turns them into a record to store. A showing runs
// FormActivate, which fills the edits from UserRecord_ or, after a refused save, keeps what was
// typed. eventFilter sees key presses before the edits do and notes those meant for the PINs, so
// the change handlers that follow can judge them; the name is capitalised on key release instead.
// Accepted changes end in applyOkRule, which decides whether OK can be pressed. Call setLearner
// before Ask, which runs the dialog and reports the outcome.
constexpr int kNewUserHelp = 18;
// Carried by the Help button alone; the window, the edits, OK and Cancel carry kNewUserHelp.
constexpr int kSaveHelp = 20;
constexpr int kNameLength = 255;

}  // namespace

// Qt's default Tab order follows the order in which children are made, and members are initialised
// in the order the header declares them, so Tab goes through the edits, then OK, Cancel and Help.
// Reordering the members would change it.
TNew_user::TNew_user(dialogs::Dialogs& dialogs, winhelp::Help& help, QWidget* parent)
    : TLearnerDialog(dialogs, help, parent),
      Edit1(new EditLine(QString(), this)),
      Label1(new QLabel(tr("User Name"), this)),
      Edit2(addPinEdit("Edit2", {16, 40, 97, 20})),
      Label2(new QLabel(tr("User PIN"), this)),
      Edit3(addPinEdit("Edit3", {16, 72, 97, 20})),
      Label3(new QLabel(tr("Re-enter PIN"), this)),
      OKBtn(addButton(tr("OK"), "OKBtn", {220, 8, 77, 27}, looks::Glyph::Ok)),
      CancelBtn(addButton(tr("Cancel"), "CancelBtn", {220, 40, 77, 27}, looks::Glyph::Cancel)),
      BitBtn1(addButton(tr("&Help"), "BitBtn1", {220, 72, 77, 27}, looks::Glyph::Help)) {
    setObjectName(QStringLiteral("New_user"));
    setWindowTitle(tr("New User"));
    setFixedSize(317, 105);
    outside::setHelpContext(this, kNewUserHelp);

    // Read whole as the focus reaches it; entering it selects nothing (below).
    static_cast<EditLine*>(Edit1)->setSelectsOnTab(false);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(16, 8, 97, 20);
    Edit1->setMaxLength(kNameLength);
    Edit1->installEventFilter(this);
    Edit2->setToolTip(tr("Four digits exactly"));
    const std::pair<QLineEdit*, QLabel*> rows[] = {
        {Edit1, Label1}, {Edit2, Label2}, {Edit3, Label3}};
    // Label names derive from the edits' ("Edit1" gives "Label1"), so Edit1 must have its name
    // before this loop. The edits end at x = 16 + 97 = 113, which leaves 7 pixels before the
    // labels at 120.
    for (const auto& [edit, label] : rows) {
        edit->setAccessibleName(label->text());
        outside::setHelpContext(edit, kNewUserHelp);
        label->setObjectName(
            edit->objectName().replace(QStringLiteral("Edit"), QStringLiteral("Label")));
        label->move(120, edit->y());
        label->adjustSize();
    }
    // An explicit hide outlasts the showing of the dialog itself, so the row stays away until
    // showReEnterRow asks for it.
    Edit3->hide();
    Label3->hide();

    widenToCaptions({OKBtn, CancelBtn, BitBtn1});

    OKBtn->setDefault(true);
    OKBtn->setEnabled(false);
    outside::setHelpContext(OKBtn, kNewUserHelp);
    outside::setHelpContext(CancelBtn, kNewUserHelp);
    outside::setHelpContext(BitBtn1, kSaveHelp);

    // Connected after the set-up above, so none of it runs a handler.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(dialogs::mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { openHelp(BitBtn1); });
}

QString TNew_user::UserNameText() const {
    return Edit1->text();
}

QString TNew_user::PinText() const {
    return Edit2->text();
}

void TNew_user::setLearner(const learners::UserRecord& current) {
    UserRecord_ = current;
}

NewUserResult TNew_user::Ask(learners::Date today) {
    // Cleared per call, or a warning accepted in an earlier showing would be reported again.
    sessionIgnored_ = false;
    NewUserResult result;
    result.modalResult = ShowModal();
    result.sessionIgnored = sessionIgnored_;
    if (result.modalResult != dialogs::mrOk) {
        return result;
    }
    // Works on a copy, so a refused attempt leaves UserRecord_ as setLearner gave it.
    learners::UserRecord learner = UserRecord_;
    result.refusal = learners::prepareSave(learner, UserNameText().toStdU32String(),
                                           PinText().toStdU32String(), today);
    if (result.refusal) {
        // The retry shows the name and PIN as typed, to be put right.
        keepEntries_ = true;
    } else {
        result.learner = learner;
    }
    return result;
}

void TNew_user::FormActivate() {
    // Reading the flag also clears it: the entries survive one showing after a refusal, and the
    // one after that starts from the record again.
    if (std::exchange(keepEntries_, false)) {
        // The digit 1, so that the kept entries pass the key filter.
        LastKey = 49;
        showReEnterRow(Edit2->text().size() == static_cast<int>(learners::kPinLength));
        applyOkRule();
        Edit2->setFocus();
        return;
    }
    Edit1->setText(QString::fromStdU32String(learners::UserNameText(UserRecord_)));
    Edit2->clear();
    // Clearing an edit that is already empty sends no textChanged, so OK is turned off here rather
    // than left to Edit2Change.
    OKBtn->setEnabled(false);
    // A record without a name is a new learner's: there is no stored PIN to fill in as the repeat.
    if (Edit1->text().isEmpty()) {
        Edit1->setFocus();
        return;
    }
    // The digit 1, so that filling in the repeat passes the key filter.
    LastKey = 49;
    Edit3->setText(QString::fromStdU32String(learners::PinText(UserRecord_.Pin)));
    Edit2->setFocus();
}

void TNew_user::Edit1Enter() {
    applyOkRule();
}

void TNew_user::Edit1Change() {
    const std::u32string name = Edit1->text().toStdU32String();
    const std::size_t bad = learners::firstUnencodable(name);
    if (bad != std::u32string::npos) {
        // The learner file keeps names in the Windows character set; never store a
        // changed name behind the learner's back.
        const int caret = std::max(0, Edit1->cursorPosition() - 1);
        {
            // Without the block, putting the old name back would run Edit1Change again from inside
            // itself. For "AnnŁ" with the caret at 4, the text returns to "Ann" and the caret to
            // 3.
            const QSignalBlocker quiet(Edit1);
            Edit1->setText(acceptedName_);
            Edit1->setCursorPosition(std::min(caret, static_cast<int>(acceptedName_.size())));
        }
        dialogs_.MessageDlg(dialogs::Kind::Error,
                            tr("The character '%1' cannot be part of a user name")
                                .arg(QString::fromStdU32String(name.substr(bad, 1))),
                            dialogs::mbOK);
        return;
    }
    acceptedName_ = Edit1->text();
    applyOkRule();
}

// Runs on key release, compares the capitalised text with the present one and rewrites the edit
// only where they differ. setText drops the selection and moves the caret, so both ends are worked
// out beforehand.
void TNew_user::Edit1KeyUp() {
    const std::u32string before = Edit1->text().toStdU32String();
    const int caret = Edit1->cursorPosition();
    const learners::NameEdit edit =
        learners::capitaliseAsTyped(before, static_cast<std::size_t>(caret));
    const QString text = QString::fromStdU32String(edit.text);
    if (text == Edit1->text()) {
        // Nothing to capitalise: the caret and a keyboard selection stay as they are.
        return;
    }
    // The selection's far end moves with the text as the caret does.
    const int selected = Edit1->selectionLength();
    // The anchor is the end of the selection that the caret is not at. With "bo" selected
    // backwards the caret is 0 and the selection starts at 0, so the anchor is 0 + 2 = 2; without
    // a selection it is the caret itself.
    const int anchor = !Edit1->hasSelectedText()          ? caret
                       : Edit1->selectionStart() == caret ? caret + selected
                                                          : Edit1->selectionStart();
    const auto newAnchor = static_cast<int>(
        learners::capitaliseAsTyped(before, static_cast<std::size_t>(anchor)).caret);
    Edit1->setText(text);
    // A negative length puts the caret left of the anchor: anchor 2 and caret 0 give
    // setSelection(2, -2). A length of 0 just places the caret.
    Edit1->setSelection(newAnchor, static_cast<int>(edit.caret) - newAnchor);
}

void TNew_user::Edit2KeyDown(std::uint16_t key) {
    rememberKey(*Edit2, key);
}

void TNew_user::Edit3KeyDown(std::uint16_t key) {
    rememberKey(*Edit3, key);
}

void TNew_user::Edit2Change() {
    // A refused change must not reach the row or the OK rule.
    if (refusePinChange(*Edit2)) {
        return;
    }
    showReEnterRow(Edit2->text().size() == static_cast<int>(learners::kPinLength));
    applyOkRule();
}

void TNew_user::Edit3Enter() {
    // Once the focus has been told: a screen reader that hears the field change before it
    // hears the focus arrive never names the field.
    QMetaObject::invokeMethod(
        Edit3,
        [this] {
            // The focus may have moved on before the queued call runs; the repeat is then left
            // alone.
            if (Edit3->hasFocus()) {
                Edit3->clear();
            }
        },
        Qt::QueuedConnection);
}

void TNew_user::Edit3Change() {
    if (refusePinChange(*Edit3)) {
        return;
    }
    applyOkRule();
}

// Either answer closes the dialog with mrCancel; the answer decides only whether Ask reports the
// session as ignored.
void TNew_user::CancelBtnClick() {
    const int answer = dialogs_.MessageDlg(
        dialogs::Kind::Warning, tr("Any exercises completed this session will be ignored"),
        dialogs::mbOK | dialogs::mbAbort);
    if (answer == dialogs::mrOk) {
        sessionIgnored_ = true;
    }
    done(dialogs::mrCancel);
}

void TNew_user::applyOkRule() {
    OKBtn->setEnabled(learners::ValidateNewUser(Edit1->text().toStdU32String(),
                                                Edit2->text().toStdU32String(),
                                                Edit3->text().toStdU32String()));
}

void TNew_user::showReEnterRow(bool shown) {
    Edit3->setVisible(shown);
    Label3->setVisible(shown);
}

void TNew_user::showEvent(QShowEvent* event) {
    if (const QScreen* screen = QApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
    QDialog::showEvent(event);
    FormActivate();
}

void TNew_user::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject at once on Escape; going through CancelBtnClick gives the same warning
    // as the button.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        CancelBtnClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TNew_user::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        // The filter runs before the edit handles the press, so the key is remembered by the time
        // textChanged arrives.
        const std::uint16_t key = virtualKeyOf(*static_cast<QKeyEvent*>(event));
        if (watched == Edit2) {
            Edit2KeyDown(key);
        } else if (watched == Edit3) {
            Edit3KeyDown(key);
        }
    } else if (type == QEvent::KeyRelease && watched == Edit1) {
        // After the edit has taken the key.
        Edit1KeyUp();
    } else if (type == QEvent::FocusIn) {
        if (watched == Edit1) {
            Edit1Enter();
        } else if (watched == Edit3) {
            Edit3Enter();
        }
        // Entering an edit leaves its text unselected, even by Tab.
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            // Queued because the edit handles the focus event, and may select its text, only after
            // this filter returns.
            QMetaObject::invokeMethod(edit, &QLineEdit::deselect, Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(watched, event);
}
