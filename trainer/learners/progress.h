// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "day_number.h"
#include "user_record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the learner moves from exercise to exercise, and what Save stores.
namespace learners {

// A run of the next exercise with this many trials completes it.
inline constexpr long kTrialsToComplete = 12;

inline constexpr std::string_view kLearningPointFirst =
    "You must complete an exercise before reading the learning point";
inline constexpr std::string_view kNoSaveWarning = "All work will be lost";
inline constexpr std::string_view kLoginRefused = "PIN not recognised, terminating KUBOS";
inline constexpr std::string_view kInstructionsTopic = "Cs_Introduction";

// The unlock rule, at the stop of a run of `exercise`: with at least 12 trials (the
// text of the trial count field; empty means none) and `exercise` the one after
// CompletedLevel, both CompletedLevel and LastCompleted become `exercise`. True when
// the level was raised.
bool CheckProgress(std::u32string_view trialCountText, int exercise, std::int8_t& CompletedLevel,
                   UserRecord& record);

// What "&Exercise" and "Learning point" offer.
struct Offer {
    int lastTab = 0;    // RebuildTabs(lastTab)
    std::string topic;  // the help topic to open; empty: show kLearningPointFirst
};

// CompletedLevel becomes LastCompleted while progress is valid, else 0; the tabs go up
// to the next exercise, at most 6, and the topic explains that exercise.
Offer exerciseOffer(std::int16_t ProgressValid, std::int8_t& CompletedLevel,
                    const UserRecord& record);
// As ExerciseOffer, but the topic is the learning point of the level reached.
Offer learningPointOffer(std::int16_t ProgressValid, std::int8_t& CompletedLevel,
                         const UserRecord& record);

// Save: the name (cut to 30 characters), the PIN typed in the new-user dialog and today's
// date. On a refusal the message to show is returned and the record is left unchanged.
std::optional<std::string> prepareSave(UserRecord& record, std::u32string_view name,
                                       std::u32string_view pinText, Date today);

// "'text' is not a valid integer value".
std::string InvalidIntegerMessage(std::u32string_view text);

}  // namespace learners
