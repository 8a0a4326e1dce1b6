// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's learner handlers: the activation step, unlocking, moving on, saving
// and leaving.
#include "Main_h.h"

#include "Dialog.h"
#include "Login.h"
#include "Phrases.h"
#include "clock.h"
#include "dialogs.h"
#include "help_topics.h"
#include "history/run_recorder.h"
#include "learners/progress.h"

#include <QAction>
#include <QLineEdit>

namespace {

// The length is passed along because a string_view need not end in a null character.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

learners::Date today() {
    const dos::Date d = dos::GetDate();
    return learners::Date{d.year, d.month, d.day};
}

// The program's one generator, as the learner record reset uses it.
class EngineRecordRandom final : public learners::RecordRandom {
  public:
    explicit EngineRecordRandom(engine::Random& random) : random_(random) {}
    // Holds a reference to the engine's own generator, so seeding here also sets the course of
    // every later draw the engine makes from it.
    void seedFromTime(int hour, int minute, int second, int hundredths) override {
        random_.setSeed(engine::Random::seedFromTime(hour, minute, second, hundredths));
    }
    std::uint16_t drawRecordWord() override {
        // The bound 65532 lies below 65536, so a draw under it fits 16 bits and the cast loses
        // nothing.
        return static_cast<std::uint16_t>(random_.nextBelow(65532));
    }

  private:
    engine::Random& random_;
};

}  // namespace

// Does its work on the first activation only. The flag is set before any dialog opens, because
// closing a modal dialog activates the main window again and would otherwise start a second
// log-in.
void TMainForm::FormActivate() {
    if (activated_) {
        return;
    }
    activated_ = true;
    Engine.worksheet().SetUp();
    showWorksheet();
    const std::filesystem::path file = services_.learnerFile.toStdString();
    if (learners::userFileExists(file)) {
        if (const auto failure = learners::LoadUserRecord(file, UserRecord)) {
            services_.dialogs.MessageDlg(dialogs::Kind::Error, shownFileError(*failure),
                                         dialogs::mbOK);
            endProgram();
            return;
        }
        // Must come before applyLogIn, whose New User path calls RunHistory->setLearner. Until
        // then the key is that of the learner just loaded from the file.
        startHistory(history::learnerKey(UserRecord.RandomWord1, UserRecord.RandomWord2));
        if (!applyLogIn()) {
            services_.dialogs.MessageDlg(dialogs::Kind::Error,
                                         shownMessage(std::string(learners::kLoginRefused)),
                                         dialogs::mbOK);
            endProgram();
            return;
        }
    } else {
        CompletedLevel = static_cast<std::int8_t>(UserRecord.LastCompleted);
    }
    // Reached without a recorder only when there is no learner file. A click on Progress may
    // already have started one, and that one is kept.
    if (!RunHistory) {
        startHistory(history::learnerKey(UserRecord.RandomWord1, UserRecord.RandomWord2));
    }
    ProgressValid = 1;
    PreviousExercise = -1;
    // Comes last because the tabs depend on the level settled above: a stored level of 3 gives
    // four tabs, 0 to 3, with 3 current.
    RebuildTabs(CompletedLevel);
}

// True means a learner is settled, either by the right PIN or as a New User. A missing or closed
// dialog gives false, on which FormActivate ends the program.
bool TMainForm::applyLogIn() {
    TPasswordDlg* passwordDlg = dialog(dialogs_.passwordDlg);
    if (passwordDlg == nullptr) {
        return false;
    }
    passwordDlg->setLearner(UserRecord);
    const LoginResult login = passwordDlg->LogIn();
    if (login.modalResult == dialogs::mrOk) {
        CompletedLevel = login.completedLevel;
        return true;
    }
    // Yes is the dialog's New User answer; anything else that is not OK counts as a refused
    // log-in.
    if (login.modalResult != dialogs::mrYes) {
        return false;
    }
    EngineRecordRandom random(Engine.random());
    const dos::TimeOfDay now = dos::GetTime();
    // Only the record in memory is reset. The learner file keeps the old learner until a save
    // replaces it.
    learners::ResetUserRecord(UserRecord, random, today(),
                              {now.hour, now.minute, now.second, now.hundredths});
    // The key is taken after the reset, so that it comes from the new record's words and new runs
    // are not filed under the stored learner.
    RunHistory->setLearner(history::learnerKey(UserRecord.RandomWord1, UserRecord.RandomWord2));
    CompletedLevel = static_cast<std::int8_t>(UserRecord.LastCompleted);
    return true;
}

// The number of trials is read from the text of the Trials box, so that box must be up to date
// before this call.
void TMainForm::CheckProgress() {
    learners::CheckProgress(Edit_r1->text().toStdU32String(), currentExercise(), CompletedLevel,
                            UserRecord);
    // A completed exercise shows its exact chances at once.
    showOutcomes();
}

void TMainForm::ExerciseClick() {
    const learners::Offer offer =
        learners::exerciseOffer(ProgressValid, CompletedLevel, UserRecord);
    RebuildTabs(offer.lastTab);
    outside::OpenHelpTopic(services_.help, this, qs(offer.topic));
}

void TMainForm::learningpointClick() {
    const learners::Offer offer =
        learners::learningPointOffer(ProgressValid, CompletedLevel, UserRecord);
    RebuildTabs(offer.lastTab);
    // An empty topic means there is no learning point to open yet. The tabs have been rebuilt by
    // then in either case.
    if (offer.topic.empty()) {
        services_.dialogs.MessageDlg(dialogs::Kind::Error,
                                     shownMessage(std::string(learners::kLearningPointFirst)),
                                     dialogs::mbOK);
    } else {
        outside::OpenHelpTopic(services_.help, this, qs(offer.topic));
    }
}

void TMainForm::Logout1Click() {
    TNew_user* newUser = dialog(dialogs_.newUser);
    if (newUser == nullptr) {
        return;
    }
    newUser->setLearner(UserRecord);
    const NewUserResult answer = newUser->Ask(today());
    // Tested before the modal result, because cancelling can also give up the session's progress:
    // ProgressValid drops to 0 while the program stays open.
    if (answer.sessionIgnored) {
        ProgressValid = 0;
    }
    if (answer.modalResult != dialogs::mrOk) {
        return;
    }
    // An OK can still carry a refusal, as when the PIN typed is 24$8 and cannot be read as a
    // number. UserRecord is then left unchanged.
    if (answer.refusal) {
        // Nothing is written.
        services_.dialogs.MessageDlg(dialogs::Kind::Error, shownMessage(*answer.refusal),
                                     dialogs::mbOK);
        return;
    }
    // Name and PIN stay in memory, so a retry after a failed write shows what was typed;
    // only a save writes them.
    UserRecord = *answer.learner;
    if (const auto failure =
            learners::SaveUserRecord(services_.learnerFile.toStdString(), UserRecord)) {
        // The previous file is untouched; the learner may save again or leave.
        services_.dialogs.MessageDlg(dialogs::Kind::Error, shownFileError(*failure), dialogs::mbOK);
        return;
    }
    ProgressValid = 0;
    // Follows the successful write, since this drops the replaced learner's runs from the history
    // and keeps the new learner's. After a failed write both sets are still there.
    RunHistory->learnerSaved();
    endProgram();
}

void TMainForm::Exit1Click() {
    const int answer = services_.dialogs.MessageDlg(
        dialogs::Kind::Warning, shownMessage(std::string(learners::kNoSaveWarning)),
        dialogs::mbOK | dialogs::mbCancel);
    if (answer != dialogs::mrOk) {
        return;
    }
    learners::DeleteUserFile(services_.learnerFile.toStdString());
    // The history goes with the learner file.
    if (RunHistory) {
        RunHistory->discard();
    }
    endProgram();
}
