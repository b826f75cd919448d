// Rule tables, and the pass that turns a table and a file into error rows.
//
//     const Rules<CheckedCourse> rules{
//         {"Duplicate COURSE", duplicate},
//         {"COURSE NAME is Blank", [](auto& c) { return c.coursename.blank(); }},
//     };
//     check(known.files.courses, rules, known, errors);
#pragma once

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

/// Adds one error row: the row's fields by name, and the remark cut to its column.
template <RowType Error, RowType Row>
void report(Table<Error>& errors, const Row& row, std::string_view remark) {
    Error error = copy_by_name<Error>(row);
    if constexpr (requires { error.employment; }) error.employment = row.labour_fs;
    error.remarks = remark;
    errors.append(error);
}

/// Visits the rows in the order of the subject's key, and reports each rule that each of them fails.
template <RowType Row, class Subject, RowType Error>
void check(Rows<Row> rows, const Rules<Subject>& rules, const Context& known, Table<Error>& errors) {
    sort_by_key(rows, [](const Row* row) { return Subject::key(*row); });
    const Row* before = nullptr;
    for (const Row* row : rows) {
        const Subject subject{{*row, *row, known, before && Subject::key(*before) == Subject::key(*row)}};
        for (const Rule<Subject>& rule : rules) {
            if (!rule.fails(subject)) continue;
            report(errors, *row, rule.detail ? rule.remark + rule.detail(subject) : rule.remark);
        }
        before = row;
    }
}

inline constexpr auto duplicate = [](const auto& row) { return row.repeated; };

constexpr bool is_yes_or_no(const Text<1>& flag) {
    return flag.one_of("Y", "N");
}

}  // namespace quendra::checks
