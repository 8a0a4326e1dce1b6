// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Random;

TEST(Random, FromSeedZeroTheDiceAreThese) {
    // Checked by hand for the first two: S = 1 gives R just above 1/2, face 4;
    // S = 134775814 gives R = 0.531..., face 4.
    const std::vector<int> expected{4, 4, 3, 5, 5, 2, 5, 4, 6, 6, 4, 6};
    Random random;
    std::vector<int> faces;
    for (std::size_t i = 0; i < expected.size(); ++i) faces.push_back(random.nextFace());
    EXPECT_EQ(faces, expected);
}

TEST(Random, FractionFollowsTheSeedFormula) {
    Random random;
    EXPECT_DOUBLE_EQ(random.next(), (1.0 + 2147483648.0) / 4294967296.0);
    EXPECT_EQ(random.seed(), 1u);
    EXPECT_DOUBLE_EQ(random.next(), (134775814.0 + 2147483648.0) / 4294967296.0);
    random.setSeed(0x7FFFFFFFu);
    // The product wraps mod 2^32 to 2012707836, so R is about 0.969.
    const std::uint32_t s = 0x7FFFFFFFu * 134775813u + 1u;
    const auto signedSeed = static_cast<std::int32_t>(s);
    EXPECT_DOUBLE_EQ(random.next(), (signedSeed + 2147483648.0) / 4294967296.0);
}

TEST(Random, FaceAndFractionConsumeOneDrawEach) {
    Random a;
    Random b;
    // Both start from seed 0 and stay in step; 6 * r is exact in a double, so truncating it must
    // match the integer route.
    for (int i = 0; i < 1000; ++i) {
        const double r = a.next();
        EXPECT_EQ(b.nextFace(), static_cast<int>(6 * r) + 1) << "draw " << i;
        EXPECT_EQ(a.seed(), b.seed());
    }
}

TEST(Random, RecordWordsFromSeedZeroAndFromTime) {
    Random random;
    EXPECT_EQ(random.nextBelow(65532), 0u);  // S = 1
    // S = 134775814, and S * 65532 / 2^32 is about 2056.4.
    EXPECT_EQ(random.nextBelow(65532), 2056u);
    EXPECT_EQ(random.nextBelow(65532), 56426u);

    const std::uint32_t seed = Random::seedFromTime(13, 7, 30, 45);
    EXPECT_EQ(seed, 30u * 16777216u + 45u * 65536u + 13u * 256u + 7u);
    random.setSeed(seed);
    EXPECT_EQ(random.nextBelow(65532), 29135u);
    EXPECT_EQ(random.nextBelow(65532), 62519u);
}

TEST(Random, SeedFromTimeWrapsAt32Bits) {
    // Seconds above 255 cannot come from a clock, but the sum is taken mod 2^32.
    EXPECT_EQ(Random::seedFromTime(0, 0, 256, 0), 0u);
    // Each field fits its own byte: 59, 99, 23, 59 are 3B, 63, 17, 3B.
    EXPECT_EQ(Random::seedFromTime(23, 59, 59, 99), 0x3B63173Bu);
}

}  // namespace
