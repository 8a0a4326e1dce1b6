// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language.h"

#include <cctype>

namespace figures {

namespace {

// A no-break space: a figure and its sign, or groups of digits, never part at a line's end.
#define NBSP "\u00A0"

// Builds the table for the language the engine's own texts are written in. Like the other builders
// it fills a Language field by field, and a string it does not set stays empty: eachBefore here,
// because English puts "each" after the percentage.
Language makeEnglish() {
    // decimal is a plain char without a default, so it has no defined value until it is set; a new
    // builder must set it, or get it from decimalComma. The strings and vectors start out empty.
    Language l;
    l.code = "en";
    l.decimal = '.';
    l.group = ",";
    l.percent = "%";
    l.windowPercent = " %";
    l.to = " to ";
    l.listAnd = " and ";
    l.oneIn = "1 in ";
    l.eachAfter = " each";
    l.under = "under ";
    l.over = "over ";
    l.impossible = "impossible";
    // The first word of an entry is the English one that localText searches for, the other two are
    // what it puts in its place for one and for more. localText returns before this step for
    // English, where all three are the same.
    l.scales = {{"million", "million", "million"},
                {"billion", "billion", "billion"},
                {"trillion", "trillion", "trillion"}};
    l.holdsBefore = " (holds ";
    l.holdsAfter = " of the time)";
    l.rowOutcomes = "Outcomes";
    l.rowMean = "Mean";
    l.rowSd = "Standard deviation";
    l.rowCv = "CV";
    l.rowMostLikely = "Most likely outcome";
    l.rowChance = "Chance that a Best of it is exactly right";
    l.rowMedian = "Median";
    l.rowSafe90 = "Safe, exceeded at most 1 time in 10";
    l.rowSafe95 = "Safe, exceeded at most 1 time in 20";
    l.pictureAlt = "How often each outcome comes up";
    l.pictureCaption =
        "How often each outcome comes up in the long run. The dark bars are the most likely "
        "outcomes, the dashed line is the mean, and the red and blue lines are the Safe levels "
        "exceeded at most one time in ten and one time in twenty.";
    l.pictureTitle = "Exercise %1: how often each outcome comes up";
    l.meanMark = "mean ";
    l.safe90Mark = "Safe, exceeded at most 1 time in 10: ";
    l.safe95Mark = "Safe, exceeded at most 1 time in 20: ";
    l.mostLikelyKey = "most likely: ";
    l.outcomeAxis = "outcome of one trial";
    l.shareAxis = "share of trials";
    // numberOf compares a whole word with this list, so a number must be a single word without
    // blanks. A word that is not listed, such as "twenty-five", is no number to it, and a sum that
    // contains one is passed over, not reported.
    l.numberWords = {
        {"one", 1},      {"two", 2},        {"three", 3},     {"four", 4},      {"five", 5},
        {"six", 6},      {"seven", 7},      {"eight", 8},     {"nine", 9},      {"ten", 10},
        {"eleven", 11},  {"twelve", 12},    {"thirteen", 13}, {"fourteen", 14}, {"fifteen", 15},
        {"sixteen", 16}, {"seventeen", 17}, {"eighteen", 18}, {"nineteen", 19}, {"twenty", 20},
        {"thirty", 30},  {"forty", 40},     {"fifty", 50},    {"sixty", 60},    {"seventy", 70},
        {"eighty", 80},  {"ninety", 90},    {"hundred", 100},
    };
    l.times = "times";
    l.plus = "plus";
    l.minus = "minus";
    // The fourth word of a sum in words must equal one of these exactly, capitals included. A verb
    // that is not listed leaves its sums unchecked.
    l.results = {"is", "are", "makes", "gives", "equals"};
    return l;
}

// What the three translations share: a decimal comma and a no-break space before "%".
Language decimalComma(std::string code, std::string group) {
    // Only the code, the separators and the percent signs are set here. The caller must add the
    // phrases, the scales and the words for sums, which are still empty on return.
    Language l;
    l.code = std::move(code);
    l.decimal = ',';
    l.group = std::move(group);
    // NBSP is a macro, not a constant, so that the compiler joins it with the literals beside it
    // into one string.
    l.percent = NBSP "%";
    l.windowPercent = NBSP "%";
    return l;
}

Language makeGerman() {
    Language l = decimalComma("de", ".");
    l.to = " bis ";
    l.listAnd = " und ";
    l.oneIn = "1 von ";
    // German puts its word before the percentage, so eachBefore is set and eachAfter stays empty,
    // the other way round from the other languages.
    l.eachBefore = "je ";
    l.under = "unter ";
    l.over = "über ";
    l.impossible = "unmöglich";
    // The names shift by one step: the English billion, 10^9, is a Milliarde, and the German
    // Billion is 10^12, the English trillion. The capital letters also keep an inserted word from
    // matching the lower-case English word searched for next.
    l.scales = {{"million", "Million", "Millionen"},
                {"billion", "Milliarde", "Milliarden"},
                {"trillion", "Billion", "Billionen"}};
    l.holdsBefore = " (stimmt in ";
    l.holdsAfter = " der Fälle)";
    l.rowOutcomes = "Ergebnisse";
    l.rowMean = "Mittelwert";
    l.rowSd = "Standardabweichung";
    l.rowCv = "Variationskoeffizient (VK)";
    l.rowMostLikely = "Wahrscheinlichstes Ergebnis";
    l.rowChance = "Chance, dass ein Beste mit diesem Wert genau stimmt";
    l.rowMedian = "Median";
    l.rowSafe90 = "Sicher, höchstens 1 von 10 Versuchen darüber";
    l.rowSafe95 = "Sicher, höchstens 1 von 20 Versuchen darüber";
    l.pictureAlt = "Wie oft jedes Ergebnis vorkommt";
    l.pictureCaption =
        "So oft kommt jedes Ergebnis auf lange Sicht vor. Die dunklen Balken sind die "
        "wahrscheinlichsten Ergebnisse, die gestrichelte Linie ist der Mittelwert, und die rote "
        "und die blaue Linie sind die Sicher-Werte, über denen höchstens einer von zehn und einer "
        "von zwanzig Versuchen landet.";
    l.pictureTitle = "Übung %1: wie oft jedes Ergebnis vorkommt";
    l.meanMark = "Mittelwert ";
    l.safe90Mark = "Sicher, höchstens 1 von 10 darüber: ";
    l.safe95Mark = "Sicher, höchstens 1 von 20 darüber: ";
    l.mostLikelyKey = "am wahrscheinlichsten: ";
    l.outcomeAxis = "Ergebnis eines Versuchs";
    l.shareAxis = "Anteil der Versuche";
    // One has two forms, before a noun and alone, and both must be listed. numberOf lowers the
    // case byte by byte, which is enough for "Zwölf" at the start of a sentence, as each word in
    // the list begins with an unaccented letter.
    l.numberWords = {
        {"ein", 1},       {"eins", 1},      {"zwei", 2},      {"drei", 3},      {"vier", 4},
        {"fünf", 5},      {"sechs", 6},     {"sieben", 7},    {"acht", 8},      {"neun", 9},
        {"zehn", 10},     {"elf", 11},      {"zwölf", 12},    {"dreizehn", 13}, {"vierzehn", 14},
        {"fünfzehn", 15}, {"sechzehn", 16}, {"siebzehn", 17}, {"achtzehn", 18}, {"neunzehn", 19},
        {"zwanzig", 20},  {"dreißig", 30},  {"vierzig", 40},  {"fünfzig", 50},  {"sechzig", 60},
        {"siebzig", 70},  {"achtzig", 80},  {"neunzig", 90},  {"hundert", 100},
    };
    l.times = "mal";
    l.plus = "plus";
    l.minus = "minus";
    l.results = {"ist", "sind", "ergibt", "ergeben", "macht", "machen", "gibt"};
    return l;
}

Language makeFrench() {
    // French separates groups of three digits with a no-break space, so a point between two digits
    // is never a separator here, and EnglishDigits notes each one as wrong.
    Language l = decimalComma("fr", NBSP);
    l.to = " à ";
    l.listAnd = " et ";
    l.oneIn = "1 sur ";
    l.eachAfter = " chacun";
    l.under = "moins de ";
    l.over = "plus de ";
    l.impossible = "impossible";
    // The order matters, because the French for 10^12 is "billion". localText goes through the
    // list from the top, so the English "billion" is gone before "trillion" becomes "billions".
    // The other way round, "2 trillion" would become "2 billions" and then "2 milliardss".
    l.scales = {{"million", "million", "millions"},
                {"billion", "milliard", "milliards"},
                {"trillion", "billion", "billions"}};
    l.holdsBefore = " (juste dans ";
    l.holdsAfter = " des cas)";
    l.rowOutcomes = "Résultats";
    l.rowMean = "Moyenne";
    l.rowSd = "Écart type";
    l.rowCv = "Coefficient de variation (CV)";
    l.rowMostLikely = "Résultat le plus probable";
    l.rowChance = "Chance qu’une Meilleure de cette valeur tombe juste";
    l.rowMedian = "Médiane";
    l.rowSafe90 = "Sûre, dépassée au plus 1 fois sur 10";
    l.rowSafe95 = "Sûre, dépassée au plus 1 fois sur 20";
    l.pictureAlt = "Fréquence de chaque résultat";
    l.pictureCaption =
        "La fréquence de chaque résultat à long terme. Les barres foncées sont les résultats "
        "les plus probables, la ligne en tirets est la moyenne, et les lignes rouge et bleue "
        "sont les niveaux Sûre dépassés au plus une fois sur dix et une fois sur vingt.";
    // French sets a space before a colon; the no-break one keeps the colon from starting a line of
    // its own.
    l.pictureTitle = "Exercice %1" NBSP ": fréquence de chaque résultat";
    l.meanMark = "moyenne ";
    l.safe90Mark = "Sûre, dépassée au plus 1 fois sur 10" NBSP ": ";
    l.safe95Mark = "Sûre, dépassée au plus 1 fois sur 20" NBSP ": ";
    l.mostLikelyKey = "les plus probables" NBSP ": ";
    l.outcomeAxis = "résultat d’un essai";
    l.shareAxis = "part des essais";
    // A hyphenated number counts as one word, since the text is split only at blanks: "dix-sept"
    // is found as 17.
    l.numberWords = {
        {"un", 1},      {"une", 1},     {"deux", 2},      {"trois", 3},      {"quatre", 4},
        {"cinq", 5},    {"six", 6},     {"sept", 7},      {"huit", 8},       {"neuf", 9},
        {"dix", 10},    {"onze", 11},   {"douze", 12},    {"treize", 13},    {"quatorze", 14},
        {"quinze", 15}, {"seize", 16},  {"dix-sept", 17}, {"dix-huit", 18},  {"dix-neuf", 19},
        {"vingt", 20},  {"trente", 30}, {"quarante", 40}, {"cinquante", 50}, {"soixante", 60},
        {"cent", 100},
    };
    l.times = "fois";
    l.plus = "plus";
    l.minus = "moins";
    l.results = {"font", "fait", "égale", "égalent", "donne", "donnent"};
    return l;
}

Language makeSpanish() {
    Language l = decimalComma("es", ".");
    l.to = " a ";
    l.listAnd = " y ";
    l.oneIn = "1 de cada ";
    l.eachAfter = " cada uno";
    l.under = "menos del ";
    l.over = "más del ";
    l.impossible = "imposible";
    // Spanish has no single word in this list for 10^9, so "mil millones" serves for one and for
    // more. It can hold a blank because these words are only inserted, never searched for.
    l.scales = {{"million", "millón", "millones"},
                {"billion", "mil millones", "mil millones"},
                {"trillion", "billón", "billones"}};
    l.holdsBefore = " (acierta el ";
    l.holdsAfter = " de las veces)";
    l.rowOutcomes = "Resultados";
    l.rowMean = "Media";
    l.rowSd = "Desviación típica";
    l.rowCv = "Coeficiente de variación (CV)";
    l.rowMostLikely = "Resultado más probable";
    l.rowChance = "Probabilidad de que una Mejor de ese valor acierte";
    l.rowMedian = "Mediana";
    l.rowSafe90 = "Segura, superada como mucho 1 vez de cada 10";
    l.rowSafe95 = "Segura, superada como mucho 1 vez de cada 20";
    l.pictureAlt = "Con qué frecuencia sale cada resultado";
    l.pictureCaption =
        "Con qué frecuencia sale cada resultado a la larga. Las barras oscuras son los "
        "resultados más probables, la línea discontinua es la media, y las líneas roja y azul "
        "son los niveles Segura que se superan como mucho una vez de cada diez y una vez de cada "
        "veinte.";
    l.pictureTitle = "Ejercicio %1: con qué frecuencia sale cada resultado";
    l.meanMark = "media ";
    l.safe90Mark = "Segura, superada como mucho 1 de cada 10: ";
    l.safe95Mark = "Segura, superada como mucho 1 de cada 20: ";
    l.mostLikelyKey = "más probable: ";
    l.outcomeAxis = "resultado de un ensayo";
    l.shareAxis = "proporción de ensayos";
    // The three forms of one cover both genders and the short form before a noun.
    l.numberWords = {
        {"un", 1},          {"uno", 1},        {"una", 1},         {"dos", 2},
        {"tres", 3},        {"cuatro", 4},     {"cinco", 5},       {"seis", 6},
        {"siete", 7},       {"ocho", 8},       {"nueve", 9},       {"diez", 10},
        {"once", 11},       {"doce", 12},      {"trece", 13},      {"catorce", 14},
        {"quince", 15},     {"dieciséis", 16}, {"diecisiete", 17}, {"dieciocho", 18},
        {"diecinueve", 19}, {"veinte", 20},    {"treinta", 30},    {"cuarenta", 40},
        {"cincuenta", 50},  {"sesenta", 60},   {"setenta", 70},    {"ochenta", 80},
        {"noventa", 90},    {"cien", 100},
    };
    l.times = "por";
    l.plus = "más";
    l.minus = "menos";
    l.results = {"es", "son", "da", "dan", "suman"};
    return l;
}

// Compares with the ASCII digits directly. std::isdigit must not be given a negative value, which
// a byte of an accented letter can be where char is signed.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Works on the text in place and from left to right. what must not be empty: an empty string is
// found at every position, and the loop would never end.
void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    // at moves past the inserted text, so a replacement that contains what it replaces, such as
    // "impossible" in French, is not found again without end.
    for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size())
        text.replace(at, what.size(), with);
}

}  // namespace

// There is one English object for the whole run, and callers may tell English by its address:
// buildProject compares a pointer from languageNamed with &english().
const Language& english() {
    // A static local is built on the first call and lives until the program ends, so the reference
    // stays valid.
    static const Language l = makeEnglish();
    return l;
}

const std::vector<Language>& translations() {
    // The vector is const and never grows, so pointers to its elements, as languageNamed returns
    // them, stay valid for the whole run.
    static const std::vector<Language> all{makeGerman(), makeFrench(), makeSpanish()};
    return all;
}

// The code must match exactly: "de" finds German, "DE" and "" find nothing. The caller does not
// own the result and must test it for null.
const Language* languageNamed(std::string_view code) {
    if (code == english().code)
        return &english();
    for (const Language& l : translations()) {
        if (l.code == code)
            return &l;
    }
    return nullptr;
}

// Changes both separators in a single pass that reads the source and writes to a new string. Two
// replacements in turn would mix them up: in German "2,176.5" must become "2.176,5", and a comma
// just written for the point would be taken for a group separator.
std::string localNumber(std::string_view english, const Language& language) {
    std::string out;
    for (std::size_t i = 0; i < english.size(); ++i) {
        const char c = english[i];
        // Only a point or comma with a digit on both sides belongs to a number. The comma in "6,
        // 12" and the full stop after "25." stay as they are, and the two tests of i keep the look
        // at the neighbours inside the text.
        const bool between =
            i > 0 && i + 1 < english.size() && isDigit(english[i - 1]) && isDigit(english[i + 1]);
        if (between && c == '.')
            out += language.decimal;
        else if (between && c == ',')
            out += language.group;
        else
            out += c;
    }
    return out;
}

std::string localText(std::string_view english, const Language& language) {
    // The numbers come first, while the text is still the engine's English. For German "0.89 % (1
    // in 112)" becomes "0,89 % (1 in 112)" here, and the steps below turn it into "0,89 % (1 von
    // 112)" with a no-break space before the sign.
    std::string text = localNumber(english, language);
    // English needs no words replaced, and keeps the plain blank before its percent sign.
    if (language.code == "en")
        return text;
    // This searches for an ordinary blank before the sign, so a no-break space already there is
    // left alone.
    replaceAll(text, " %", language.windowPercent);
    replaceAll(text, "under ", language.under);
    replaceAll(text, "over ", language.over);
    replaceAll(text, "1 in ", language.oneIn);
    replaceAll(text, " to ", language.to);
    // "1 in 14.2 million": one million, or many; the words come last, after the number.
    for (const Language::Scale& scale : language.scales) {
        // The leading blank makes the match start at a word, so " billion" is not found inside
        // another word.
        const std::string word = " " + scale.english;
        for (std::size_t at = 0; (at = text.find(word, at)) != std::string::npos;) {
            // The singular needs a 1 standing alone: the character before the word is 1 and the
            // one before that is a blank. "1 in 1 million" takes it; "11 million" and "1,1
            // million" have a digit or a comma there and take the plural.
            const bool one = at >= 2 && text[at - 1] == '1' && text[at - 2] == ' ';
            const std::string with = " " + (one ? scale.one : scale.many);
            text.replace(at, word.size(), with);
            // Moves past the new words. The French " million" contains the very word searched for,
            // and would be found again forever.
            at += with.size();
        }
    }
    replaceAll(text, "impossible", language.impossible);
    return text;
}

}  // namespace figures
