// The staging tables IME00010 to IME00130, in which imported rows wait to be confirmed.
#pragma once

#include "checks/context.h"
#include "import/tables.h"
#include "records/nat_lines.h"

namespace quendra::importing {

/// What a NAT table shares with its staging table, its error table and its counterpart of another release.
template <RowType Row>
inline constexpr auto table_number = nullptr;
// clang-format off
template <> inline constexpr auto table_number<Organisation> = "00010";
template <> inline constexpr auto table_number<Location> = "00020";
template <> inline constexpr auto table_number<Course> = "00030";
template <> inline constexpr auto table_number<Module> = "00060";
template <> inline constexpr auto table_number<Class> = "00070";
template <> inline constexpr auto table_number<Client> = "00080";
template <> inline constexpr auto table_number<ClientComments> = "00081";
template <> inline constexpr auto table_number<Disabilities> = "00090";
template <> inline constexpr auto table_number<PriorEducation> = "00100";
template <> inline constexpr auto table_number<Enrolment> = "00120";
template <> inline constexpr auto table_number<Completion> = "00130";
// clang-format on

/// The tables that every import stages. Only the tables of a previous release bring comments as well.
inline constexpr std::array staged_numbers{"00010", "00020", "00030", "00060", "00070",
                                           "00080", "00090", "00100", "00120", "00130"};

inline std::string staging_name(std::string_view number) {
    return std::string{"ime"}.append(number);
}

/// The name of the first of those tables that is not there.
std::optional<std::string> missing_staging_table(Store& store);

/// The NAT table's columns, less those that the release did not know yet.
Layout staging_layout(std::string_view number, const Layout& current, Release release);

/// Makes the staging table anew.
template <RowType Row>
RowWriter<Row> stage(Store& store, Release release = Release::six) {
    return {store, staging_name(table_number<Row>),
            staging_layout(table_number<Row>, Row::layout(), release)};
}

/// Throws a FileError unless the table is there and has most of these columns.
TableFile& staging_table(Store& store, std::string_view number, const Layout& expected);

/// A staging table as it stands, seen in the current layout: what its release lacks is blank.
template <RowType Row>
class Staged {
    std::vector<Row> widened_;

public:
    explicit Staged(Store& store) : table(staging_table(store, table_number<Row>, Row::layout())) {
        const Records& records = table.records();
        const Copier copy = Copier::by_name(records.layout(), Row::layout());
        if (records.layout() != Row::layout()) widened_.resize(records.size());
        rows.reserve(records.size());
        for (std::size_t number = 0; number < records.size(); ++number) {
            if (!widened_.empty()) copy(records[number], bytes_of(widened_[number]));
            rows.push_back(widened_.empty() ? row_at<Row>(records[number]) : &widened_[number]);
        }
    }
    Staged(const Staged&) = delete;
    Staged& operator=(const Staged&) = delete;

    bool is_marked(std::size_t number) const { return Records::is_marked(table.records()[number]); }
    void set_mark(std::size_t number, bool on) const { table.set_mark(table.records()[number], on); }

    TableFile& table;
    /// In stored order, the marked ones too. They are good until the table is packed.
    checks::Rows<Row> rows;
};

struct Staging {
    Store& store;

    Staged<Organisation> organisations{store};
    Staged<Location> locations{store};
    Staged<Course> courses{store};
    Staged<Module> modules{store};
    Staged<Class> classes{store};
    Staged<Client> clients{store};
    Staged<Disabilities> disabilities{store};
    Staged<PriorEducation> prior_education{store};
    Staged<Enrolment> enrolments{store};
    Staged<Completion> completions{store};
};

template <RowType Row>
checks::Rows<Row> those(checks::Rows<Row> rows, std::predicate<const Row&> auto wanted) {
    std::erase_if(rows, [&](const Row* row) { return !wanted(*row); });
    return rows;
}

/// The courses that can be completed. Unlike the export, the import wants the VET flag stated.
template <std::size_t Width>
RowMap<Width, Course> award_courses(const checks::Rows<Course>& courses, Text<Width> Course::*key) {
    const auto is_award = [](const Course& c) {
        return c.vet_flag == "Y" && !c.qual.one_of("999", "912", "");
    };
    return {those(courses, is_award), key};
}

/// The state funding codes under which an enrolment carries the DELTA identifiers.
constexpr bool funds_apprentices(const Text<3>& st_fund) {
    return st_fund.one_of("L", "Z55", "Z65", "Z75", "Z85");
}

/// A NAT file has the organisation's identifier filled up with zeros, and a table has it as it was typed.
inline bool same_organisation(std::string_view a, std::string_view b) {
    return zero_filled(a, sizeof(Organisation::trog)) == zero_filled(b, sizeof(Organisation::trog));
}

}  // namespace quendra::importing
