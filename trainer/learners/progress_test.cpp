// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress.h"

#include "cp1252.h"

#include <gtest/gtest.h>

namespace learners {
namespace {

// Checks the unlock rule, the two help offers and the preparation of a save, all on records in
// memory. The unlock cases run as a table through one parameterised test, which starts with both
// copies of the level equal and expects them to end equal. The offer tests pass in a
// CompletedLevel left over from earlier calls, so they also show that it is recomputed from the
// record. The save tests compare the whole record before and after a refusal.
struct UnlockCase {
    const char* name;
    std::u32string trials;
    int exercise;
    int levelBefore;
    int levelAfter;
};

class Unlock : public testing::TestWithParam<UnlockCase> {};

TEST_P(Unlock, RaisesTheLevelOnlyForTheNextExerciseWithTwelveTrials) {
    const UnlockCase& c = GetParam();
    std::int8_t CompletedLevel = static_cast<std::int8_t>(c.levelBefore);
    UserRecord record;
    record.LastCompleted = static_cast<std::int16_t>(c.levelBefore);
    const bool raised = CheckProgress(c.trials, c.exercise, CompletedLevel, record);
    EXPECT_EQ(CompletedLevel, c.levelAfter);
    EXPECT_EQ(record.LastCompleted, c.levelAfter);
    // The return value must be true exactly when the level moved, so it is derived from the two
    // levels and not listed in the table.
    EXPECT_EQ(raised, c.levelAfter != c.levelBefore);
}

// Apart from the passing rows, each row breaks one condition: too few or unreadable trials at the
// right exercise, or ample trials at the wrong one. 11 and 12 sit on either side of the limit, and
// lastExercise reaches the top level, 6.
INSTANTIATE_TEST_SUITE_P(Cases, Unlock,
                         testing::Values(UnlockCase{"elevenTrials", U"11", 3, 2, 2},
                                         UnlockCase{"twelveTrials", U"12", 3, 2, 3},
                                         UnlockCase{"manyTrials", U"250", 1, 0, 1},
                                         UnlockCase{"noTrials", U"", 3, 2, 2},
                                         UnlockCase{"lowerExercise", U"40", 2, 2, 2},
                                         UnlockCase{"skippingAhead", U"40", 5, 2, 2},
                                         UnlockCase{"exerciseZero", U"40", 0, 0, 0},
                                         UnlockCase{"lastExercise", U"12", 6, 5, 6},
                                         UnlockCase{"notANumber", U"1x", 3, 2, 2}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Offers, ExerciseOffersTheNextTabAndItsTopic) {
    UserRecord record;
    std::int8_t CompletedLevel = 0;
    for (int level = 0; level <= 6; ++level) {
        record.LastCompleted = static_cast<std::int16_t>(level);
        const Offer offer = exerciseOffer(1, CompletedLevel, record);
        // Levels 5 and 6 both lead to exercise 6, as there is no seventh tab.
        const int next = std::min(level + 1, 6);
        EXPECT_EQ(CompletedLevel, level);
        EXPECT_EQ(offer.lastTab, next);
        EXPECT_EQ(offer.topic, "Kubossu_cs1" + std::to_string(next));
    }
}

TEST(Offers, LearningPointOpensTheLevelReached) {
    UserRecord record;
    std::int8_t CompletedLevel = 0;
    record.LastCompleted = 6;
    Offer offer = learningPointOffer(1, CompletedLevel, record);
    EXPECT_EQ(offer.lastTab, 6);
    EXPECT_EQ(offer.topic, "Kubossu_cs26");
    // Going down from 6 to 2 shows that the level follows the record and does not keep the highest
    // value seen. The tabs reach 3 while the topic stays with level 2.
    record.LastCompleted = 2;
    offer = learningPointOffer(1, CompletedLevel, record);
    EXPECT_EQ(offer.lastTab, 3);
    EXPECT_EQ(offer.topic, "Kubossu_cs22");
    // Level 0: tabs 0 and 1, and no topic but the message.
    record.LastCompleted = 0;
    offer = learningPointOffer(1, CompletedLevel, record);
    EXPECT_EQ(offer.lastTab, 1);
    EXPECT_TRUE(offer.topic.empty());
}

TEST(Offers, AConfirmedCancelStartsFromLevelZeroButKeepsTheRecord) {
    UserRecord record;
    record.LastCompleted = 4;
    std::int8_t CompletedLevel = 4;
    // ProgressValid of 0 makes the offer ignore the stored level 4, so CompletedLevel drops to 0
    // and exercise 1 is offered.
    const Offer offer = exerciseOffer(0, CompletedLevel, record);
    EXPECT_EQ(CompletedLevel, 0);
    EXPECT_EQ(offer.lastTab, 1);
    EXPECT_EQ(offer.topic, "Kubossu_cs11");
    EXPECT_EQ(record.LastCompleted, 4);
    EXPECT_TRUE(learningPointOffer(0, CompletedLevel, record).topic.empty());
}

TEST(Save, StoresTheFirstThirtyCharactersThePinAndToday) {
    UserRecord record;
    record.LastCompleted = 3;
    const std::u32string name = U"Bartholomew Fitzgerald-Montague Jr";  // 34
    EXPECT_EQ(prepareSave(record, name, U"0815", {1997, 1, 1}), std::nullopt);
    EXPECT_EQ(UserNameText(record), name.substr(0, 30));
    EXPECT_EQ(record.UserNameLength, 30);
    // The PIN is kept as a number, so the leading zero of "0815" is not stored.
    EXPECT_EQ(record.Pin, 815);
    // Day 1 is 1 January of year 1 in the Gregorian calendar, which makes 1 January 1997 day
    // 729025.
    EXPECT_EQ(record.RecordDate, 729025.0);
    EXPECT_EQ(record.LastCompleted, 3);
}

TEST(Save, RefusesAPinThatIsNotFourDigitsAndChangesNothing) {
    UserRecord record;
    record.Pin = 1111;
    const UserRecord before = record;
    // Three of these have four characters but not four digits, and the last has too few digits.
    // Length alone is therefore not enough to pass.
    for (const char32_t* pin : {U"12!4", U"-123", U"$1FF", U"123"}) {
        const auto message = prepareSave(record, U"Ann", pin, {2024, 1, 1});
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(*message, "'" + toUtf8(pin) + "' is not a valid integer value");
        EXPECT_EQ(record, before);
    }
}

TEST(Save, RefusesANameTheFileCannotHold) {
    UserRecord record;
    const UserRecord before = record;
    const auto message = prepareSave(record, U"Łukasz", U"1234", {2024, 1, 1});
    ASSERT_TRUE(message.has_value());
    // These two bytes are the UTF-8 form of the first letter, U+0141, which Windows-1252 lacks.
    // The message has to name that character.
    EXPECT_NE(message->find("\xC5\x81"), std::string::npos) << *message;
    EXPECT_EQ(record, before);
}

}  // namespace
}  // namespace learners
