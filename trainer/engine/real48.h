// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The 6-byte real of the statistics, and the 80-bit extended arithmetic that produces it.
//
// A 6-byte real has a 40-bit significand (39 stored bits and an implicit one), an 8-bit
// biased exponent and a sign; it holds numbers of magnitude 2^-128 up to below 2^127 and 0.
// Every such value is exactly a double, so stored values are kept in doubles.
//
// The arithmetic is done in software rather than with long double: an Extended has a 64-bit
// significand and each operation rounds its exact result to nearest, ties to even, as the
// x87 does at extended precision. That gives the same stored values on every platform, also
// where long double is not the x87 format; where it is, the tests check the two agree.
namespace engine {

class Extended {
  public:
    Extended() = default;
    // Exact for every integer of up to 64 bits.
    static Extended fromInteger(std::int64_t value);
    // Exact for every double.
    static Extended fromDouble(double value);

    // Each operation is correctly rounded to a 64-bit significand, ties to even.
    friend Extended operator+(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a, const Extended& b);
    friend Extended operator*(const Extended& a, const Extended& b);
    friend Extended operator/(const Extended& a, const Extended& b);
    // The square root, correctly rounded; a negative operand gives 0 (a variance that
    // rounding pushed below zero).
    friend Extended sqrt(const Extended& a);

    bool isZero() const { return significand_ == 0; }
    bool negative() const { return negative_; }
    // The significand with its leading one at bit 63, or 0 for zero.
    std::uint64_t significand() const { return significand_; }
    // The value is significand * 2^exponent.
    int exponent() const { return exponent_; }

    // Rounds to the 6-byte real: 40-bit significand, to nearest, ties away from zero.
    // Magnitudes below the format's smallest become 0; larger than its largest are not
    // produced by the statistics and are left as rounded (not clipped).
    double toReal48() const;
    // The exact value as a long double (exact where long double has 64 significand bits).
    long double toLongDouble() const;

    // significand * 2^exponent with the given sign, exactly; the significand need not be
    // normalised.
    static Extended fromParts(bool negative, std::uint64_t significand, int exponent);

  private:
    bool negative_ = false;
    std::uint64_t significand_ = 0;
    int exponent_ = 0;
};

// A double rounded to the 6-byte real (see Extended::toReal48).
double roundToReal48(double value);

}  // namespace engine
