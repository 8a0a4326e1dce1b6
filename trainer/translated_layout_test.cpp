// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// In every shipped language each text of the main window, the Outcomes window, the About
// box, the two learner dialogs and setup's window fits its control, and a control that grows with
// its text keeps to its panel and clear of its neighbours; measured on the real widgets with their
// own faces.
#include "About.h"
#include "Dialog.h"
#include "KeyboardStyle.h"
#include "Login.h"
#include "Main.h"
#include "Main_h.h"
#include "Outcomes.h"
#include "Progress.h"
#include "dos.h"
#include "i18n.h"
#include "main_form_testing.h"
#include "product_group.h"
#include "setup_form_testing.h"
#include "widgets/SpinEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>
#include <utility>

namespace {

// What the user reads: a shortcut's '&' is drawn as an underline, not as a letter.
QString shownText(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

QString nameOf(const QWidget* w) {
    return QStringLiteral("%1 \"%2\"")
        .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                       : w->objectName(),
             w->property("text").toString());
}

// Width and height a control needs to show its whole text; empty when it has none.
QSize neededSize(const QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    const QStyle* style = w->style();
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty()) {
            return {};
        }
        const int width = label->contentsRect().width();
        if (label->wordWrap()) {
            const QRect wrapped =
                fm.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, label->text());
            // A word longer than the line is cut, not wrapped.
            int widest = 0;
            for (const QString& word : label->text().split(QLatin1Char(' '))) {
                widest = std::max(widest, fm.horizontalAdvance(word));
            }
            return {std::max(widest, wrapped.width()),
                    wrapped.height() + label->height() - label->contentsRect().height()};
        }
        return {fm.horizontalAdvance(shownText(label->text())) + label->width() - width,
                fm.height()};
    }
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    if (button == nullptr || button->text().isEmpty()) {
        return {};
    }
    const int text = fm.horizontalAdvance(shownText(button->text()));
    if (qobject_cast<const QCheckBox*>(w) != nullptr) {
        return {style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                    style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w) + text,
                fm.height()};
    }
    if (qobject_cast<const QRadioButton*>(w) != nullptr) {
        return {style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                    style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w) + text,
                fm.height()};
    }
    // A push button draws its picture and text side by side inside its frame, a few
    // pixels in from each edge.
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
    const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return {text + picture + 2 * (frame + 2), fm.height()};
}

// Every control with a text below `top` that `top` shows, its parent included when it has
// one; a page behind a tab is checked when it is the one shown.
QList<QWidget*> textControls(QWidget* top) {
    QList<QWidget*> found;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (w->isVisibleTo(top) && !neededSize(w).isEmpty()) {
            found << w;
        }
    }
    return found;
}

QString placeOf(const QWidget* w) {
    return QStringLiteral("%1 (%2..%3, %4..%5)")
        .arg(nameOf(w))
        .arg(w->x())
        .arg(w->x() + w->width())
        .arg(w->y())
        .arg(w->y() + w->height());
}

// A control by its class and designed place, which no translation moves.
QString keyOf(const QWidget* w) {
    return QStringLiteral("%1@%2,%3")
        .arg(QString::fromLatin1(w->metaObject()->className()))
        .arg(w->x())
        .arg(w->y());
}

constexpr int kGap = 3;

// Setup's window talks to no Program Manager here.
class NoProgramManager final : public setup::ProgmanConversation {
  public:
    void Open() override {}
    bool Execute(const QString&, bool) override { return true; }
    void Close() override {}
};

using Overlaps = std::map<std::pair<QString, QString>, QString>;

// The text controls that overlap a sibling, with what to say of each.
Overlaps overlapsIn(QWidget* top) {
    Overlaps overlaps;
    for (QWidget* w : textControls(top)) {
        for (QObject* other : w->parentWidget()->children()) {
            auto* sibling = qobject_cast<QWidget*>(other);
            // Two texts side by side need a gap to read as two.
            if (sibling != nullptr && sibling != w && !sibling->isWindow() &&
                sibling->geometry().intersects(w->geometry().adjusted(-kGap, 0, kGap, 0))) {
                overlaps[{keyOf(w), keyOf(sibling)}] =
                    QStringLiteral("%1 overlaps %2").arg(placeOf(w), placeOf(sibling));
            }
        }
    }
    return overlaps;
}

// The faults of `top` in this language: texts cut, controls outside their room, overlaps
// the English window does not have.
QStringList faultsIn(QWidget* top, const Overlaps& english) {
    QStringList faults;
    for (QWidget* w : textControls(top)) {
        const QSize needed = neededSize(w);
        if (needed.width() > w->width() || needed.height() > w->height()) {
            faults << QStringLiteral("%1 needs %2x%3, has %4x%5")
                          .arg(nameOf(w))
                          .arg(needed.width())
                          .arg(needed.height())
                          .arg(w->width())
                          .arg(w->height());
        }
        const QRect room = w->parentWidget()->rect();
        if (!room.contains(w->geometry())) {
            faults << QStringLiteral("%1 leaves its %2x%3 panel")
                          .arg(placeOf(w))
                          .arg(room.width())
                          .arg(room.height());
        }
    }
    // Tab titles keep to their tabs, and the tabs to their bar.
    for (const QTabBar* bar : top->findChildren<QTabBar*>()) {
        for (int tab = 0; tab < bar->count(); ++tab) {
            const int needed = bar->fontMetrics().horizontalAdvance(shownText(bar->tabText(tab)));
            if (needed > bar->tabRect(tab).width() || !bar->rect().contains(bar->tabRect(tab))) {
                faults << QStringLiteral("tab \"%1\" needs %2 pixels, has %3 of a %4 wide bar")
                              .arg(bar->tabText(tab))
                              .arg(needed)
                              .arg(bar->tabRect(tab).width())
                              .arg(bar->width());
            }
        }
    }
    // Table headings keep to their columns.
    for (const QTableView* table : top->findChildren<QTableView*>()) {
        const QFontMetrics fm = table->horizontalHeader()->fontMetrics();
        const QAbstractItemModel* model = table->model();
        for (int col = 0; model != nullptr && col < model->columnCount(); ++col) {
            const QString text = model->headerData(col, Qt::Horizontal).toString();
            if (fm.horizontalAdvance(text) + 2 > table->columnWidth(col)) {
                faults << QStringLiteral("heading \"%1\" is wider than its %2 pixel column")
                              .arg(text)
                              .arg(table->columnWidth(col));
            }
        }
    }
    for (const auto& [pair, fault] : overlapsIn(top)) {
        if (!english.contains(pair)) {
            faults << fault;
        }
    }
    return faults;
}

// Menu bar titles in one row inside the window.
QStringList menuFaults(QMenuBar* bar) {
    QStringList faults;
    const QList<QAction*> actions = bar->actions();
    for (QAction* action : actions) {
        const QRect place = bar->actionGeometry(action);
        if (!bar->rect().contains(place) || place.y() != bar->actionGeometry(actions[0]).y()) {
            faults << QStringLiteral("menu \"%1\" is at %2,%3, outside the bar's one row")
                          .arg(action->text())
                          .arg(place.x())
                          .arg(place.y());
        }
    }
    return faults;
}

// What `top` shows, by place: every text control's text, and the tab titles and table
// headings.
std::map<QString, QString> shownTexts(QWidget* top) {
    std::map<QString, QString> shown;
    for (QWidget* w : textControls(top)) {
        shown[keyOf(w)] = w->property("text").toString();
    }
    for (const QTabBar* bar : top->findChildren<QTabBar*>()) {
        for (int tab = 0; tab < bar->count(); ++tab) {
            shown[keyOf(bar) + QStringLiteral(" tab %1").arg(tab)] = bar->tabText(tab);
        }
    }
    for (const QTableView* table : top->findChildren<QTableView*>()) {
        const QAbstractItemModel* model = table->model();
        for (int col = 0; model != nullptr && col < model->columnCount(); ++col) {
            shown[keyOf(table) + QStringLiteral(" heading %1").arg(col)] =
                model->headerData(col, Qt::Horizontal).toString();
        }
    }
    return shown;
}

// The texts a language's file keeps as they are in English ("OK", "Navigation").
QSet<QString> keptInEnglish(const QString& language) {
    QFile file(QStringLiteral(KUBOS_TRANSLATIONS_DIR "/kubos_%1.ts").arg(language));
    QSet<QString> kept;
    if (!file.open(QIODevice::ReadOnly)) {
        return kept;
    }
    QXmlStreamReader xml(&file);
    QString source;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement()) {
            continue;
        }
        // A text's elements (a "\r" as <byte/>, the plural forms) are read as part of it.
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QLatin1String("translation")) {
            if (xml.readElementText(QXmlStreamReader::IncludeChildElements) == source) {
                kept << source;
            }
        } else if (xml.name() != QLatin1String("TS") && xml.name() != QLatin1String("context") &&
                   xml.name() != QLatin1String("message")) {
            xml.skipCurrentElement();
        }
    }
    return kept;
}

// Texts the window still shows in English though the language translates them: a text
// not through tr(), or through tr() in a context no translation is looked up in.
QStringList englishLeft(const std::map<QString, QString>& english,
                        const std::map<QString, QString>& shown, const QSet<QString>& kept) {
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    QStringList faults;
    for (const auto& [place, text] : shown) {
        const auto before = english.find(place);
        if (before != english.end() && before->second == text && text.contains(letter) &&
            !kept.contains(text)) {
            faults << QStringLiteral("%1 still shows \"%2\"").arg(place, text);
        }
    }
    return faults;
}

}  // namespace

class TranslatedLayoutTest : public MainFormTestBase {
    Q_OBJECT

    learners::UserRecord record{};
    std::map<QString, Overlaps> english;
    std::map<QString, QString> englishTitles;
    std::map<QString, std::map<QString, QString>> englishTexts;

    void speak(const QString& language) {
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
        QVERIFY(i18n::installTranslations(*QCoreApplication::instance(), language));
    }

    // A run of exercise 1 stopped after twelve trials, so the Progress window has a row, a
    // page and a verdict to show.
    void runExercise1() {
        ui().TabSet1->setCurrentIndex(1);
        ui().SpinEdit1->stepBy(3);
        ui().SpinEdit2->stepBy(2);
        ui().BitBtn1->click();
        QVERIFY(form->running());
        for (int guard = 0; guard < 100000 && ui().Edit_r1->text() != QStringLiteral("12");
             ++guard) {
            ui().Timer1Timer();
        }
        boxes->answers = {dialogs::mrNo};
        ui().BitBtn1->click();
        QVERIFY(!form->running());
    }

    // The windows as the program shows them, each checked by `check`.
    void eachWindow(const std::function<void(const QString&, QWidget*)>& check) {
        freshServices();
        startedForm();
        // All exercises open and one with the worksheet shown, so every panel is there.
        ui().RebuildTabs(6);
        ui().TabSet1->setCurrentIndex(3);
        form->show();
        check(QStringLiteral("main window"), form.get());
        ui().OutcomesClick();
        // Its layout places the controls once it is shown.
        QVERIFY(QTest::qWaitForWindowExposed(ui().OutcomesWindow));
        QCoreApplication::processEvents();
        check(QStringLiteral("Outcomes"), ui().OutcomesWindow);
        ui().OutcomesWindow->close();
        runExercise1();
        // After a run of a completed exercise: the estimates, their hit rates, exact chances
        // and luck's bands.
        ui().OutcomesClick();
        QVERIFY(QTest::qWaitForWindowExposed(ui().OutcomesWindow));
        QCoreApplication::processEvents();
        check(QStringLiteral("Outcomes after a run"), ui().OutcomesWindow);
        ui().OutcomesWindow->close();
        ui().Progress->trigger();
        QVERIFY(ui().ProgressWindow != nullptr && ui().ProgressWindow->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(ui().ProgressWindow));
        QCoreApplication::processEvents();
        for (int page = 0; page < ui().ProgressWindow->Pages->count(); ++page) {
            ui().ProgressWindow->Pages->setCurrentIndex(page);
            QCoreApplication::processEvents();
            check(QStringLiteral("Progress %1").arg(page + 1), ui().ProgressWindow);
        }
        ui().ProgressWindow->close();
        TAboutBox about;
        about.show();
        check(QStringLiteral("About"), &about);
        TPasswordDlg login(*boxes, *help);
        login.setLearner(record);
        login.show();
        check(QStringLiteral("Log In"), &login);
        TNew_user newUser(*boxes, *help);
        newUser.setLearner(record);
        newUser.show();
        check(QStringLiteral("New User"), &newUser);
        // Setup with every step's hint shown; nothing it is asked reaches a drive.
        dos::Dos drives{dos::DriveTable{}};
        NoProgramManager progman;
        TForm1 setupWindow(
            SetupServices{*boxes, drives, &progman, QStringLiteral("A:\\Setup.exe"), {}, {}});
        SetupFormTesting setup(setupWindow);
        setup.ShowSteps();
        setup.Label4->show();
        setupWindow.show();
        check(QStringLiteral("Setup"), &setupWindow);
        form.reset();
    }

    // With KUBOS_LAYOUT_SHOTS naming a folder, each window's picture goes there for a
    // translator to look at: <language>-<window>.png.
    static void keepPicture(const QString& language, const QString& window, QWidget* top) {
        const QString folder = qEnvironmentVariable("KUBOS_LAYOUT_SHOTS");
        if (folder.isEmpty()) {
            return;
        }
        const QString name = QStringLiteral("%1/%2-%3.png")
                                 .arg(folder, language.isEmpty() ? QStringLiteral("en") : language,
                                      QString(window).replace(QLatin1Char(' '), QLatin1Char('-')));
        QVERIFY2(top->grab().save(name), qPrintable(name));
    }

  private slots:
    void initTestCase() {
        QApplication::setStyle(keyboardStyle());
        speak(QString());
        eachWindow([this](const QString& window, QWidget* top) {
            keepPicture(QString(), window, top);
            english[window] = overlapsIn(top);
            englishTitles[window] = top->windowTitle();
            englishTexts[window] = shownTexts(top);
            QVERIFY2(faultsIn(top, english[window]).isEmpty(),
                     qPrintable(faultsIn(top, english[window]).join(QLatin1Char('\n'))));
        });
    }

    void cleanup() { speak(QString()); }

    void everyTextFits_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : i18n::shippedLanguages()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void everyTextFits() {
        QFETCH(QString, language);
        speak(language);
        const QSet<QString> kept = keptInEnglish(language);
        QVERIFY2(!kept.isEmpty(), qPrintable(language));
        QStringList faults;
        eachWindow([&](const QString& window, QWidget* top) {
            // A window still in English would pass every check without showing one.
            if (window != QLatin1String("main window")) {
                QVERIFY2(top->windowTitle() != englishTitles[window], qPrintable(window));
            }
            keepPicture(language, window, top);
            for (const QString& fault : englishLeft(englishTexts[window], shownTexts(top), kept) +
                                            faultsIn(top, english[window])) {
                faults << window + QStringLiteral(": ") + fault;
            }
            if (auto* mainForm = qobject_cast<TMainForm*>(top)) {
                for (const QString& fault : menuFaults(mainForm->menuBar())) {
                    faults << window + QStringLiteral(": ") + fault;
                }
            }
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TranslatedLayoutTest)
#include "translated_layout_test.moc"
