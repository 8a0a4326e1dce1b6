// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sums.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace figures {

namespace {

// The topic as plain text, with the entities of sums as their characters.
std::string PlainText(std::string_view html) {
    // Each sign of a sum gets one ASCII character of its own, so the code after this can look at
    // single bytes. readable turns them back for the messages.
    static const std::pair<std::string_view, std::string_view> kEntities[] = {
        {"&times;", "*"}, {"&radic;", "V"},    {"&sup2;", "^"}, {"&minus;", "-"},
        {"&asymp;", "~"}, {"&hellip;", "..."}, {"&nbsp;", " "},
    };
    std::string text;
    for (std::size_t i = 0; i < html.size();) {
        if (html[i] == '<') {
            const std::size_t close = html.find('>', i);
            // Goes on after the tag; one that is never closed takes the rest of the text with it.
            i = close == std::string_view::npos ? html.size() : close + 1;
            // A blank stands for the tag, so the numbers in two neighbouring cells of a table, 12
            // and 25, do not become 1225.
            text += ' ';
            continue;
        }
        bool replaced = false;
        for (const auto& [entity, with] : kEntities) {
            if (html.substr(i).starts_with(entity)) {
                text += with;
                i += entity.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            // "…" and "≈" typed as themselves.
            if (html.substr(i).starts_with("\xE2\x80\xA6")) {
                text += "...";
                // The character takes three bytes in UTF-8, and i must pass all of them, or the
                // rest would be copied as stray bytes.
                i += 3;
            } else if (html.substr(i).starts_with("\xE2\x89\x88")) {
                text += '~';
                i += 3;
            } else if (html.substr(i).starts_with("\xC2\xA0")) {  // no-break spaces
                // No-break spaces become plain blanks, which the later steps know as the only
                // kind: they split words there and drop the one before "%".
                text += ' ';
                i += 2;
            } else if (html.substr(i).starts_with("\xE2\x80\xAF")) {
                text += ' ';
                i += 3;
            } else {
                // The condition moves i on before either branch is read, so html[i - 1] is the
                // character just tested. A line break becomes a blank, so a sum may run over two
                // lines of the source.
                text += html[i++] == '\n' ? ' ' : html[i - 1];
            }
        }
    }
    return text;
}

// Decides how far a side reaches. "=" and "~" are not among the characters, so a side ends at the
// next sign; a comma or a letter other than V ends it too.
bool isSumCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == ' ' || c == '*' || c == '/' || c == '+' ||
           c == '-' || c == '(' || c == ')' || c == 'V' || c == '^' || c == '%';
}

// A side worked out: + - * / ( ) V (square root of what follows), ^ (squared) and a number's
// % (hundredths).
class Side {
  public:
    // Only a view is kept, so the string must outlive the Side.
    explicit Side(std::string_view text) : text_(text) {}

    // Nothing when the side is no sum of numbers.
    std::optional<double> value() {
        // The whole side must be used up. "12 25" stops after 12 with text left over, and gives
        // nothing rather than 12.
        const std::optional<double> v = sum();
        skipBlanks();
        if (!v || at_ != text_.size())
            return std::nullopt;
        return v;
    }

  private:
    void skipBlanks() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }
    bool take(char c) {
        skipBlanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // The lowest level, which calls product, which calls factor, so "*" binds tighter than "+".
    // Working from left to right makes 10 - 3 - 2 come to 5. A missing part on any level empties v
    // and ends the loops above it.
    std::optional<double> sum() {
        std::optional<double> v = product();
        while (v) {
            if (take('+')) {
                const auto next = product();
                v = next ? std::optional(*v + *next) : std::nullopt;
            } else if (take('-')) {
                const auto next = product();
                v = next ? std::optional(*v - *next) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }
    std::optional<double> product() {
        std::optional<double> v = factor();
        while (v) {
            if (take('*')) {
                const auto next = factor();
                v = next ? std::optional(*v * *next) : std::nullopt;
            } else if (take('/')) {
                const auto next = factor();
                // Dividing by zero gives nothing, so the side counts as no sum instead of
                // comparing with infinity.
                v = next && *next != 0 ? std::optional(*v / *next) : std::nullopt;
            } else {
                break;
            }
        }
        return v;
    }
    // "V" takes the next factor only: "V9 + 16" is 19, while "V(9 + 16)" is 5. There is no sign
    // before a number, so a side that begins with "-" has no value.
    std::optional<double> factor() {
        std::optional<double> v;
        if (take('V')) {
            v = factor();
            // The root of a negative number gives nothing, as it would be NaN, which no comparison
            // finds equal.
            return v && *v >= 0 ? std::optional(std::sqrt(*v)) : std::nullopt;
        }
        if (take('(')) {
            v = sum();
            if (!take(')'))
                return std::nullopt;
        } else {
            v = number();
        }
        while (v && take('^')) v = *v * *v;
        return v;
    }
    std::optional<double> number() {
        skipBlanks();
        const std::size_t from = at_;
        // A point belongs to the number only when a digit follows, so a full stop after it is left
        // in the text.
        while (at_ < text_.size() && ((text_[at_] >= '0' && text_[at_] <= '9') ||
                                      (text_[at_] == '.' && at_ + 1 < text_.size() &&
                                       text_[at_ + 1] >= '0' && text_[at_ + 1] <= '9'))) {
            ++at_;
        }
        if (at_ == from)
            return std::nullopt;
        // strtod needs a string that ends in a null character, which a view into a longer text
        // does not have.
        const double v = std::strtod(std::string(text_.substr(from, at_ - from)).c_str(), nullptr);
        // The percent sign must follow the digits directly: "2%" is 0.02.
        if (at_ < text_.size() && text_[at_] == '%') {
            ++at_;
            return v / 100;
        }
        return v;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// Half a unit of the last digit printed in the number that ends `side`: 0.0005 for 1.708,
// 0.005 for 2%.
double halfUnitOfLast(std::string_view side) {
    std::size_t end = side.find_last_not_of(' ');
    if (end == std::string_view::npos)
        return 0.5;
    const bool percent = side[end] == '%';
    // The comparison also steps end back over the sign, to the last digit. With nothing before the
    // sign there is no digit to judge by.
    if (percent && end-- == 0)
        return 0.5;
    int decimals = 0;
    // This counts all digits at the end, whole or decimal. They are decimals only if a point
    // stands before them, which is tested below: "1.708" has three and gives 0.0005, while "300"
    // also has three but no point, and gives 0.5.
    for (std::size_t i = end + 1; i-- > 0 && side[i] >= '0' && side[i] <= '9';) ++decimals;
    const std::size_t dot = end + 1 - static_cast<std::size_t>(decimals);
    const double half = 0.5 * std::pow(10.0, -(dot > 0 && side[dot - 1] == '.' ? decimals : 0));
    return percent ? half / 100 : half;
}

std::string Trimmed(std::string_view s) {
    // A side of blanks only comes back empty, and Side finds no number in it.
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos)
        return {};
    return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

// A sum in the characters the reader sees.
std::string readable(const std::string& sum) {
    std::string out;
    for (const char c : sum) {
        switch (c) {
            case '*':
                out += "\u00D7";
                break;
            case 'V':
                out += "\u221A";
                break;
            case '^':
                out += "\u00B2";
                break;
            case '~':
                out += "\u2248";
                break;
            default:
                out += c;
        }
    }
    return out;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The plain text with its numbers in English digits, for a language with a decimal comma:
// "2.176.782.336" loses its points, "3,5" becomes "3.5" and "56 %" "56%". A decimal point,
// which such a language never writes, is noted as wrong.
std::string EnglishDigits(std::string text, const Language& language,
                          std::vector<std::string>& wrong) {
    // English text is already in the form the checks read.
    if (language.decimal == '.')
        return text;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool between =
            i > 0 && i + 1 < text.size() && isDigit(text[i - 1]) && isDigit(text[i + 1]);
        // The blank between a number and its "%" goes, because Side accepts the sign only directly
        // after the digits.
        if (c == ' ' && i > 0 && isDigit(text[i - 1]) && i + 1 < text.size() &&
            text[i + 1] == '%') {
            continue;
        } else if (between && c == ',') {
            out += '.';
        } else if (between && c == '.') {
            std::size_t digits = 0;
            while (i + 1 + digits < text.size() && isDigit(text[i + 1 + digits])) ++digits;
            // A point separates groups only in a language that uses it so, and only before exactly
            // three digits: the German "2.176" becomes "2176". In "3.5" one digit follows, so it
            // is noted.
            if (language.group != "." || digits != 3) {
                // Goes back to the first digit before the point, so the message shows "12.5" and
                // not just ".5".
                std::size_t from = i;
                while (from > 0 && isDigit(text[from - 1])) --from;
                wrong.push_back("\"" + text.substr(from, i + 1 + digits - from) +
                                "\" is written with a decimal point");
                // The point stays, so the number still compares equal to the English one, and the
                // note about its point is what gets reported.
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

// A number written in digits ("25", "12.25") or as a word ("twelve"); nothing otherwise.
std::optional<double> numberOf(std::string_view word, const Language& language) {
    std::string lower(word);
    // The cast is needed because tolower must not be given a negative value, which a byte of an
    // accented letter may be.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, value] : language.numberWords) {
        if (lower == name)
            return value;
    }
    if (lower.empty() || lower.find_first_not_of("0123456789.") != std::string::npos)
        return std::nullopt;
    return std::strtod(lower.c_str(), nullptr);
}

// The sums a topic states in words, "twelve times 25 is 300": a number, "times", "plus" or
// "minus", a number, then "is", "are", "makes", "gives" or "equals" and the result; in the
// words of the topic's language.
void checkSumsInWords(const std::string& text, const Language& language,
                      std::vector<std::string>& wrong) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < text.size();) {
        // After the last blank find returns npos, which min turns into the end of the text; i then
        // lies past the end and the loop stops.
        const std::size_t end = std::min(text.find(' ', i), text.size());
        if (end > i)
            words.emplace_back(text.substr(i, end - i));
        i = end + 1;
    }
    // Takes the punctuation off the result only, so "300." is read as 300. A comma after one of
    // the first two numbers means that the words are no single sum.
    const auto bare = [](std::string word) {
        while (!word.empty() &&
               std::string_view(",;:.!?)").find(word.back()) != std::string_view::npos)
            word.pop_back();
        return word;
    };
    const std::vector<std::string>& results = language.results;
    // Looks at five words at a time, moving on by one. Adding 4 to i, rather than taking 4 from
    // the size, keeps a text of fewer words from wrapping round below zero.
    for (std::size_t i = 0; i + 4 < words.size(); ++i) {
        const std::string& sign = words[i + 1];
        const char op = sign == language.times   ? '*'
                        : sign == language.plus  ? '+'
                        : sign == language.minus ? '-'
                                                 : 0;
        const bool result =
            std::find(results.begin(), results.end(), words[i + 3]) != results.end();
        const std::string last = bare(words[i + 4]);
        const std::optional<double> a = numberOf(words[i], language);
        const std::optional<double> b = numberOf(words[i + 2], language);
        const std::optional<double> c = numberOf(last, language);
        if (op == 0 || !result || !a || !b || !c)
            continue;
        const double worked = op == '*' ? *a * *b : op == '+' ? *a + *b : *a - *b;
        // For "onze fois 25 font 300" the sum is 275, and a gap of 25 is more than the 0.5 allowed
        // for a whole number. A result in words also gets 0.5. The tiny addition covers binary
        // rounding when the gap is exactly half a unit.
        if (std::abs(worked - *c) > halfUnitOfLast(last) + 1e-9) {
            char shown[64];
            std::snprintf(shown, sizeof shown, "%.6g", worked);
            wrong.push_back("\"" + words[i] + " " + sign + " " + words[i + 2] + " " + words[i + 3] +
                            " " + last + "\" works out as " + shown);
        }
    }
}

}  // namespace

std::vector<std::string> wrongSums(std::string_view html, const Language& language) {
    std::vector<std::string> wrong;
    // The digits are converted first, as both checks read English numbers. Notes about decimal
    // points therefore stand before the wrong sums in the result.
    const std::string text = EnglishDigits(PlainText(html), language, wrong);
    checkSumsInWords(text, language, wrong);
    // Each sign and the sides around it: to the left as far as sum characters reach, to the
    // right up to the next sign or the end of the run.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '=' && text[i] != '~')
            continue;
        // The run ends at another sign, so in a chain such as 2 * 6 = 12 = 3 * 4 each sign is
        // checked with the two sides next to it.
        std::size_t from = i;
        while (from > 0 && isSumCharacter(text[from - 1])) --from;
        std::size_t to = i + 1;
        while (to < text.size() && isSumCharacter(text[to])) ++to;
        std::string left = Trimmed(std::string_view(text).substr(from, i - from));
        std::string right = Trimmed(std::string_view(text).substr(i + 1, to - i - 1));
        // A number closing a sentence keeps its full stop out of the sum.
        while (!right.empty() && right.back() == '.') right.pop_back();
        // Dots inside a side stand for terms left out, so it cannot be worked out. Those at the
        // end of the right side are gone by now, so a result such as "1.708..." is still checked.
        if (left.find("...") != std::string::npos || right.find("...") != std::string::npos)
            continue;
        const std::optional<double> l = Side(left).value();
        const std::optional<double> r = Side(right).value();
        // Sides that are words (a name = its value) are no sum.
        if (!l || !r || (left + right).find_first_of("*/+-V^") == std::string::npos)
            continue;
        // "=" holds to the last printed digit; "&asymp;" also within one per cent.
        const double gap = std::abs(*l - *r);
        const bool holds =
            gap <= halfUnitOfLast(right) + 1e-9 || (text[i] == '~' && gap <= 0.01 * std::abs(*r));
        if (!holds) {
            char worked[64];
            std::snprintf(worked, sizeof worked, "%.6g", *l);
            wrong.push_back("\"" + readable(left + " " + text[i] + " " + right) +
                            "\" works out as " + worked);
        }
    }
    return wrong;
}

std::vector<std::string> numbersIn(std::string_view html, const Language& language) {
    // Points written as decimals are not reported from here; wrongSums notes them when it checks
    // the same topic.
    std::vector<std::string> ignored;
    const std::string text = EnglishDigits(PlainText(html), language, ignored);
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (!isDigit(text[i])) {
            ++i;
            continue;
        }
        const std::size_t from = i;
        // A point is taken only with a digit after it, so the 25 that ends a sentence is "25" and
        // not "25.".
        while (i < text.size() && (isDigit(text[i]) ||
                                   (text[i] == '.' && i + 1 < text.size() && isDigit(text[i + 1]))))
            ++i;
        // Digits after a letter name a key ("F1", "Pos1"), not a figure.
        if (from == 0 || !std::isalpha(static_cast<unsigned char>(text[from - 1])))
            numbers.push_back(text.substr(from, i - from));
    }
    // The order is that of strings, with "12" before "2", and difference compares in the same way.
    // The numbers stay as written, so "3.5" and "3.50" are different.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace figures
