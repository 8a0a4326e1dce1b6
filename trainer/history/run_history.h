// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

// The learner's run history: every run of exercises 1 to 6, kept in an SQLite file beside
// the learner file. Plain C++ on libsqlite3; the windows read it through this alone.
namespace history {

inline constexpr char kHistoryFileName[] = "kubos.hst";

// The history file in the learner file's folder.
std::filesystem::path historyPathBeside(const std::filesystem::path& learnerFile);

// Every file a history may leave behind: the database and SQLite's journal, write-ahead log
// and its index, which a process killed while writing leaves for the next open to recover.
std::vector<std::filesystem::path> historyFiles(const std::filesystem::path& history);

// Whose run it is: the two random words of the learner record, drawn afresh for every new
// learner (both 0 for one who never had a file).
std::uint32_t learnerKey(std::uint16_t randomWord1, std::uint16_t randomWord2);

// One run, as the statistics panel showed it when it ended, with the exact chances of the
// estimates chosen.
struct RecordedRun {
    std::int64_t id = 0;  // 0 until stored
    std::uint32_t learner = 0;
    std::string endedAt;  // ISO 8601 local time with its offset: "2027-01-05T14:03:09+01:00"
    int exercise = 0;     // 1 to 6
    std::int32_t best = 0;
    std::int32_t safe = 0;
    int trials = 0;
    int bestRight = 0;
    int safeRight = 0;
    double mean = 0;
    double stdDev = 0;
    double bestChance = 0;       // P(outcome = Best)
    double safeChance = 0;       // P(outcome <= Safe)
    double likeliestChance = 0;  // the chance of the most likely outcome
    friend bool operator==(const RecordedRun&, const RecordedRun&) = default;
};

// `when` as ISO 8601 local time with its offset.
std::string isoLocalTime(std::int64_t secondsSinceEpoch);

// Why the history could not be used, in words for the learner.
struct HistoryError {
    enum class Kind { CannotOpen, NotAHistory, Damaged, ReadOnly, DiskFull, Locked, Other };
    Kind kind = Kind::Other;
    std::string text;
    // Behind `text`, for wording it in another language: the system's errno, where a system
    // call failed, and SQLite's primary result code, where SQLite failed (0 for none).
    int systemError = 0;
    int databaseError = 0;
};

class RunHistory {
  public:
    explicit RunHistory(std::filesystem::path file);
    RunHistory(const RunHistory&) = delete;
    RunHistory& operator=(const RunHistory&) = delete;
    ~RunHistory();

    const std::filesystem::path& file() const { return file_; }
    bool isOpen() const { return db_ != nullptr; }

    // Opens the file, making a new one readable and writable by its owner only; a file of
    // something else is refused and left as it is.
    [[nodiscard]] std::optional<HistoryError> open();
    // Stores a new run (id 0, given its id) or replaces the stored one, in one transaction.
    [[nodiscard]] std::optional<HistoryError> store(RecordedRun& run);
    // The runs of `learner`, oldest first.
    [[nodiscard]] std::optional<HistoryError> load(std::uint32_t learner,
                                                   std::vector<RecordedRun>& runs);
    // Deletes the runs of every other learner.
    [[nodiscard]] std::optional<HistoryError> keepOnly(std::uint32_t learner,
                                                       std::uint32_t alsoKeep);
    void close();
    // Closes and deletes the history with everything SQLite left beside it.
    void remove();

  private:
    std::optional<HistoryError> failure(int code, const std::string& doing);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
};

}  // namespace history
