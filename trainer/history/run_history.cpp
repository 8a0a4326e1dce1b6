// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_history.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace history {

namespace {

// "KUBO": marks a history among SQLite files, so another database is never written into.
constexpr int kApplicationId = 0x4B55424F;
// Written as user_version when the table is made. open() refuses a file with any other number, so
// raising it without a conversion step shuts out the existing histories.
constexpr int kSchemaVersion = 1;
// A second trainer writing the same history holds it for a moment only.
constexpr int kBusyMilliseconds = 100;

// The column names are repeated in the statements of store() and load() and must change with them.
// IF NOT EXISTS lets a second program that also found the file empty pass over a table the first
// has just made.
constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS runs("
    " id INTEGER PRIMARY KEY,"
    " learner INTEGER NOT NULL,"
    " ended_at TEXT NOT NULL,"
    " exercise INTEGER NOT NULL CHECK (exercise BETWEEN 1 AND 6),"
    " best INTEGER NOT NULL, safe INTEGER NOT NULL,"
    " trials INTEGER NOT NULL CHECK (trials >= 1),"
    " best_right INTEGER NOT NULL, safe_right INTEGER NOT NULL,"
    " mean REAL NOT NULL, std_dev REAL NOT NULL,"
    " best_chance REAL NOT NULL, safe_chance REAL NOT NULL, likeliest_chance REAL NOT NULL)";

// A prepared statement, finalised on every path out.
class Statement {
  public:
    // If the SQL does not compile, statement_ stays null, which sqlite3_finalize accepts; callers
    // check prepared() before they bind or step. Only the first statement of the text is compiled.
    Statement(sqlite3* db, const char* sql) {
        code_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }
    int prepared() const { return code_; }
    void bind(int at, std::int64_t value) { sqlite3_bind_int64(statement_, at, value); }
    void bind(int at, double value) { sqlite3_bind_double(statement_, at, value); }
    void bind(int at, const std::string& value) {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so the string need not outlive the
        // call. Parameters count from 1, while the columns read below count from 0.
        sqlite3_bind_text(statement_, at, value.c_str(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT);
    }
    int step() { return sqlite3_step(statement_); }
    std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
    double real(int column) const { return sqlite3_column_double(statement_, column); }
    std::string text(int column) const {
        // SQLite gives a null pointer for a NULL value, which must not reach std::string.
        const auto* chars = sqlite3_column_text(statement_, column);
        return chars != nullptr ? reinterpret_cast<const char*>(chars) : "";
    }

  private:
    sqlite3_stmt* statement_ = nullptr;
    int code_ = SQLITE_OK;
};

// Runs a statement that returns no rows.
int execute(sqlite3* db, const char* sql) {
    Statement statement(db, sql);
    if (statement.prepared() != SQLITE_OK) {
        return statement.prepared();
    }
    int code = SQLITE_ROW;
    while (code == SQLITE_ROW) {
        code = statement.step();
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// The value of a pragma that reads one number.
int readPragma(sqlite3* db, const char* sql, std::int64_t& value) {
    Statement statement(db, sql);
    if (statement.prepared() != SQLITE_OK) {
        return statement.prepared();
    }
    const int code = statement.step();
    if (code == SQLITE_ROW) {
        value = statement.integer(0);
        return SQLITE_OK;
    }
    // Without a row, value keeps what it had and the code is SQLITE_DONE, which open() treats as a
    // failure because it is not SQLITE_OK.
    return code;
}

// Makes the file, if there is none, readable and writable by its owner only before SQLite
// opens it; an existing file of this user is made so too. Never follows a link.
int prepareFile(const std::filesystem::path& file) {
    // The mode counts only for a file made here, which is therefore private from its first moment.
    // O_NOFOLLOW makes a link fail, and O_NONBLOCK keeps the call from waiting on a special file
    // such as a pipe.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK,
                          S_IRUSR | S_IWUSR);
    if (fd < 0) {
        // A read-only file still opens for reading; SQLite says what it can do with it.
        return errno == EACCES || errno == EROFS ? 0 : errno;
    }
    struct stat info {};
    int error = 0;
    // Works on the open descriptor, so what is tested and changed is the file that was opened,
    // even if its name is given to another meanwhile. Anything but a regular file is refused. A
    // mode of 0644 has 044 in common with 077, so it becomes 0600.
    if (::fstat(fd, &info) != 0) {
        error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        error = EINVAL;
    } else if ((info.st_mode & 077) != 0 && info.st_uid == ::geteuid()) {
        ::fchmod(fd, S_IRUSR | S_IWUSR);
    }
    ::close(fd);
    return error;
}

// Rolls back on leaving the scope unless commit() succeeded, so an early return leaves no
// half-done change.
class Transaction {
  public:
    // IMMEDIATE takes the write lock at the start, so another writer shows up in begun() and not
    // halfway through the work.
    explicit Transaction(sqlite3* db) : db_(db) { code_ = execute(db, "BEGIN IMMEDIATE"); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction() {
        // A transaction that never began has nothing to undo; one whose commit failed is still
        // rolled back.
        if (code_ == SQLITE_OK && !committed_) {
            execute(db_, "ROLLBACK");
        }
    }
    int begun() const { return code_; }
    int commit() {
        const int code = execute(db_, "COMMIT");
        committed_ = code == SQLITE_OK;
        return code;
    }

  private:
    sqlite3* db_;
    int code_;
    bool committed_ = false;
};

}  // namespace

std::filesystem::path historyPathBeside(const std::filesystem::path& learnerFile) {
    return learnerFile.parent_path() / kHistoryFileName;
}

std::vector<std::filesystem::path> historyFiles(const std::filesystem::path& history) {
    std::vector<std::filesystem::path> files{history};
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        // The suffix is added to the whole file name, extension included, since that is how SQLite
        // names its companion files.
        files.emplace_back(history.string() + suffix);
    }
    return files;
}

std::uint32_t learnerKey(std::uint16_t randomWord1, std::uint16_t randomWord2) {
    // Widened before the shift: a 16-bit word would be promoted to a signed int, and a set top bit
    // would land in its sign. The words 0x1234 and 0xABCD give 0x1234ABCD.
    return std::uint32_t{randomWord1} << 16 | randomWord2;
}

std::string isoLocalTime(std::int64_t secondsSinceEpoch) {
    const auto when = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    ::localtime_r(&when, &local);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
    // ISO 8601 writes the offset as +01:00.
    std::string iso = text;
    // %z gives an offset such as +0100, so the colon goes before the last two characters:
    // 2027-01-05T14:03:09+0100 ends in +01:00. The length test keeps the position valid if
    // strftime wrote nothing.
    if (iso.size() >= 5) {
        iso.insert(iso.size() - 2, ":");
    }
    return iso;
}

RunHistory::RunHistory(std::filesystem::path file) : file_(std::move(file)) {}

RunHistory::~RunHistory() {
    close();
}

std::optional<HistoryError> RunHistory::failure(int code, const std::string& doing) {
    HistoryError error;
    // The connection reports extended codes, whose low byte is the primary one.
    // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xFF is 5, SQLITE_BUSY, so it counts as Locked. The
    // text below still uses the full code.
    switch (code & 0xFF) {
        case SQLITE_NOTADB:
            error.kind = HistoryError::Kind::NotAHistory;
            break;
        case SQLITE_CORRUPT:
            error.kind = HistoryError::Kind::Damaged;
            break;
        case SQLITE_READONLY:
            error.kind = HistoryError::Kind::ReadOnly;
            break;
        case SQLITE_FULL:
            error.kind = HistoryError::Kind::DiskFull;
            break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            error.kind = HistoryError::Kind::Locked;
            break;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            error.kind = HistoryError::Kind::CannotOpen;
            break;
        default:
            error.kind = HistoryError::Kind::Other;
            break;
    }
    error.text = doing + ": " + sqlite3_errstr(code);
    error.databaseError = code & 0xFF;
    // Read from the open connection, so callers build the error before they call close().
    error.systemError = db_ != nullptr ? sqlite3_system_errno(db_) : 0;
    return error;
}

// Called at the start of store(), load() and keepOnly(), so the file is opened at first use and
// again after close(). On every failure db_ is null again, and the next call starts afresh.
std::optional<HistoryError> RunHistory::open() {
    if (db_ != nullptr) {
        return std::nullopt;
    }
    // Has to come before SQLite opens the file: closing any descriptor of a file drops the POSIX
    // locks this process holds on it, and prepareFile closes one.
    if (const int error = prepareFile(file_); error != 0) {
        return HistoryError{HistoryError::Kind::CannotOpen,
                            file_.filename().string() + ": " + std::strerror(error), error};
    }
    // No SQLITE_OPEN_CREATE, as prepareFile has already made the file with its private mode. Where
    // the file can't be written, SQLite falls back to opening it for reading.
    const int code = sqlite3_open_v2(
        file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_EXRESCODE,
        nullptr);
    if (code != SQLITE_OK) {
        // Read before closing: the handle holds the system's errno.
        const auto error = failure(code, "Opening " + file_.filename().string());
        // SQLite usually hands out a handle even when opening fails, and it has to be closed too.
        close();
        return error;
    }
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    std::int64_t applicationId = 0;
    std::int64_t version = 0;
    std::int64_t pages = 0;
    int step = readPragma(db_, "PRAGMA application_id", applicationId);
    if (step == SQLITE_OK) {
        step = readPragma(db_, "PRAGMA user_version", version);
    }
    if (step == SQLITE_OK) {
        step = readPragma(db_, "PRAGMA page_count", pages);
    }
    if (step != SQLITE_OK) {
        const auto error = failure(step, "Reading " + file_.filename().string());
        close();
        return error;
    }
    // A file just made by prepareFile is empty and has no pages. It carries no mark yet either, so
    // it must be told apart before the mark is tested.
    const bool fresh = pages == 0;
    if (!fresh && (applicationId != kApplicationId || version != kSchemaVersion)) {
        close();
        return HistoryError{HistoryError::Kind::NotAHistory,
                            file_.filename().string() + " is not a Kubos run history"};
    }
    // A run is committed once it is in the log: safe from a killed program at the cost of
    // no wait for the disk at every Stop. A power cut may lose the last runs, never half of one.
    const bool writable = sqlite3_db_readonly(db_, "main") == 0;
    // Set first, so that the switch to the log waits for the disk as little as it may.
    step = execute(db_, "PRAGMA synchronous=NORMAL");
    // Switching to the log and making the table both write, so a read-only database skips them.
    if (step == SQLITE_OK && writable) {
        step = execute(db_, "PRAGMA journal_mode=WAL");
    }
    if (step == SQLITE_OK && fresh && writable) {
        // The table and both marks go in together. If a step fails, leaving this block rolls them
        // back before the error is built and the file closed.
        Transaction transaction(db_);
        step = transaction.begun();
        if (step == SQLITE_OK) {
            step = execute(db_, kCreate);
        }
        if (step == SQLITE_OK) {
            // Pragmas take no parameters; both numbers are this file's own.
            const std::string mark = "PRAGMA application_id=" + std::to_string(kApplicationId) +
                                     "; PRAGMA user_version=" + std::to_string(kSchemaVersion);
            step = sqlite3_exec(db_, mark.c_str(), nullptr, nullptr, nullptr);
        }
        if (step == SQLITE_OK) {
            step = transaction.commit();
        }
    }
    if (step != SQLITE_OK) {
        const auto error = failure(step, "Opening " + file_.filename().string());
        close();
        return error;
    }
    return std::nullopt;
}

// An id of 0 means the run has no row yet and is inserted; any other id updates that row. The same
// run can thus be stored again as it goes on without adding a second row.
std::optional<HistoryError> RunHistory::store(RecordedRun& run) {
    if (auto error = open()) {
        return error;
    }
    const std::string writing = "Writing " + file_.filename().string();
    // Asked before the transaction, so a read-only history is reported as ReadOnly.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        return failure(SQLITE_READONLY, writing);
    }
    Transaction transaction(db_);
    if (transaction.begun() != SQLITE_OK) {
        return failure(transaction.begun(), writing);
    }
    // Declared after the transaction, so it is finalised before a rollback runs.
    Statement statement(
        db_, run.id == 0 ? "INSERT INTO runs(learner, ended_at, exercise, best, safe, trials,"
                           " best_right, safe_right, mean, std_dev, best_chance, safe_chance,"
                           " likeliest_chance) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10,"
                           " ?11, ?12, ?13)"
                         : "UPDATE runs SET learner = ?1, ended_at = ?2, exercise = ?3,"
                           " best = ?4, safe = ?5, trials = ?6, best_right = ?7,"
                           " safe_right = ?8, mean = ?9, std_dev = ?10, best_chance = ?11,"
                           " safe_chance = ?12, likeliest_chance = ?13 WHERE id = ?14");
    if (statement.prepared() != SQLITE_OK) {
        return failure(statement.prepared(), writing);
    }
    // The numbers ?1 to ?13 mean the same fields in both statements, so one set of calls serves
    // either; ?14 exists only in the UPDATE.
    statement.bind(1, std::int64_t{run.learner});
    statement.bind(2, run.endedAt);
    statement.bind(3, std::int64_t{run.exercise});
    statement.bind(4, std::int64_t{run.best});
    statement.bind(5, std::int64_t{run.safe});
    statement.bind(6, std::int64_t{run.trials});
    statement.bind(7, std::int64_t{run.bestRight});
    statement.bind(8, std::int64_t{run.safeRight});
    statement.bind(9, run.mean);
    statement.bind(10, run.stdDev);
    statement.bind(11, run.bestChance);
    statement.bind(12, run.safeChance);
    statement.bind(13, run.likeliestChance);
    if (run.id != 0) {
        statement.bind(14, run.id);
    }
    if (const int code = statement.step(); code != SQLITE_DONE) {
        // The error is built before the transaction's destructor runs ROLLBACK, so it still
        // carries the system error of the failed step.
        return failure(code, writing);
    }
    const std::int64_t id = run.id != 0 ? run.id : sqlite3_last_insert_rowid(db_);
    if (const int code = transaction.commit(); code != SQLITE_OK) {
        return failure(code, writing);
    }
    // Set only after the commit. A failed insert leaves the id at 0, so a later try inserts the
    // run and does not update a row that was rolled back.
    run.id = id;
    return std::nullopt;
}

std::optional<HistoryError> RunHistory::load(std::uint32_t learner,
                                             std::vector<RecordedRun>& runs) {
    if (auto error = open()) {
        return error;
    }
    Statement statement(db_,
                        "SELECT id, learner, ended_at, exercise, best, safe, trials, best_right,"
                        " safe_right, mean, std_dev, best_chance, safe_chance, likeliest_chance"
                        " FROM runs WHERE learner = ?1 ORDER BY id");
    const std::string reading = "Reading " + file_.filename().string();
    if (statement.prepared() != SQLITE_OK) {
        return failure(statement.prepared(), reading);
    }
    statement.bind(1, std::int64_t{learner});
    // Rows are gathered here and handed over only after SQLITE_DONE, so an error partway leaves
    // the caller's list as it was. On success the list is replaced, not added to.
    std::vector<RecordedRun> read;
    int code = SQLITE_OK;
    while ((code = statement.step()) == SQLITE_ROW) {
        RecordedRun run;
        // Column numbers follow the order of the SELECT above, which has id first and so runs one
        // ahead of the zero-based order in store().
        run.id = statement.integer(0);
        run.learner = static_cast<std::uint32_t>(statement.integer(1));
        run.endedAt = statement.text(2);
        run.exercise = static_cast<int>(statement.integer(3));
        run.best = static_cast<std::int32_t>(statement.integer(4));
        run.safe = static_cast<std::int32_t>(statement.integer(5));
        run.trials = static_cast<int>(statement.integer(6));
        run.bestRight = static_cast<int>(statement.integer(7));
        run.safeRight = static_cast<int>(statement.integer(8));
        run.mean = statement.real(9);
        run.stdDev = statement.real(10);
        run.bestChance = statement.real(11);
        run.safeChance = statement.real(12);
        run.likeliestChance = statement.real(13);
        read.push_back(std::move(run));
    }
    if (code != SQLITE_DONE) {
        return failure(code, reading);
    }
    runs = std::move(read);
    return std::nullopt;
}

std::optional<HistoryError> RunHistory::keepOnly(std::uint32_t learner, std::uint32_t alsoKeep) {
    if (auto error = open()) {
        return error;
    }
    const std::string writing = "Writing " + file_.filename().string();
    // A single statement is a transaction of its own, so either all the other learners' runs go or
    // none do. Passing the same key twice keeps just that learner.
    Statement statement(db_, "DELETE FROM runs WHERE learner <> ?1 AND learner <> ?2");
    if (statement.prepared() != SQLITE_OK) {
        return failure(statement.prepared(), writing);
    }
    statement.bind(1, std::int64_t{learner});
    statement.bind(2, std::int64_t{alsoKeep});
    if (const int code = statement.step(); code != SQLITE_DONE) {
        return failure(code, writing);
    }
    return std::nullopt;
}

void RunHistory::close() {
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        // Makes a second close() harmless and tells open() to connect again.
        db_ = nullptr;
    }
}

void RunHistory::remove() {
    // Closed first, so that this connection no longer uses the files when they are deleted.
    close();
    for (const auto& file : historyFiles(file_)) {
        std::error_code ignored;
        // A companion file is often absent, and a failure on one file must not keep the others
        // from being removed, so errors are dropped.
        std::filesystem::remove(file, ignored);
    }
}

}  // namespace history
