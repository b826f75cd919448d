// Rule tables, and the pass that turns a table and a file into error rows.
//
//     const Rules<CheckedCourse> rules{
//         {"Duplicate COURSE", duplicate},
//         {"COURSE NAME is Blank", [](auto& c) { return c.coursename.blank(); }},
//     };
//     check(known.files.courses, rules, known, errors);
#pragma once

#include <future>

#include "checks/context.h"
#include "table/copy.h"
#include "table/sort.h"

namespace quendra::checks {

/// A row as the rules see it: its fields, and its place among the others. What derives from this adds the
/// rows that it refers to, and names the order in which its file is visited.
template <RowType Row>
struct Checked : Row {
    const Row& stored;
    const Context& known;
    /// The row visited before has the same key.
    bool repeated;

    /// Without a key, the rows are visited as stored and all but the first are repeated.
    static std::string_view key(const Row&) { return ""; }
};

template <class Subject>
struct Rule {
    std::string remark;
    std::function<bool(const Subject&)> fails;
    /// What follows the remark, where that depends on the row.
    std::function<std::string(const Subject&)> detail = {};
};

template <class Subject>
using Rules = std::vector<Rule<Subject>>;

/// The row's fields by name, and the remark cut to its column.
template <RowType Error, RowType Row>
Error error_row(const Row& row, std::string_view remark) {
    Error error = copy_by_name<Error>(row);
    if constexpr (requires { error.employment; }) error.employment = row.labour_fs;
    error.remarks = remark;
    return error;
}

template <RowType Error, RowType Row>
void report(Table<Error>& errors, const Row& row, std::string_view remark) {
    errors.append(error_row<Error>(row, remark));
}

template <RowType Row>
struct Finding {
    const Row* row;
    std::string remark;
};

template <RowType Row>
using Findings = std::vector<Finding<Row>>;

template <RowType Error, RowType Row>
void report(Table<Error>& errors, const Findings<Row>& findings) {
    for (const auto& [row, remark] : findings) report(errors, *row, remark);
}

/// Each rule that each of the rows from `first` up to `last` fails.
template <RowType Row, class Subject>
Findings<Row> findings_between(const Rows<Row>& rows, std::size_t first, std::size_t last,
                               const Rules<Subject>& rules, const Context& known) {
    Findings<Row> findings;
    for (std::size_t i = first; i < last; ++i) {
        if (i + prefetch_distance < last) prefetch(*rows[i + prefetch_distance]);
        const Row& row = *rows[i];
        const Subject subject{{row, row, known, i > 0 && Subject::key(*rows[i - 1]) == Subject::key(row)}};
        for (const Rule<Subject>& rule : rules) {
            if (!rule.fails(subject)) continue;
            findings.push_back({&row, rule.detail ? rule.remark + rule.detail(subject) : rule.remark});
        }
    }
    return findings;
}

/// How many threads share a file. With more than one, the rules must not use a tag or read a table.
enum class Threads : std::size_t {};

/// Visits the rows in the order of the subject's key, and lists each rule that each of them fails.
template <RowType Row, class Subject>
Findings<Row> findings_in(Rows<Row> rows, const Rules<Subject>& rules, const Context& known,
                          Threads threads = Threads{1}) {
    sort_by_key(rows, [](const Row* row) { return Subject::key(*row); });
    const auto count = static_cast<std::size_t>(threads);
    std::vector<std::future<Findings<Row>>> shares;
    for (std::size_t n = 0; n < count; ++n) {
        shares.push_back(std::async(n == 0 ? std::launch::deferred : std::launch::async, [&, n] {
            return findings_between(rows, rows.size() * n / count, rows.size() * (n + 1) / count, rules,
                                    known);
        }));
    }
    Findings<Row> findings;
    for (auto& share : shares) std::ranges::move(share.get(), std::back_inserter(findings));
    return findings;
}

template <RowType Row, class Subject, RowType Error>
void check(Rows<Row> rows, const Rules<Subject>& rules, const Context& known, Table<Error>& errors) {
    report(errors, findings_in(std::move(rows), rules, known));
}

// Conditions that files of several kinds share.

inline constexpr auto duplicate = [](const auto& row) { return row.repeated; };
inline constexpr auto undefined_country = [](const auto& row) {
    return !row.known.country.contains(row.country);
};
inline constexpr auto undefined_postcode = [](const auto& row) {
    return row.known.postcodes.find(row.postcode) == nullptr;
};

constexpr bool is_yes_or_no(const Text<1>& flag) {
    return flag.one_of("Y", "N");
}

}  // namespace quendra::checks
