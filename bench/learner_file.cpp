// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a learner file (name "Bench", PIN 1234, exercise 3 completed) to the path given,
// so a start-up opens with the log-in dialog.
#include "learners/user_record.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_learner_file PATH\n");
        return 2;
    }
    learners::UserRecord record;
    learners::setUserName(record, U"Bench");
    record.Pin = 1234;
    record.LastCompleted = 3;
    record.RecordDate = 739000;
    if (const auto failure = learners::SaveUserRecord(argv[1], record)) {
        std::fprintf(stderr, "bench_learner_file: %s\n", failure->text.c_str());
        return 1;
    }
    return 0;
}
