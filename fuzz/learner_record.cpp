// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_targets.h"
#include "memory_file.h"

#include "learners/user_record.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kubos_fuzz {

namespace {

using learners::FileError;
using learners::UserRecord;

// A record no file holds, to see whether a refused read touched its target.
UserRecord sentinel() {
    UserRecord r;
    r.UserNameLength = 0xEE;
    r.UserNameChars.fill(0xA5);
    r.RandomWord1 = 0x1111;
    r.Pin = 0x2222;
    r.LastCompleted = -77;
    r.RandomWord2 = 0x3333;
    r.RecordDate = -1.5;
    return r;
}

void checkAccepted(learners::RecordBytes bytes, const UserRecord& record) {
    Check(learners::serialiseUserRecord(record) == bytes,
          "an accepted record does not write back byte for byte");
    Check(record.UserNameLength <= learners::kUserNameCapacity, "accepted a name over 30 bytes");
    Check(record.LastCompleted >= 0 && record.LastCompleted <= learners::kHighestExercise,
          "accepted a level outside 0 to 6");
    // Any date is usable: one that names no day decodes as 0/0/0, and the day rule holds.
    const learners::Date stored = learners::decodeDayNumber(record.RecordDate);
    Check(stored == learners::Date{} || (stored.Year >= 1 && stored.Year <= 9999),
          "a stored date decodes outside the years 1 to 9999");
    Check(record.RecordDate >= 1.0 || stored == learners::Date{},
          "a date of 0 or less does not decode as 0/0/0");
    learners::newUserAllowed(record.RecordDate, {2024, 6, 1});

    // The name as shown is the name saved again: every byte decodes and encodes back.
    const std::u32string name = learners::UserNameText(record);
    Check(name.size() == record.UserNameLength, "the name text has another length than stored");
    UserRecord again = record;
    Check(learners::setUserName(again, name), "the name read cannot be stored again");
    // Compared as bytes: a stored NaN date is never equal to itself.
    Check(learners::serialiseUserRecord(again) == bytes,
          "storing the name read changes the record");
}

}  // namespace

void LearnerRecord(Input data) {
    const std::string fileName = "kubos.cfg";
    std::optional<std::optional<FileError>> parsed;
    UserRecord parsedRecord = sentinel();
    if (data.size() >= learners::kUserRecordSize) {
        learners::RecordBytes bytes{};
        std::copy_n(data.begin(), bytes.size(), bytes.begin());
        parsed = learners::parseUserRecord(bytes, fileName, parsedRecord);
        if (!*parsed) {
            checkAccepted(bytes, parsedRecord);
        } else {
            Check(parsedRecord == sentinel(), "a refused record changed its target");
            Check((*parsed)->kind == FileError::Kind::NotALearnerFile,
                  "a refused record is not reported as a foreign file");
            Check((*parsed)->text.find(fileName) != std::string::npos,
                  "the refusal does not name the file");
        }
    }

    static MemoryFile file("kubos.cfg");
    file.fill(data);
    UserRecord loaded = sentinel();
    const auto error = learners::LoadUserRecord(file.path(), loaded);
    if (!parsed) {
        Check(error && error->kind == FileError::Kind::ReadBeyondEnd,
              "a file shorter than a record is not 'Read beyond end of file'");
        Check(loaded == sentinel(), "a short file changed the record");
        return;
    }
    // Bytes after the record do not matter.
    Check(error.has_value() == parsed->has_value(), "loading and parsing disagree");
    Check(learners::serialiseUserRecord(loaded) == learners::serialiseUserRecord(parsedRecord),
          "loading gives another record than parsing");
    if (error) {
        Check(error->kind == (*parsed)->kind, "loading and parsing refuse differently");
    }
}

}  // namespace kubos_fuzz
