// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_csv.h"

#include "catalogue.h"
#include "learners/progress.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>

namespace history {

namespace {

// A spreadsheet reads a cell that begins with one of these as a formula: a learner's name
// must never run as one on a teacher's machine. Such a cell gets a leading apostrophe, which
// spreadsheets read as "text follows", and reading takes it off again.
bool looksLikeFormula(std::string_view cell) {
    // The emptiness test comes first because front() of an empty view is undefined.
    return !cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string::npos;
}

// A cell that begins with the apostrophe itself gets a second one, so reading is exact.
bool needsApostrophe(std::string_view cell) {
    return looksLikeFormula(cell) || cell.starts_with('\'');
}

// A text cell as it was before writing.
std::string textOf(const std::string& cell) {
    // Undoes needsApostrophe only where csvCell would have added the mark: "'=x" becomes "=x" and
    // "''Tis" becomes "'Tis", but "'Tis" stays whole, since "Tis" never needed one.
    return cell.starts_with('\'') && needsApostrophe(std::string_view(cell).substr(1))
               ? cell.substr(1)
               : cell;
}

// The apostrophe goes on before the quoting, so it ends up inside the quotes, directly before the
// text it guards. The name =HYPERLINK("x") holds quotes, so it is written as "'=HYPERLINK(""x"")".
std::string csvCell(std::string_view cell) {
    std::string text = needsApostrophe(cell) ? "'" + std::string(cell) : std::string(cell);
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + '"';
}

// to_chars without a precision gives the shortest digits that read back as the same double,
// whatever the locale, so a decimal comma can't split a cell. No double needs more than 32
// characters in that form.
std::string number(double value) {
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return std::string(digits.data(), end);
}

// The cells of a CSV text, row by row.
std::optional<std::vector<std::vector<std::string>>> cellsOf(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool inQuotes = false;
    // Tells a blank line, which gives no row, from a line whose only cell is empty.
    bool rowHasContent = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            // Inside quotes a doubled quote stands for one quote character; the extra step of i
            // passes over its twin. This test must precede the one for a closing quote.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            inQuotes = true;
            // A quoted empty cell adds no character to cell, so only this flag keeps its row from
            // being dropped as blank.
            rowHasContent = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            cell.clear();
            rowHasContent = true;
        } else if (c == '\n' || c == '\r') {
            // CR LF counts as one line end; a lone CR or a lone LF ends a row as well.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            if (rowHasContent || !cell.empty()) {
                row.push_back(std::move(cell));
                rows.push_back(std::move(row));
            }
            // Both were moved from if the row was kept, so they are cleared before they are used
            // again.
            row.clear();
            cell.clear();
            rowHasContent = false;
        } else {
            cell += c;
            rowHasContent = true;
        }
    }
    // A quote still open at the end has swallowed the rest of the text, so no rows are returned at
    // all.
    if (inQuotes) {
        return std::nullopt;
    }
    // The last row may lack a line end. After "a," the cell is empty but the row has content, so
    // it still gets its second, empty cell.
    if (rowHasContent || !cell.empty()) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

// The number must fill the whole cell: "12x", " 12", an empty cell and a value too large for T all
// fail. from_chars ignores the locale, as to_chars does in number().
template <typename T>
bool read(const std::string& cell, T& value) {
    const char* end = cell.data() + cell.size();
    const auto result = std::from_chars(cell.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// A chance or a share: a finite number from 0 to 1 ("nan" reads as a number, too).
bool readShare(const std::string& cell, double& value) {
    return read(cell, value) && std::isfinite(value) && value >= 0 && value <= 1;
}

bool readFinite(const std::string& cell, double& value) {
    return read(cell, value) && std::isfinite(value);
}

}  // namespace

// Writer and reader share this list. parseHistoryCsv compares the header with it and then reads
// cells by position, so a change of order here needs the same change in historyCsv and in the cell
// indices there.
const std::vector<std::string>& csvColumns() {
    static const std::vector<std::string> columns{"Learner",
                                                  "Date",
                                                  "Exercise",
                                                  "Best",
                                                  "Best right",
                                                  "Safe",
                                                  "Safe right",
                                                  "Trials",
                                                  "Mean",
                                                  "Std. Dev.",
                                                  "Chance of Best",
                                                  "Chance of Safe",
                                                  "Chance of the most likely outcome"};
    return columns;
}

std::string historyCsv(std::string_view learnerName, const std::vector<RecordedRun>& runs) {
    std::string csv;
    for (std::size_t i = 0; i < csvColumns().size(); ++i) {
        csv += (i > 0 ? "," : "") + csvCell(csvColumns()[i]);
    }
    csv += "\r\n";
    const std::string name = csvCell(learnerName);
    for (const RecordedRun& run : runs) {
        // The numbers bypass csvCell on purpose: a negative one begins with a minus, would get an
        // apostrophe, and read() would then refuse it.
        for (const std::string& cell :
             {name, csvCell(run.endedAt), std::to_string(run.exercise), std::to_string(run.best),
              std::to_string(run.bestRight), std::to_string(run.safe),
              std::to_string(run.safeRight), std::to_string(run.trials), number(run.mean),
              number(run.stdDev), number(run.bestChance), number(run.safeChance),
              number(run.likeliestChance)}) {
            csv += cell;
            csv += ',';
        }
        // Turns the comma after the last cell into the CR of the line end.
        csv.back() = '\r';
        csv += '\n';
    }
    return csv;
}

std::optional<std::vector<LearnerRun>> parseHistoryCsv(std::string_view text, std::string& why) {
    // A spreadsheet that saved the file again may have put a byte-order mark first.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    const auto rows = cellsOf(text);
    // The header has to match name for name once unquoted. The test for empty rows guards the
    // access to the first one, as an empty text gives no rows.
    if (!rows || rows->empty() || (*rows)[0] != csvColumns()) {
        why = "it is not a run history exported by Kubos";
        return std::nullopt;
    }
    std::vector<LearnerRun> runs;
    for (std::size_t r = 1; r < rows->size(); ++r) {
        const std::vector<std::string>& cells = (*rows)[r];
        LearnerRun l;
        RecordedRun& run = l.run;
        // The cell count is tested first, so the indices after it stay in range, and the limits
        // come after the reads that fill the fields. A row with 13 right out of 12 trials is
        // refused, and one bad row refuses the whole file.
        const bool ok =
            cells.size() == csvColumns().size() && read(cells[2], run.exercise) &&
            read(cells[3], run.best) && read(cells[4], run.bestRight) && read(cells[5], run.safe) &&
            read(cells[6], run.safeRight) && read(cells[7], run.trials) &&
            readFinite(cells[8], run.mean) && readFinite(cells[9], run.stdDev) &&
            readShare(cells[10], run.bestChance) && readShare(cells[11], run.safeChance) &&
            readShare(cells[12], run.likeliestChance) && run.exercise >= 1 &&
            run.exercise < engine::kExerciseCount && run.trials >= 1 && run.safeRight >= 0 &&
            run.safeRight <= run.trials && run.bestRight >= 0 && run.bestRight <= run.trials;
        if (!ok) {
            // The header is row 1, so r = 1 is reported as row 2. Blank lines are not counted.
            why = "row " + std::to_string(r + 1) + " is not a run";
            return std::nullopt;
        }
        l.learner = textOf(cells[0]);
        run.endedAt = textOf(cells[1]);
        runs.push_back(std::move(l));
    }
    return runs;
}

std::vector<ClassRow> classTable(const std::vector<LearnerRun>& runs) {
    std::vector<ClassRow> rows;
    // Holds indices, not pointers, because rows may move its elements as it grows. Learners are
    // told apart by name alone, so runs under the same name share a row.
    std::map<std::string, std::size_t> rowOf;
    std::map<std::string, std::array<bool, engine::kExerciseCount>> completedOf;
    std::map<std::string, double> meantOf;
    for (const LearnerRun& l : runs) {
        // rows.size() is the index the next push_back fills, so a new name is mapped to its row
        // just before that row exists.
        auto [at, added] = rowOf.try_emplace(l.learner, rows.size());
        if (added) {
            rows.push_back(ClassRow{l.learner});
        }
        ClassRow& row = rows[at->second];
        ++row.runs;
        row.trials += l.run.trials;
        // A count of trials until the last loop divides it into a share.
        row.held += l.run.safeRight;
        // Weighted by trials: 12 trials at 0.5 and 4 at 0.75 add 6 and 3, which over 16 trials
        // makes 0.5625.
        meantOf[l.learner] += l.run.safeChance * l.run.trials;
        if (l.run.trials >= learners::kTrialsToComplete) {
            completedOf[l.learner][static_cast<std::size_t>(l.run.exercise)] = true;
        }
    }
    for (ClassRow& row : rows) {
        // Each row has at least one run, and parseHistoryCsv accepts no run without trials, so
        // runs read by it never divide by zero.
        row.meant = meantOf[row.learner] / row.trials;
        row.held /= row.trials;
        const auto& completed = completedOf[row.learner];
        // Counts up from exercise 1 and stops at the first gap: with 1 and 3 done the result is 1.
        // Slot 0 is never looked at, and the bound keeps the index inside the array.
        while (row.completed + 1 < engine::kExerciseCount &&
               completed[static_cast<std::size_t>(row.completed + 1)]) {
            ++row.completed;
        }
    }
    return rows;
}

}  // namespace history
