// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random.h"

namespace engine {

std::uint32_t Random::advance() {
    seed_ = seed_ * 134775813u + 1u;
    return seed_;
}

double Random::next() {
    // Adding 2^31 to the signed reading is flipping the top bit of the unsigned one.
    const std::uint32_t offset = advance() ^ 0x80000000u;
    return static_cast<double>(offset) / 4294967296.0;
}

int Random::nextFace() {
    // floor(6R) computed exactly in integers: R = offset / 2^32.
    const std::uint32_t offset = advance() ^ 0x80000000u;
    return static_cast<int>((std::uint64_t{offset} * 6u) >> 32) + 1;
}

std::uint32_t Random::nextBelow(std::uint32_t n) {
    return static_cast<std::uint32_t>((std::uint64_t{advance()} * n) >> 32);
}

std::uint32_t Random::seedFromTime(int hour, int minute, int second, int hundredths) {
    return (static_cast<std::uint32_t>(second) << 24) +
           (static_cast<std::uint32_t>(hundredths) << 16) +
           (static_cast<std::uint32_t>(hour) << 8) + static_cast<std::uint32_t>(minute);
}

}  // namespace engine
