// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dialogs {
class Dialogs;
}
namespace dos {
class Dos;
class DosError;
}  // namespace dos

namespace setup {
class ProgmanConversation;
struct Removal;
}  // namespace setup

// What the setup window works with; tests give doubles.
struct SetupServices {
    dialogs::Dialogs& dialogs;
    dos::Dos& dos;
    // The Program Manager conversation; null means the window opens its own over DDE.
    setup::ProgmanConversation* conversation = nullptr;
    // The running program's DOS path, e.g. "A:\Setup.exe".
    QString ownPath;
    // Asks the program to end once the current handler returns.
    std::function<void()> quit;
    // Handles pending events ten times in a row.
    std::function<void()> processEvents;
};

// The setup window: choice of operation, directory and group name, OK / Abort / Notes.
class TForm1 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm1(SetupServices services, QWidget* parent = nullptr);
    ~TForm1() override;

    // The start-up checks; main() runs them once, as the window is first shown.
    void FormActivate();

    QString SourceDir() const { return SourceDir_; }

  protected:
    // The window asks for no close box; a close request from the window manager (a close box
    // drawn anyway, Alt+F4, its menu) asks as Abort does, and does nothing while Abort is
    // unavailable.
    void closeEvent(QCloseEvent* e) override;

  private:
    // Tests and tools reach the controls through this one class.
    friend class SetupFormTesting;

    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

    // Step guidance and field states for the operation now checked.
    void ShowSteps();

    QLabel* LabelHeader;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* LabelOK;
    QLabel* Label4;
    QWidget* Panel1;
    QGroupBox* GroupBox1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QLabel* LabelDir;
    QLineEdit* Edit1;
    QLabel* LabelGr;
    QLineEdit* Edit2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;

    class Progress;

    int ask(const QString& text);
    void inform(const QString& text);
    void error(const QString& text);
    void endProgram();
    void processEvents();
    void setButtonsEnabled(bool enabled);
    bool refuseUnsafe(const QString& text, const QString& message, QLineEdit* field);
    static QString dosErrorText(const dos::DosError& failure);
    static QString unsafeDirectoryText();
    static QString unsafeGroupText();
    bool refuseLongGroup(const QString& group);
    bool refuseTarget(const QString& target, bool withGroup);

    // The directory copied into, and whether this run made it.
    struct TargetDirectory {
        QString path;
        bool created = false;
    };
    void Install(const QString& target);
    bool AcceptInstallTarget(const QString& target, bool withGroup);
    bool InsertInstallationDisk();
    bool CheckTargetDrive(const QString& target);
    std::optional<TargetDirectory> CheckTargetDirectory(const QString& target);
    bool CopyProductFiles(const QString& target, const TargetDirectory& directory);
    void FinishInstall(const QString& directory, bool withGroup);
    void Uninstall(const QString& target);
    bool RemoveInstalledFiles(const QString& directory, setup::Removal& removal);
    bool RemoveDirectory(const QString& directory);
    QString workingDir(const QString& target) const;

    SetupServices services_;
    std::unique_ptr<setup::ProgmanConversation> ownConversation_;
    setup::ProgmanConversation* DDEClient;
    QString SourceDir_;
    QColor inactiveFieldColour_;
    bool askingToClose_ = false;
};
