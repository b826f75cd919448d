// The listings of the client form.
#include "clients/listings.h"

#include "clients/details.h"
#include "shell/browse.h"
#include "shell/spreadsheet.h"
#include "table/copy.h"

namespace quendra::clients {
namespace {

// clang-format off
struct ListedEnrolment {
    // Fields that share a name with one in Enrolment are filled by copy_by_name. The class, module
    // and course names come from other tables and are set in listed, so renaming a field here can
    // leave its column blank.
    QUENDRA_FIELDS(
        (class_, Text<12>),
        (classname, Text<50>),
        (module, Text<12>),
        (modulename, Text<100>),
        (course, Text<10>),
        (coursename, Text<100>),
        (enrl_start, Text<8>),
        (enrl_end, Text<8>),
        (dsi, Text<2>),
        (outcome, Text<2>),
        (sch_hr, Text<4>),
        (commence, Text<1>),
        (fee_type, Text<1>),
        (st_fund, Text<3>),
        (contractid, Text<10>),
        (client_app, Text<10>))
};

/// `special` is "Y" for a client who has any comment.
struct ListedClient {
    // All but the last two fields are meant to match Client by name; mrg81080 fills comment and
    // special from the comments row.
    QUENDRA_FIELDS(
        (client, Text<10>),
        (surname, Text<30>),
        (firstname, Text<30>),
        (hsl, Text<2>),
        (hsl_year, Text<4>),
        (sex, Text<1>),
        (birthdate, Text<8>),
        (postcode, Text<4>),
        (atsi, Text<1>),
        (language, Text<4>),
        (labour_fs, Text<2>),
        (country, Text<4>),
        (disab_flag, Text<1>),
        (prior_edu, Text<1>),
        (atschool, Text<1>),
        (eng_spoken, Text<1>),
        (street, Text<50>),
        (suburb, Text<50>),
        (postcode2, Text<6>),
        (state_id, Text<2>),
        (tele_home, Text<20>),
        (tele_work, Text<20>),
        (mobile, Text<20>),
        (fax, Text<20>),
        (email, Text<30>),
        (trogclient, Text<20>),
        (contractid, Text<10>),
        (client_app, Text<10>),
        (pci, Text<12>),
        (pcsi, Text<3>),
        (vsn, Text<9>),
        (comment, Text<80>),
        (special, Text<1>))
};
// clang-format on

/// Nothing for an enrolment whose class or module is gone.
std::optional<ListedEnrolment> listed(const Database& data, const Enrolment& enrolment) {
    // Cuts the twenty-character key to its first ten, the systrog, which starts the module and
    // course keys too.
    const Text<10> systrog = enrolment.trogclient;
    const Class* its_class = data.nat00070.by_class_key.find(enrolment.class_key);
    const Module* module =
        its_class ? data.nat00060.by_trogmodule.find(systrog + its_class->module) : nullptr;
    // A null module covers both cases, since the module is not looked up when the class is
    // missing. Past this line its_class can be used without a test.
    if (module == nullptr) return std::nullopt;

    const Course* course = data.nat00030.by_trogcourse.find(systrog + its_class->course);
    // A missing course does not drop the enrolment as a missing class or module does; the row is
    // listed with a blank course name.
    return copy_by_name(enrolment, ListedEnrolment{.classname = its_class->classname,
                                                   .module = its_class->module,
                                                   .modulename = module->modulename,
                                                   .course = its_class->course,
                                                   .coursename = course ? course->coursename : Text<100>{}});
}

}  // namespace

void list_enrolments(Desk& desk, const Database& data, const Text<10>& client, Scope scope) {
    const Collection collection = data.collection();
    // The enrolments are found by the full client key, then narrowed by the start of the class
    // key. An empty start lets every class through, which is how the past is included.
    const auto enrolments =
        data.nat00120.by_trogclient.equal_to(collection.systrog + client)
            .within(&Enrolment::class_key, scope == Scope::all ? "" : collection.sysclass());
    std::vector<ListedEnrolment> rows;
    for (const Enrolment& enrolment : enrolments) {
        if (const auto row = listed(data, enrolment)) rows.push_back(*row);
    }
    browsen(desk, List{std::move(rows)},
            scope == Scope::all ? "All Enrolment listing for the Client (including the past)"
                                : "Current enrolment listing for the client");
}

void list_awards(Desk& desk, const Database& data, const Text<10>& client, Scope scope) {
    // The collection plays no part beyond its systrog: an award from an earlier year still counts
    // as current while its report_in is blank.
    const auto awards = data.nat00130.by_trogclient.equal_to(data.collection().systrog + client);
    if (scope == Scope::all) {
        browsen(desk, awards.list(), "All Award listing for the Client (include the past year)");
    } else {
        browsen(desk, awards.where([](const Completion& award) { return award.report_in.blank(); }).list(),
                "Current Award listing for the Client");
    }
}

void mrg81080(Database& data) {
    const Text<10> systrog = data.collection().systrog;
    Table<ListedClient>& list = data.work_table<ListedClient>("tmp2");
    // The work table may hold rows from an earlier export, which would otherwise be listed again.
    list.clear();
    for (const Client& client : data.nat00080.by_trogclient.starting_with(systrog)) {
        auto row = copy_by_name<ListedClient>(client);
        const ClientComments* comments = data.nat00081.by_trogclient.find(systrog + client.client);
        // A comments row without text is treated like no row, so special stays blank. Only the
        // first line is exported, although special speaks for them all.
        if (comments != nullptr && has_text(*comments)) {
            row.comment = comments->comment1;
            row.special = "Y";
        }
        list.append(row);
    }
    open_as_spreadsheet(data, list.all().list(), "TMPFILE.XLS");
}

}  // namespace quendra::clients
