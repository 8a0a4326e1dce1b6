// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Phrases.h"

#include "i18n.h"
#include "system_error.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>
#include <vector>

namespace {

// The engine marks its phrases for the translators in this context.
constexpr char kContext[] = "engine";

// Falls back to the base class for English and looks everything else up by the English phrase. It
// holds no state: the language is asked for on each call, so one shared object follows a change of
// language.
class TranslatedWording final : public engine::Wording {
  public:
    // A figure's words stay English here: the texts pass through localFigures, which words
    // every figure the one way.
    std::string text(engine::Phrase phrase) const override {
        if (i18n::installedLanguage().isEmpty() || engine::wordsAFigure(phrase)) {
            return Wording::text(phrase);
        }
        return QCoreApplication::translate(kContext, engine::englishPhrase(phrase)).toStdString();
    }
    std::string counted(engine::Phrase phrase, std::uint32_t count) const override {
        // English takes the engine's own singular, which no translation file holds.
        if (i18n::installedLanguage().isEmpty()) {
            return Wording::counted(phrase, count);
        }
        // The count selects the plural form by the rules of the translation, which may differ from
        // English: French words zero as a singular.
        return QCoreApplication::translate(kContext, engine::englishPhrase(phrase), nullptr,
                                           static_cast<int>(count))
            .toStdString();
    }
};

// The plain logic's messages as it writes them, with %1 and %2 where it sets in a value;
// Phrases_test holds them to what it writes.
constexpr std::array kMessages{
    QT_TRANSLATE_NOOP("learners", "PIN not recognised, terminating KUBOS"),
    QT_TRANSLATE_NOOP("learners",
                      "You must complete an exercise before reading the learning point"),
    QT_TRANSLATE_NOOP("learners", "All work will be lost"),
    QT_TRANSLATE_NOOP("learners", "Do you want to make a new estimate?"),
    QT_TRANSLATE_NOOP("learners", "'%1' is not a valid integer value"),
    QT_TRANSLATE_NOOP("learners",
                      "The name cannot be stored: the character '%1' is not in the "
                      "Windows character set."),
    QT_TRANSLATE_NOOP("learners", "File access denied"),
    QT_TRANSLATE_NOOP("learners", "Disk full"),
    QT_TRANSLATE_NOOP("learners", "File not found"),
    QT_TRANSLATE_NOOP("learners", "File error: %1"),
    QT_TRANSLATE_NOOP("learners", "Read beyond end of file"),
    QT_TRANSLATE_NOOP("learners",
                      "%1 was not written by Kubos: its name is %2 characters long, "
                      "more than 30."),
    QT_TRANSLATE_NOOP("learners",
                      "%1 was not written by Kubos: its last exercise completed is "
                      "%2, not one of 0 to 6."),
    QT_TRANSLATE_NOOP("learners", "%1 was not written by Kubos: it is not an ordinary file."),
    QT_TRANSLATE_NOOP("learners", "Safe estimate is less than best estimate.\n\rPlease correct."),
    QT_TRANSLATE_NOOP("learners", "Grid index out of range"),
    QT_TRANSLATE_NOOP("learners", "it is not a run history exported by Kubos"),
    QT_TRANSLATE_NOOP("learners", "row %1 is not a run"),
};

// The pattern as an expression that takes its values, in order.
QRegularExpression expressionOf(const char* pattern) {
    // Turns "row %1 is not a run" into an anchored expression with one group where the marker
    // stood. Groups are numbered by their place in the English text, so a pattern has to name %1
    // before %2 for the values to go back into the right places.
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    const QString text = QString::fromUtf8(pattern);
    QString expression = QStringLiteral("^");
    qsizetype done = 0;
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The fixed text is escaped, so that full stops and brackets in a message stand only for
        // themselves.
        expression += QRegularExpression::escape(text.mid(done, m.capturedStart() - done)) +
                      QStringLiteral("(.*)");
        done = m.capturedEnd();
    }
    expression += QRegularExpression::escape(text.mid(done)) + QStringLiteral("$");
    // A value may hold a line break, which the dot would otherwise not match.
    return QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
}

}  // namespace

// Finds the pattern the English text fits, takes the values out of it and sets them into the
// translation. In Spanish "row 3 is not a run" fits "row %1 is not a run", gives the value "3" and
// comes out as "la fila 3 no es una serie".
QString shownMessage(const std::string& english) {
    const QString text = QString::fromStdString(english);
    if (i18n::installedLanguage().isEmpty()) {
        return text;
    }
    // Compiled once, on the first call that needs a translation. Entry i belongs to kMessages[i],
    // and the loop below relies on the two having the same order.
    static const std::vector<QRegularExpression> expressions = [] {
        std::vector<QRegularExpression> list;
        for (const char* pattern : kMessages) {
            list.push_back(expressionOf(pattern));
        }
        return list;
    }();
    for (std::size_t i = 0; i < kMessages.size(); ++i) {
        // The first pattern that fits decides, so a new pattern general enough to fit other
        // messages has to stand after them.
        const QRegularExpressionMatch match = expressions[i].match(text);
        if (!match.hasMatch()) {
            continue;
        }
        std::vector<std::string> values;
        // Group 0 is the whole match, so the values start at 1. A message without markers leaves
        // the list empty.
        for (int n = 1; n <= match.lastCapturedIndex(); ++n) {
            values.push_back(match.captured(n).toStdString());
        }
        const std::string translated =
            QCoreApplication::translate("learners", kMessages[i]).toStdString();
        // In one pass, so that a value's own "%2" is never taken for a place.
        return QString::fromStdString(
            values.size() < 2 ? engine::fill(translated, {values.empty() ? "" : values[0]})
                              : engine::fill(translated, {values[0], values[1]}));
    }
    return text;
}

// With a system error number the wording is made afresh from that number, and the text in the
// failure is not used. Without one, or in English, the text itself goes through shownMessage.
QString shownFileError(const learners::FileError& failure) {
    if (failure.systemError == 0 || i18n::installedLanguage().isEmpty()) {
        return shownMessage(failure.text);
    }
    return QCoreApplication::translate("learners", "File error: %1")
        .arg(i18n::systemErrorText(failure.systemError));
}

const engine::Wording& learnersWording() {
    // Made on first use and kept until the program ends, so callers may hold on to the reference.
    static const TranslatedWording words;
    return words;
}
