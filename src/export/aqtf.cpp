// The AQTF activity files.
#include "export/aqtf.h"

#include "table/row_map.h"
#include "table/sort.h"

namespace quendra::exporting {
namespace {

// The views point at string literals, so they stay valid after the local table is gone. Shorter
// abbreviations are padded to four characters, and an id that is not in the table gives an empty
// view.
std::string_view st(const Text<2>& state_id) {
    constexpr std::pair<std::string_view, std::string_view> abbreviations[] = {
        {"01", "NSW "}, {"02", "VIC "}, {"03", "QLD "}, {"04", "SA  "}, {"05", "WA  "},
        {"06", "TAS "}, {"07", "NT  "}, {"08", "ACT "}, {"99", "OSPC"},
    };
    for (const auto& [id, abbreviation] : abbreviations) {
        if (state_id == id) return abbreviation;
    }
    return "";
}

/// What the accredited list states holds over the organisation's own entry.
Course as_accredited(Course course, const Course* listed) {
    // The course came in by value, so the changes below never touch the organisation's own row.
    if (listed == nullptr) return course;
    // Chooses field by field: a listed value wins unless it is blank. If the list has qual 411 and
    // a blank vet_flag, and the organisation has 421 and Y, the result is 411 and Y.
    const auto prefer = [&](auto... field) {
        ((course.*field = (listed->*field).blank() ? course.*field : listed->*field), ...);
    };
    prefer(&Course::coursename, &Course::recognite, &Course::qual, &Course::vet_flag);
    return course;
}

bool is_vet(const Text<1>& vet_flag) {
    return vet_flag.one_of("Y", "y");
}

/// A nationally recognised qualification of Certificate I or above.
bool qualifies(const Course& course) {
    // All three conditions must hold, and they are tested on the merged course, so the accredited
    // list can bring a course in or keep it out. A qual of 524 passes and 525 does not.
    return course.qual.number() < 525 && is_vet(course.vet_flag) && course.recognite.one_of("11", "12");
}

struct Study {
    Text<10> client;
    Text<10> course;
    Text<12> module;
    bool completed;
};

// Caps the count so that it cannot outgrow its column: 42 becomes 000042 and 1,234,567 becomes
// 999999.
std::string six_digits(std::int64_t count) {
    return zero_filled(std::min<std::int64_t>(count, 999'999), 6);
}

}  // namespace

// Keeps references to the output and its organisation, so both must outlive this object. Members
// are initialised in the order the class declares them, and identifier_ reads organisation_, so
// that order must stay.
Aqtf::Aqtf(const Output& output)
    : output_(output),
      organisation_(output.extract.tmp00010.at(0)),
      identifier_(zero_filled(number_or_zero(organisation_.trog), 4)) {
    const RowMap accredited{output.extract.data.acc00030.all(), &Course::course};
    for (const Course& row : output.own(output.extract.tmp00030, &Course::trogcourse)) {
        const Course course = as_accredited(row, accredited.find(row.course));
        // emplace leaves an existing entry alone, so if a code comes twice the first name is kept.
        if (qualifies(course)) courses_.emplace(course.course, Tally{course.coursename});
    }
    for (const Module& row : output.own(output.extract.tmp00060, &Module::trogmodule)) {
        if (is_vet(row.vet_flag)) modules_.emplace(row.module, Tally{row.modulename});
    }
    // Comes last because counting only adds to codes already in the two maps.
    count();
}

/// A client counts once in a course, and once in a module for each course under which they took it.
void Aqtf::count() {
    const Extract& extract = output_.extract;
    auto studies = room_for<Study>(extract.tmp00120.size());
    for_each_pair(
        extract.tmp00120.all().rows(), &Enrolment::class_key, extract.tmp00070.all().rows(),
        &Class::class_key, [&](const Enrolment& e, const Class& in) {
            // Outcome 70 counts neither as enrolled nor as completed.
            if (e.class_.blank() || e.outcome == "70") return;
            studies.push_back({e.client, in.course, in.module, e.outcome.one_of("20", "51", "60", "81")});
        });

    // Expects the rows of one client for one code, and adds at most one to each number however
    // many rows there are. Returns false when the code has no tally.
    const auto count_client = [](auto& tallies, const auto& code, std::span<const Study> of_client) {
        const auto tally = tallies.find(code);
        if (tally == tallies.end()) return false;
        ++tally->second.enrolled;
        if (std::ranges::any_of(of_client, &Study::completed)) ++tally->second.completed;
        return true;
    };
    // Sorting by client, course and module makes both the outer and the inner runs contiguous. The
    // outer key must remain the front part of this one.
    sort_by_key(studies, [](const Study& s) { return joined(s.client, s.course, s.module); });
    const auto client_in_course = [](const Study& s) { return joined(s.client, s.course); };
    for_each_run(studies, client_in_course, [&](auto in_course) {
        // Leaving here skips the modules as well. A client who takes module M under two tallied
        // courses adds two to M, but only one if the second course has no tally.
        if (!count_client(courses_, in_course.front().course, in_course)) return;
        for_each_run(in_course, &Study::module,
                     [&](auto in_module) { count_client(modules_, in_module.front().module, in_module); });
    });
}

void Aqtf::write_organisation(LineWriter& file) const {
    const auto is_overseas = [](const Location& row) { return equal_ignoring_case(row.postcode, "OSPC"); };
    file.field(identifier_, 10);
    file.field(organisation_.trog_name, 100);
    // One location with the postcode OSPC, in either case, is enough for Y.
    file.field(output_.extract.tmp00020.all().where(is_overseas).empty() ? "N" : "Y", 1);
    file.field(output_.settings.collection.ref_yr, 4);
    file.end_line();
}

void Aqtf::write_qualifications(LineWriter& file) const {
    write(courses_, file);
}

void Aqtf::write_modules(LineWriter& file) const {
    write(modules_, file);
}

template <std::size_t Width>
void Aqtf::write(const Tallies<Width>& tallies, LineWriter& file) const {
    // The map is ordered by key, so lines come out in order of code.
    for (const auto& [code, tally] : tallies) {
        // Completions are counted only along with an enrolment, so nothing completed is lost here.
        if (tally.enrolled == 0) continue;
        file.field(identifier_, 10);
        file.field(output_.settings.collection.ref_yr, 4);
        file.field(code, Width);
        file.field(tally.name, 100);
        file.field(st(organisation_.state_id), 4);
        file.field(six_digits(tally.enrolled), 6);
        file.field(six_digits(tally.completed), 6);
        file.end_line();
    }
}

}  // namespace quendra::exporting
