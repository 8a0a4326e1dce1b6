// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Login.h"

#include "Fonts.h"

#include "context_help.h"
#include "dialogs.h"
#include "help_topics.h"
#include "learners/pin_filter.h"
#include "secret_text.h"
#include "winhelp.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace {

// The one help context number shared by the three buttons and both entries of the log-in dialog.
constexpr int kLoginHelp = 19;

learners::Date systemToday() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

}  // namespace

namespace {

// The X server's codes for the digit row, "1" to "9" then "0" (the kernel's key numbers plus
// 8, on X and Wayland alike). They name the key whatever Shift makes it type.
constexpr quint32 kDigitRowFirst = 10;
constexpr quint32 kDigitRowLast = 19;

}  // namespace

std::uint16_t virtualKeyOf(const QKeyEvent& event) {
    // A digit key with Shift held types "$" or "!", yet it is still the digit key.
    if (const quint32 code = event.nativeScanCode();
        code >= kDigitRowFirst && code <= kDigitRowLast) {
        // The row runs "1" to "9" and then "0", so the last code is apart: 10 gives 49, 18 gives
        // 57, and 19 gives 48.
        return static_cast<std::uint16_t>(code == kDigitRowLast ? 48 : 49 + code - kDigitRowFirst);
    }
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Qt uses the same key values for both sets of digits and tells them apart by the
        // modifier: 5 on the keypad gives 101, elsewhere 53.
        const int base = event.modifiers() & Qt::KeypadModifier ? 96 : 48;
        return static_cast<std::uint16_t>(base + key - Qt::Key_0);
    }
    // Qt's letter keys do not depend on Shift, so "a" and "A" both give 65.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return static_cast<std::uint16_t>(65 + key - Qt::Key_A);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return static_cast<std::uint16_t>(112 + key - Qt::Key_F1);
    }
    switch (key) {
        case Qt::Key_Backspace:
            return 8;
        // Shift+Tab arrives from Qt as Backtab, yet it is the same key.
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        default:
            return 0;
    }
}

QFont learnerDialogFont() {
    return fonts::msSansSerifBold(11);
}

TLearnerDialog::TLearnerDialog(dialogs::Dialogs& dialogs, winhelp::Help& help, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      help_(help) {
    // Set before the derived constructors make their children, which inherit the face from the
    // dialog.
    setFont(learnerDialogFont());
    // Modal to the main window only: a help window opened from the dialog stays readable
    // and its links work, as the separate help program's window did.
    setWindowModality(Qt::WindowModal);
}

// QDialog calls this when the window is closed, and its own version would end with 0 rather than
// mrCancel.
void TLearnerDialog::reject() {
    done(dialogs::mrCancel);
}

QPushButton* TLearnerDialog::addButton(const QString& caption, const char* name, QRect place,
                                       std::optional<looks::Glyph> picture) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    if (picture) {
        button->setIcon(looks::glyphIcon(*picture));
    }
    // The "&" only marks the underlined letter; a screen reader should hear "Help", not the mark.
    button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    return button;
}

// Measures the whole column before resizing any of it, so that its buttons end up equally wide.
// Their left edges stay put and they grow to the right only.
void TLearnerDialog::widenToCaptions(std::initializer_list<QPushButton*> column) {
    constexpr int kMargin = 3;
    int widest = 0;
    int room = width();
    for (const QPushButton* button : column) {
        const int frame =
            button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        widest = std::max(
            {widest, button->width(),
             button->fontMetrics().horizontalAdvance(caption) + picture + 2 * (frame + 2)});
        // The button furthest to the right sets the limit: at x 146 in a dialog 218 wide it leaves
        // 218 - 3 - 146 = 69 pixels.
        room = std::min(room, width() - kMargin - button->x());
    }
    for (QPushButton* button : column) {
        // The room wins over the caption, so a very long caption is cut rather than the button
        // running out of the dialog.
        button->resize(std::min(widest, room), button->height());
    }
}

QLineEdit* TLearnerDialog::addEdit() {
    return new QLineEdit(this);
}

QLineEdit* TLearnerDialog::addPinEdit(const char* name, QRect place) {
    QLineEdit* edit = addEdit();
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(place);
    edit->setMaxLength(static_cast<int>(learners::kPinLength));
    edit->setEchoMode(QLineEdit::Password);
    // 42 is the character code of "*".
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    keepTextFromScreenReaders(edit);
    // The dialog sees each key before the entry does, which is what lets a derived eventFilter
    // call rememberKey in time.
    edit->installEventFilter(this);
    return edit;
}

// Key and text belong together: refusePinChange judges a change by this key and goes back to this
// text, so both must be taken before the entry handles the key.
void TLearnerDialog::rememberKey(const QLineEdit& edit, std::uint16_t key) {
    LastKey = key;
    TextBeforeKey = edit.text();
}

bool TLearnerDialog::refusePinChange(QLineEdit& edit) {
    const learners::PinChange change = learners::filterPinChange(
        LastKey, TextBeforeKey.toStdU32String(), edit.text().toStdU32String(),
        static_cast<std::size_t>(edit.cursorPosition()));
    if (!change.refused) {
        return false;
    }
    {
        // The entry gets its old text back as it was; that is no new change to filter.
        const QSignalBlocker quiet(edit);
        edit.setText(QString::fromStdU32String(change.text));
        edit.setCursorPosition(static_cast<int>(change.caret));
    }
    QApplication::beep();
    emit beeped(learners::kExclamationBeep);
    return true;
}

void TLearnerDialog::openHelp(QPushButton* button) {
    help_.WinHelp(this, outside::kHelpFile, winhelp::HELP_CONTEXT,
                  quint32(outside::helpContextFor(button)));
}

// Qt's tab order follows the order in which the children are made, which is the order of the
// members in the class.
TPasswordDlg::TPasswordDlg(dialogs::Dialogs& dialogs, winhelp::Help& help, QWidget* parent)
    : TLearnerDialog(dialogs, help, parent),
      Label2(new QLabel(tr("Enter PIN"), this)),
      Edit1(addPinEdit("Edit1", {7, 8, 37, 20})),
      Edit2(addEdit()),
      OKBtn(addButton(tr("OK"), "OKBtn", {5, 78, 67, 27}, looks::Glyph::Ok)),
      BitBtn2(addButton(tr("New User"), "BitBtn2", {76, 78, 67, 27}, std::nullopt)),
      BitBtn1(addButton(tr("&Help"), "BitBtn1", {146, 78, 67, 27}, looks::Glyph::Help)),
      today_(systemToday) {
    setObjectName(QStringLiteral("PasswordDlg"));
    setWindowTitle(tr("Log In"));
    setFixedSize(218, 113);

    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(51, 8);
    Label2->adjustSize();

    Edit1->setToolTip(tr("Four digits exactly"));
    Edit1->setAccessibleName(Label2->text());

    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(8, 40, 165, 20);
    // It only displays the stored name, so it can be neither edited nor focused.
    Edit2->setEnabled(false);
    Edit2->setAccessibleName(tr("User Name"));

    for (QPushButton* button : {OKBtn, BitBtn2, BitBtn1}) {
        // No default button: Enter must not close the dialog.
        button->setAutoDefault(false);
        outside::setHelpContext(button, kLoginHelp);
    }
    // Edit1Change enables this once the PIN has its full length.
    OKBtn->setEnabled(false);
    // FormActivate enables this when the learner's record allows a new user.
    BitBtn2->setEnabled(false);
    outside::setHelpContext(Edit1, kLoginHelp);
    outside::setHelpContext(Edit2, kLoginHelp);

    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(dialogs::mrYes); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { openHelp(BitBtn1); });
}

void TPasswordDlg::setToday(std::function<learners::Date()> today) {
    today_ = std::move(today);
}

void TPasswordDlg::setLearner(const learners::UserRecord& stored) {
    UserRecord_ = stored;
}

// Call setLearner first: the dialog shows and checks the record held at that time. The level is
// reset here and set by OKBtnClick alone, so any result but the right PIN reports level 0.
LoginResult TPasswordDlg::LogIn() {
    CompletedLevel_ = 0;
    const int result = ShowModal();
    return {result, CompletedLevel_};
}

// Runs at each showing, through showEvent, so the date is asked for anew each time.
void TPasswordDlg::FormActivate() {
    if (learners::newUserAllowed(UserRecord_.RecordDate, today_())) {
        BitBtn2->setEnabled(true);
    }
    Edit2->setText(QString::fromStdU32String(learners::UserNameText(UserRecord_)));
    // A long name shows from its start.
    Edit2->setCursorPosition(0);
    Edit1->setFocus();
}

void TPasswordDlg::Edit1KeyDown(std::uint16_t key) {
    rememberKey(*Edit1, key);
}

// Runs after the entry has changed, with LastKey still the key that eventFilter noted. An accepted
// PIN key only updates OK, which needs the full length: three characters leave it disabled, four
// enable it. A change after another key goes to the filter, which may undo it.
void TPasswordDlg::Edit1Change() {
    if (Edit1->text().isEmpty()) {
        OKBtn->setEnabled(false);
    } else if (learners::isPinKey(LastKey)) {
        OKBtn->setEnabled(Edit1->text().size() == static_cast<int>(learners::kPinLength));
    } else {
        refusePinChange(*Edit1);
    }
}

void TPasswordDlg::OKBtnClick() {
    if (learners::pinMatches(Edit1->text().toStdU32String(), UserRecord_.Pin)) {
        // Stored before the dialog ends, since LogIn reads it as soon as ShowModal returns.
        CompletedLevel_ = static_cast<std::int8_t>(UserRecord_.LastCompleted);
        done(dialogs::mrOk);
        return;
    }
    dialogs_.MessageDlg(dialogs::Kind::Information, tr("PIN not recognised"), dialogs::mbOK);
    // Emptying the entry emits textChanged, and Edit1Change then disables OK until a full PIN is
    // typed again.
    Edit1->clear();
    Edit1->setFocus();
}

void TPasswordDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TPasswordDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            // QDialog would press a default button on Enter and call reject on Escape, so these
            // keys must not reach it. A line edit passes Enter on to its parent, which is how it
            // gets here.
            event->accept();  // neither closes this dialog
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

bool TPasswordDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        Edit1KeyDown(virtualKeyOf(*static_cast<QKeyEvent*>(event)));
    }
    // The key is only noted, not consumed: the base class returns false, so the entry still
    // receives it and Edit1Change follows if the text changes.
    return QDialog::eventFilter(watched, event);
}
