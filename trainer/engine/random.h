// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The program's one pseudo-random generator. The same seed gives the same dice, so every
// start of the program throws the same sequence until a new learner record reseeds it.
namespace engine {

class Random {
  public:
    // The seed, 0 when the program starts.
    std::uint32_t seed() const { return seed_; }
    void setSeed(std::uint32_t seed) { seed_ = seed; }

    // Advances the seed (S * 134775813 + 1, mod 2^32) and returns
    // R = (S as signed 32-bit + 2^31) / 2^32, with 0 <= R < 1 held exactly.
    double next();
    // Advances the seed and returns a die face: the whole part of 6R, plus 1.
    int nextFace();
    // Advances the seed and returns the whole part of S * n / 2^32, S read unsigned:
    // a number from 0 to n - 1 (the learner record's random words use n = 65532).
    std::uint32_t nextBelow(std::uint32_t n);

    // The seed a new learner record starts from:
    // second * 2^24 + hundredths * 2^16 + hour * 2^8 + minute, mod 2^32.
    static std::uint32_t seedFromTime(int hour, int minute, int second, int hundredths);

  private:
    std::uint32_t advance();

    std::uint32_t seed_ = 0;
};

}  // namespace engine
