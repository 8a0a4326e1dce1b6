// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress.h"

#include "cp1252.h"
#include "pin_filter.h"

#include <algorithm>
#include <array>

namespace learners {

namespace {

// Decides when a learner moves up a level, what the two help offers lead to, and what a save puts
// into the record. The level is held twice, in the caller's CompletedLevel and in
// record.LastCompleted: CheckProgress raises both together, while the offers recompute the first
// from the second through levelForOffer. The number that comes out picks the tab and indexes the
// topic tables. Nothing here touches the disk; prepareSave changes the record in memory and hands
// back a refusal as text.
constexpr std::array<std::string_view, kHighestExercise + 1> kExerciseTopics{"",
                                                                             "Kubossu_cs11",
                                                                             "Kubossu_cs12",
                                                                             "Kubossu_cs13",
                                                                             "Kubossu_cs14",
                                                                             "Kubossu_cs15",
                                                                             "Kubossu_cs16"};
// Indexed by the level already reached, not by the next exercise. Both tables are sized from
// kHighestExercise, so a higher limit needs a new topic in each of them.
constexpr std::array<std::string_view, kHighestExercise + 1> kLearningPointTopics{"",
                                                                                  "Kubossu_cs21",
                                                                                  "Kubossu_cs22",
                                                                                  "Kubossu_cs23",
                                                                                  "Kubossu_cs24",
                                                                                  "Kubossu_cs25",
                                                                                  "Kubossu_cs26"};

// The trial count field shows plain decimal digits; anything else counts as no trials.
std::optional<long> trialCount(std::u32string_view text) {
    // Nine digits give at most 999999999, which fits a 32-bit long, so the sum below cannot
    // overflow. Leading zeros count towards the nine.
    if (text.empty() || text.size() > 9) {
        return std::nullopt;
    }
    long value = 0;
    for (char32_t c : text) {
        // One foreign character discards the whole text: "1x" gives no number, not 1.
        if (c < U'0' || c > U'9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<long>(c - U'0');
    }
    return value;
}

int clampLevel(int level) {
    return std::clamp(level, 0, kHighestExercise);
}

// Shared by both offers so that they agree on the level. CompletedLevel is overwritten as a side
// effect, while the record stays as it is.
int levelForOffer(std::int16_t ProgressValid, std::int8_t& CompletedLevel,
                  const UserRecord& record) {
    CompletedLevel =
        static_cast<std::int8_t>(ProgressValid > 0 ? clampLevel(record.LastCompleted) : 0);
    // At level 2 this gives 3; at level 6 the sum 7 is cut back to 6, which keeps it a valid table
    // index.
    return std::min(CompletedLevel + 1, kHighestExercise);
}

}  // namespace

bool CheckProgress(std::u32string_view trialCountText, int exercise, std::int8_t& CompletedLevel,
                   UserRecord& record) {
    const auto trials = trialCount(trialCountText);
    // The optional is tested before it is dereferenced. At level 2 exercise 3 passes, but 2 and 5
    // do not. The upper limit keeps level 6 from becoming 7, a value parseUserRecord refuses on
    // the next load.
    if (!trials || *trials < kTrialsToComplete || exercise != CompletedLevel + 1 ||
        exercise > kHighestExercise) {
        return false;
    }
    record.LastCompleted = static_cast<std::int16_t>(exercise);
    CompletedLevel = static_cast<std::int8_t>(exercise);
    return true;
}

Offer exerciseOffer(std::int16_t ProgressValid, std::int8_t& CompletedLevel,
                    const UserRecord& record) {
    const int next = levelForOffer(ProgressValid, CompletedLevel, record);
    return {next, std::string(kExerciseTopics[static_cast<std::size_t>(next)])};
}

Offer learningPointOffer(std::int16_t ProgressValid, std::int8_t& CompletedLevel,
                         const UserRecord& record) {
    const int next = levelForOffer(ProgressValid, CompletedLevel, record);
    // Relies on levelForOffer having just set CompletedLevel; the caller's earlier value could be
    // stale or out of range.
    return {next, std::string(kLearningPointTopics[static_cast<std::size_t>(CompletedLevel)])};
}

std::optional<std::string> prepareSave(UserRecord& record, std::u32string_view name,
                                       std::u32string_view pinText, Date today) {
    // Only four digits are a PIN the log-in dialog can take again; a sign or '$' that
    // slipped past the key filter would store a number nobody can type.
    std::uint16_t pin = 0;
    if (!readPin(pinText, pin)) {
        return InvalidIntegerMessage(pinText);
    }
    // Working on a copy lets a refused name leave the caller's record untouched; the level and the
    // random words carry over.
    UserRecord updated = record;
    if (!setUserName(updated, name)) {
        const std::size_t bad = firstUnencodable(name);
        return "The name cannot be stored: the character '" + toUtf8(name.substr(bad, 1)) +
               "' is not in the Windows character set.";
    }
    updated.Pin = pin;
    updated.RecordDate = dayNumberOf(today);
    record = updated;
    return std::nullopt;
}

std::string InvalidIntegerMessage(std::u32string_view text) {
    return "'" + toUtf8(text) + "' is not a valid integer value";
}

}  // namespace learners
