// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics.h"

#include "integer_text.h"
#include "real48.h"

#include <cmath>

namespace engine {

namespace {

// Accumulates trial results and renders them as panel texts. UpdateStatistics first stores the
// sums, then derives mean, standard deviation and CV in that order, because each step reads the
// rounded values stored before it. The texts are rebuilt last from the finished fields.
// formatFixed3 works on 128-bit integers so that rounding sees the exact binary value, and
// digitsOf prints such an integer.
__extension__ typedef unsigned __int128 Wide;

Extended ext(double stored) {
    return Extended::fromDouble(stored);
}
Extended ext(std::int64_t whole) {
    return Extended::fromInteger(whole);
}

std::string digitsOf(Wide value) {
    std::string digits;
    // The body runs at least once, so 0 yields "0" and not an empty string.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

}  // namespace

std::string formatFixed3(double value) {
    // value = significand * 2^exponent exactly; thousandths = value * 1000 rounded, an exact
    // half upwards in magnitude.
    Wide thousandths = 0;
    if (value != 0 && std::isfinite(value)) {
        int exponent = 0;
        const double fraction = std::frexp(std::fabs(value), &exponent);
        // The fraction lies in [0.5, 1), so scaling by 2^53 gives a whole number without loss.
        // 0.0625 becomes 2^52 with exponent -56; times 1000 and shifted down that is 62 with a
        // rest of exactly half, so 63 thousandths.
        const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
        exponent -= 53;
        const Wide scaled = Wide{significand} * 1000u;
        if (exponent >= 0) {
            thousandths = scaled << exponent;  // 6-byte reals stay far below 2^74
        } else if (exponent > -127) {
            // The shift is at most 126, within the width of the type. For still smaller values the
            // scaled number, below 2^63, is far under half a thousandth, and the result stays 0.
            const int shift = -exponent;
            thousandths = scaled >> shift;
            const Wide rest = scaled & ((Wide{1} << shift) - 1);
            if (rest >= (Wide{1} << (shift - 1)))
                ++thousandths;
        }
    }
    const auto decimals = static_cast<int>(thousandths % 1000);
    std::string text = digitsOf(thousandths / 1000) + ".";
    for (int unit = 100; unit >= 1; unit /= 10) {
        text += static_cast<char>('0' + decimals / unit % 10);
    }
    // The sign is decided after rounding, so -0.0004 prints as 0.000 without a minus.
    if (value < 0 && thousandths != 0)
        text = "-" + text;
    constexpr std::size_t kWidth = 8;
    return text.size() < kWidth ? std::string(kWidth - text.size(), ' ') + text : text;
}

void Statistics::UpdateStatistics(std::int32_t outcome, std::int32_t best, std::int32_t safe) {
    TrialStatistics& s = values_;
    ++s.Trials;
    s.Sum = (ext(s.Sum) + ext(std::int64_t{outcome})).toReal48();
    // The square is formed as a 32-bit integer.
    const auto square = static_cast<std::int32_t>(static_cast<std::uint32_t>(outcome) *
                                                  static_cast<std::uint32_t>(outcome));
    s.SumOfSquares = (ext(s.SumOfSquares) + ext(std::int64_t{square})).toReal48();
    const Extended trials = ext(std::int64_t{s.Trials});
    s.Mean = (ext(s.Sum) / trials).toReal48();
    if (s.Trials > 1) {
        // The stored mean is reused, as stored, in the variance.
        const Extended mean = ext(s.Mean);
        // Outcomes 2 and 4 give sum 6, squares 20 and mean 3, so the variance is (20 - 3 * (3 *
        // 2)) / 1 = 2. The grouping of the products matters, since each operation rounds.
        const Extended variance =
            (ext(s.SumOfSquares) - mean * (mean * trials)) / ext(std::int64_t{s.Trials} - 1);
        s.StdDev = sqrt(variance).toReal48();
        s.CV = s.Mean == 0 ? 0 : (ext(s.StdDev) / mean).toReal48();
    }
    if (outcome == best)
        ++s.CorrectBest;
    if (outcome <= safe)
        ++s.CorrectSafe;

    texts_.mean = formatFixed3(s.Mean);
    texts_.stdDev = formatFixed3(s.StdDev);
    texts_.cv = formatFixed3(s.CV);
    texts_.trials = decimalText(s.Trials);
    texts_.correctBest = decimalText(s.CorrectBest);
    texts_.correctSafe = decimalText(s.CorrectSafe);
}

void Statistics::ResetStatistics() {
    values_ = TrialStatistics{};
    texts_ = StatisticsTexts{};
}

}  // namespace engine
