// The confirmation.
#include "import/confirmation.h"

#include "import/staging.h"

namespace quendra::importing {
namespace {

// The subject is joined on without a separator, so callers begin it with a space.
Message update_failure(std::string text, const std::string& subject = "") {
    return error(std::move(text), "Error, Update Fail !!" + subject);
}

// Gives the first reason to refuse, or an empty Verdict, which confirm() takes as leave to go on.
// It writes nothing, and confirm() calls it before its first change; that is what makes a refusal
// harmless.
Verdict check_staging(Database& data) {
    // This comes first because the tests below open staged tables.
    if (const auto name = missing_staging_table(data)) {
        return update_failure("Data missing  !! " + upper(*name) + ".DBF");
    }
    const Collection collection = data.collection();
    const Staged<Organisation> staged{data};
    // Exactly one row is accepted, so an empty table is refused as well as one with two rows. The
    // call of front() below relies on it.
    if (staged.rows.size() != 1) {
        return update_failure("Number of Training Organisation in the Input File is  " +
                                  right_aligned(std::ssize(staged.rows), 5),
                              " Too many Trog data");
    }
    if (const Text<10>& trog = staged.rows.front()->trog; trog != collection.systrog) {
        return update_failure("Defined TR0G=" + collection.systrog + " vs  Data Trog=" + trog,
                              " Different in Trog");
    }
    // Class keys begin with the collection's sysclass, so a single stored enrolment of this
    // collection is enough to refuse. This stops the same collection from being confirmed on top
    // of itself.
    if (!data.nat00120.all().within(&Enrolment::class_key, collection.sysclass()).empty()) {
        return update_failure("Duplicate Trog+Collection+stat_group ! " + collection.sysclass());
    }
    return {};
}

// Leaves hours that are all digits as they are. Otherwise the value is filled to the field's four
// characters and remaining spaces become zeros; the replacement touches spaces alone, not letters.
void complete_hours(Text<4>& hours) {
    if (hours.all_digits()) return;
    std::string digits = zero_filled(hours, sizeof hours);
    std::ranges::replace(digits, ' ', '0');
    hours = digits;
}

void prepare(Course& row) {
    complete_hours(row.curr_hr);
    // N wins if any of the three fields says so, even against a flag of Y. Everything else, a
    // blank flag included, becomes Y.
    row.vet_flag = row.vet_flag == "N" || row.asco == "NON-VET" || row.anzsco == "NONVET" ? "N" : "Y";
}

void prepare(Module& row) {
    // Category F makes the row a module outside VET, whatever its own flags say. The conversion
    // sets the category to E for releases 5 and 6, so among text files this can arise only from
    // release 4.
    const bool hobby = row.acfe == "F";
    complete_hours(row.curr_hr);
    complete_hours(row.unsup_hr);
    if (hobby) row.m_u_flag = "M";
    row.vet_flag = hobby || row.vet_flag == "N" ? "N" : "Y";
}

void prepare(Class& row) {
    complete_hours(row.sch_hr);
}

void prepare(Enrolment& row) {
    complete_hours(row.sch_hr);
}

/// Level 02 is "did not go to school".
void prepare(Client& row) {
    if (row.hsl == "02" && !row.hsl_year.blank()) row.hsl_year = "@@@@";
}

/// Of the staged rows with a key that the table lacks, the first is appended.
template <RowType Row>
void append_absent(Table<Row>& table, const Staged<Row>& staged, auto key) {
    using Keyed = RowMap<sizeof(std::invoke(key, Row{})), Row>;
    const Keyed stored{table.all(), key};
    // Finds the first staged row for each key, which is how duplicates within the import are
    // recognised.
    const Keyed first{staged.rows, key};
    for (const Row* row : staged.rows) {
        const auto own = std::invoke(key, *row);
        // Compares addresses, not contents: of three staged rows with one key, only the row that
        // the index returns gets past. Rows whose key was stored before the loop are left out too,
        // so stored data is not overwritten.
        if (first.find(own) != row || stored.contains(own)) continue;
        // The changes are made to a copy, which keeps the staged row as it was checked.
        Row value = *row;
        // Row types without a prepare() are appended unchanged. Keep the overloads above this
        // template: one that is not found causes no error, its preparation is just skipped.
        if constexpr (requires { prepare(value); }) prepare(value);
        table.append(value);
    }
}

/// A completion that is already reported in its year is added again only to record that it has been issued.
void append_completions(Database& data, const Staging& staged, Origin origin) {
    const auto key = [](const Completion& row) { return joined(row.trogclient, row.course, row.report_in); };
    std::unordered_map<Text<34>, bool> issued;
    // Several stored rows can share a key, and one with Y is enough to count the completion as
    // issued.
    for (const Completion& row : data.nat00130.all()) issued[key(row)] |= row.issue_flag == "Y";

    const auto awardable = award_courses(staged.courses.rows, &Course::trogcourse);
    const Staged<Completion>& completions = staged.completions;
    for (std::size_t number = 0; number < completions.rows.size(); ++number) {
        Completion row = *completions.rows[number];
        // Completions of courses that can't be awarded are marked, and the next line passes over
        // them together with rows marked earlier.
        if (!awardable.contains(row.trogcourse)) completions.set_mark(number, true);
        if (completions.is_marked(number)) continue;

        // Has to precede the lookup, since the year is part of the key. A previous release keeps
        // the years it reported; text files get the current one.
        if (origin == Origin::text_files || row.report_in.blank()) row.report_in = data.collection().ref_yr;
        const auto [entry, is_new] = issued.try_emplace(key(row));
        // Suppose N is stored. A staged N is skipped, a staged Y is appended and noted as issued,
        // and a second Y is then skipped.
        if (!is_new && (entry->second || row.issue_flag == "N")) continue;
        entry->second = row.issue_flag == "Y";
        data.nat00130.append(row);
    }
    // Waits for the end of the loop, which addresses rows by number.
    completions.table.pack();
}

// Takes the highest client number in the whole table, so it must run after the new clients are
// appended. Codes that are not all digits are passed over: from 0000000012 and A000000099 the
// floor is 12.
void set_client_floor(Database& data) {
    std::int64_t floor = 0;
    for (const Client& row : data.nat00080.all()) {
        if (row.client.all_digits()) floor = std::max(floor, row.client.number());
    }
    if (const Organisation* own = data.nat00010.by_trog.find(data.collection().systrog)) {
        data.nat00010.set(*own, &Organisation::client_seq, floor);
    }
}

}  // namespace

Origin staged_origin(Store& store) {
    return store.find_work_table(staging_name(table_number<ClientComments>)) ? Origin::previous_release
                                                                             : Origin::text_files;
}

Verdict confirm(Database& data, Origin origin) {
    if (Verdict refusal = check_staging(data)) return refusal;

    // Loaded only after the check has found the staging tables present.
    const Staging staged{data};
    append_absent(data.nat00020, staged.locations, [](const Location& l) { return joined(l.trog, l.tpl); });
    append_absent(data.nat00030, staged.courses, &Course::trogcourse);
    append_absent(data.nat00060, staged.modules, &Module::trogmodule);
    append_absent(data.nat00070, staged.classes, &Class::class_key);
    append_absent(data.nat00080, staged.clients, &Client::trogclient);
    append_absent(data.nat00090, staged.disabilities, &Disabilities::trogclient);
    append_absent(data.nat00100, staged.prior_education, &PriorEducation::trogclient);
    append_absent(data.nat00120, staged.enrolments,
                  [](const Enrolment& e) { return joined(e.class_key, e.client); });
    append_completions(data, staged, origin);
    if (origin == Origin::previous_release &&
        data.find_work_table(staging_name(table_number<ClientComments>))) {
        // Staged separately from the other tables because comments come with a previous release
        // alone.
        append_absent(data.nat00081, Staged<ClientComments>{data}, &ClientComments::trogclient);
    }
    set_client_floor(data);
    return {};
}

}  // namespace quendra::importing
