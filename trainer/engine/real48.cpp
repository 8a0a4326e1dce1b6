// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "real48.h"

#include <bit>
#include <cmath>

namespace engine {

namespace {

__extension__ typedef unsigned __int128 Wide;

int bitLength(Wide v) {
    const auto high = static_cast<std::uint64_t>(v >> 64);
    if (high != 0)
        return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// magnitude * 2^exponent rounded to a 64-bit significand, ties to even. Callers that lost
// bits below the magnitude set its lowest bit ("jamming"); with at least two bits dropped
// here that keeps the rounding exact.
Extended roundTo64(bool negative, Wide magnitude, int exponent) {
    const int length = bitLength(magnitude);
    if (length <= 64) {
        return Extended::fromParts(negative, static_cast<std::uint64_t>(magnitude), exponent);
    }
    const int drop = length - 64;
    Wide keep = magnitude >> drop;
    const Wide rest = magnitude & ((Wide{1} << drop) - 1);
    const Wide half = Wide{1} << (drop - 1);
    if (rest > half || (rest == half && (keep & 1) != 0))
        ++keep;
    int shift = drop;
    if (keep >> 64 != 0) {
        keep >>= 1;
        ++shift;
    }
    return Extended::fromParts(negative, static_cast<std::uint64_t>(keep), exponent + shift);
}

bool magnitudeBelow(const Extended& a, const Extended& b) {
    if (a.exponent() != b.exponent())
        return a.exponent() < b.exponent();
    return a.significand() < b.significand();
}

Extended negated(const Extended& a) {
    return Extended::fromParts(!a.negative(), a.significand(), a.exponent());
}

}  // namespace

Extended Extended::fromParts(bool negative, std::uint64_t significand, int exponent) {
    Extended e;
    if (significand == 0)
        return e;
    const int shift = std::countl_zero(significand);
    e.negative_ = negative;
    e.significand_ = significand << shift;
    e.exponent_ = exponent - shift;
    return e;
}

Extended Extended::fromInteger(std::int64_t value) {
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return fromParts(negative, magnitude, 0);
}

Extended Extended::fromDouble(double value) {
    if (value == 0)
        return {};
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    return fromParts(value < 0, significand, exponent - 64);
}

Extended operator+(const Extended& a, const Extended& b) {
    if (a.isZero())
        return b;
    if (b.isZero())
        return a;
    const Extended& large = magnitudeBelow(a, b) ? b : a;
    const Extended& small = magnitudeBelow(a, b) ? a : b;
    // 62 bits of room below the larger significand keep guard and round bits exact.
    const Wide x = Wide{large.significand()} << 62;
    const Wide full = Wide{small.significand()} << 62;
    const int distance = large.exponent() - small.exponent();
    Wide y = 0;
    bool lost = true;
    if (distance < 126) {
        y = full >> distance;
        lost = (y << distance) != full;
    }
    if (lost)
        y |= 1;
    const bool sameSign = large.negative() == small.negative();
    const Wide sum = sameSign ? x + y : x - y;
    return roundTo64(large.negative(), sum, large.exponent() - 62);
}

Extended operator-(const Extended& a, const Extended& b) {
    return a + negated(b);
}

Extended operator*(const Extended& a, const Extended& b) {
    if (a.isZero() || b.isZero())
        return {};
    const Wide product = Wide{a.significand()} * b.significand();
    return roundTo64(a.negative() != b.negative(), product, a.exponent() + b.exponent());
}

Extended operator/(const Extended& a, const Extended& b) {
    // Division by zero does not arise: the divisors are trial counts and a non-zero mean.
    if (a.isZero() || b.isZero())
        return {};
    const Wide divisor = b.significand();
    const Wide numerator = Wide{a.significand()} << 64;
    Wide quotient = numerator / divisor;
    Wide remainder = numerator % divisor;
    // Three more quotient bits, then one for whatever remains.
    for (int i = 0; i < 3; ++i) {
        remainder <<= 1;
        const bool bit = remainder >= divisor;
        if (bit)
            remainder -= divisor;
        quotient = (quotient << 1) | Wide{bit};
    }
    quotient = (quotient << 1) | Wide{remainder != 0};
    return roundTo64(a.negative() != b.negative(), quotient, a.exponent() - b.exponent() - 64 - 4);
}

Extended sqrt(const Extended& a) {
    if (a.isZero() || a.negative())
        return {};
    // Spread the significand over 127 or 128 bits with an even exponent, so the integer
    // root has exactly 64 bits.
    int exponent = a.exponent() - 64;
    Wide m = Wide{a.significand()} << 64;
    if (exponent % 2 != 0) {
        m >>= 1;
        exponent += 1;
    }
    Wide rest = m;
    Wide root = 0;
    Wide bit = Wide{1} << 126;
    while (bit > rest) bit >>= 2;
    while (bit != 0) {
        if (rest >= root + bit) {
            rest -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
        bit >>= 2;
    }
    // The exact root lies above root + 1/2 exactly when m - root^2 > root; it is never a tie.
    if (rest > root)
        ++root;
    return roundTo64(false, root, exponent / 2);
}

double Extended::toReal48() const {
    if (isZero())
        return 0;
    std::uint64_t keep = significand_ >> 24;
    const std::uint64_t rest = significand_ & 0xFFFFFFu;
    int exponent = exponent_ + 24;
    if (rest >= 0x800000u)
        ++keep;  // ties away from zero
    if (keep >> 40 != 0) {
        keep >>= 1;
        ++exponent;
    }
    const double magnitude = std::ldexp(static_cast<double>(keep), exponent);
    if (magnitude < std::ldexp(1.0, -128))
        return 0;  // the format has no smaller numbers
    return negative_ ? -magnitude : magnitude;
}

long double Extended::toLongDouble() const {
    const long double magnitude = std::ldexp(static_cast<long double>(significand_), exponent_);
    return negative_ ? -magnitude : magnitude;
}

double roundToReal48(double value) {
    return Extended::fromDouble(value).toReal48();
}

}  // namespace engine
