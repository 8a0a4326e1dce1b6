// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocalFigures.h"

#include <QCoreApplication>

namespace {

// lupdate reads the texts from the QT_TRANSLATE_NOOP3 marks; they are looked up here.
struct Text {
    // The order of these two fields matters: QT_TRANSLATE_NOOP3 drops its context and leaves a
    // braced pair, text first, comment second.
    const char* source;
    const char* comment;
};

// With no translation found, Qt hands back the source text, which is what keeps English figures
// unchanged.
QString translated(Text text) {
    return QCoreApplication::translate("figures", text.source, text.comment);
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The marks between digits: "2,176.5" with the language's own.
QString withLocalMarks(const QString& english) {
    const QString decimal = translated(QT_TRANSLATE_NOOP3("figures", ".", "decimal mark: 0.89"));
    const QString thousands =
        translated(QT_TRANSLATE_NOOP3("figures", ",", "thousands mark: 2,345"));
    QString out;
    for (qsizetype i = 0; i < english.size(); ++i) {
        const QChar c = english[i];
        // The neighbours are read from the English text, not from the output, so a mark already
        // replaced cannot disturb the next one. In "2,176.5" both marks stand between digits; a
        // mark at either end of the text is copied as it is.
        const bool between =
            i > 0 && i + 1 < english.size() && isDigit(english[i - 1]) && isDigit(english[i + 1]);
        if (between && c == QLatin1Char('.')) {
            out += decimal;
        } else if (between && c == QLatin1Char(',')) {
            out += thousands;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

// The marks go first, while the only points and commas are the engine's; the words put in
// afterwards are not searched for marks.
QString localFigures(const std::string& english) {
    QString text = withLocalMarks(QString::fromStdString(english));
    text.replace(QStringLiteral(" %"), translated(QT_TRANSLATE_NOOP3(
                                           "figures", " %", "a per cent sign after its number")));
    text.replace(QStringLiteral("under "),
                 translated(QT_TRANSLATE_NOOP3("figures", "under ", "under 0.1 %")));
    text.replace(QStringLiteral("over "),
                 translated(QT_TRANSLATE_NOOP3("figures", "over ", "over 99.9 %")));
    // The leading "1" belongs to the phrase, so a language can recast the whole of it. The number
    // after it stays: "1 in 1 million" becomes "1 von 1 million" in German before the scales are
    // handled.
    text.replace(QStringLiteral("1 in "),
                 translated(QT_TRANSLATE_NOOP3("figures", "1 in ", "1 in 112: odds")));
    text.replace(QStringLiteral(" to "),
                 translated(QT_TRANSLATE_NOOP3("figures", " to ", "88 % to 93 %")));
    text.replace(
        QStringLiteral("impossible"),
        translated(QT_TRANSLATE_NOOP3("figures", "impossible",
                                      "the chance of an outcome the exercise never gives")));
    // "1 in 14.2 million": the scale's word for one, or for more, after the number.
    const struct {
        const char* word;
        Text one;
        Text many;
    } scales[] = {
        {" million", QT_TRANSLATE_NOOP3("figures", " million", "1 million"),
         QT_TRANSLATE_NOOP3("figures", " million", "14.2 million")},
        {" billion", QT_TRANSLATE_NOOP3("figures", " billion", "1 billion"),
         QT_TRANSLATE_NOOP3("figures", " billion", "14.2 billion")},
        {" trillion", QT_TRANSLATE_NOOP3("figures", " trillion", "1 trillion"),
         QT_TRANSLATE_NOOP3("figures", " trillion", "14.2 trillion")},
    };
    for (const auto& scale : scales) {
        const QString word = QString::fromLatin1(scale.word);
        for (qsizetype at = 0; (at = text.indexOf(word, at)) >= 0;) {
            // The position is that of the blank before the scale word. In "1 von 1 million" a "1"
            // and a blank precede it, so the singular is taken; in "2.1 million" or "11 million"
            // the character before the "1" is no blank, so the plural is. The translation of "1 in
            // " must therefore end in an ordinary blank.
            const bool one =
                at >= 2 && text[at - 1] == QLatin1Char('1') && text[at - 2] == QLatin1Char(' ');
            const QString with = translated(one ? scale.one : scale.many);
            text.replace(at, word.size(), with);
            // Steps over the replacement, which may contain the English word again, as it does
            // when nothing is translated; searching from the same place would then never end.
            at += with.size();
        }
    }
    return text;
}
