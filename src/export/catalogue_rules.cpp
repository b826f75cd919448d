// The export's rules for the organisation and what it offers: locations, courses, modules and classes.
#include "checks/activity.h"
#include "checks/catalogue.h"
#include "export/rules.h"

namespace quendra::exporting {
namespace {

using namespace checks;

// Trims first, so the padding of a short code does not count: "AB1  " passes, while "AB 1" is
// caught. A wholly blank code is not caught either.
bool has_inner_blank(std::string_view code) {
    return trim(code).find(' ') != std::string_view::npos;
}

// Takes the list of row pointers by value, so sorting it by name leaves the order in the shared
// files as it was.
void report_shared_names(Rows<Location> locations, Table<LocationError>& errors) {
    const auto name = [](const Location* row) { return row->tpl_name; };
    sort_by_key(locations, name);
    for_each_run(locations, name, [&](auto namesakes) {
        // A name held once is no clash. From two upwards every holder is reported, not only the
        // later ones, since nothing here tells which is right. Blank names form a group like any
        // other.
        if (namesakes.size() < 2) return;
        for (const Location* row : namesakes) report(errors, *row, "Duplicate TPL_NAME");
    });
}

}  // namespace

void nat10(const Context& known, Table<OrganisationError>& errors) {
    // A blank email passes, and a filled one needs only an "@". The organisation type must match
    // one of the listed codes whole, so a blank type is an error.
    const Rules<CheckedOrganisation> rules{
        {"TROG's NAME/ADDRESS is blank", name_or_address_blank},
        {"CONTACT's PERSONS/PHONE is blank", contact_or_phone_blank},
        {"Invalid Email Address", [](auto& o) { return !o.email.blank() && !o.email.contains("@"); }},
        {"Invalid Training Organisation Type",
         [](auto& o) {
             return !o.organ_type.one_of("21", "23", "25", "27", "31", "41", "43", "45", "51", "53", "61",
                                         "91", "93", "95", "97", "99");
         }},
        {"Invalid STATE_ID", invalid_state},
        {"Undefined/Invalid POST CODE", postcode_in_no_state},
        {"Warning ! Post box number", town_is_post_box},
    };
    const Rows<Organisation>& rows = known.files.organisations;
    check(rows, rules, known, errors);
    // The rules run row by row and so have nothing to say about a file without rows; this call
    // looks at the files as a whole.
    report_missing_organisation(known, errors);
    // A single organisation is expected. With two or more, each row is reported, the first
    // included.
    if (rows.size() < 2) return;
    for (const Organisation* row : rows) report(errors, *row, "Duplicate TROG !!");
}

void nat20(const Context& known, Table<LocationError>& errors) {
    // Looks up postcode and suburb as a pair, so a real suburb under the wrong postcode finds
    // nothing. Two rules share it: one reports an empty result, and the other passes the result,
    // found or not, to is_post_box.
    const auto place = [&](const Location& l) { return known.postcodes.find(l.postcode, l.suburb); };
    // The combination rule also tests for a blank suburb by itself, so a match on the postcode
    // cannot excuse a missing suburb.
    const Rules<CheckedLocation> rules{
        {"Invalid STATE_ID", invalid_state},
        {"Invalid POSTCODE", postcode_not_stated},
        {"Invalid POSTCODE vs STATE_ID", postcode_against_state},
        {"Duplicate TPL", duplicate},
        {"Illegal space in TPL", [](auto& l) { return has_inner_blank(l.tpl); }},
        {"TPL NAME is Blank", location_name_blank},
        {"Invalid Postcode & Suburb combination", [&](auto& l) { return !place(l) || l.suburb.blank(); }},
        {"Warning ! Post box number", [&](auto& l) { return is_post_box(place(l)); }},
        {"Invalid Country", undefined_country},
        {"Invalid Country",
         [](auto& l) {
             // Splits on the postcode with the rule after it, so at most one of the two holds.
             // Under OSPC these five codes are refused, 1101 among them; under any other postcode
             // 1101 is the only one accepted.
             return l.postcode == "OSPC" && l.country.one_of("1101", "0000", "@@@@", "0001", "0002");
         }},
        {"Invalid Country", [](auto& l) { return l.postcode != "OSPC" && l.country != "1101"; }},
    };
    // Runs apart from the table because it compares names across all locations.
    report_shared_names(known.files.locations, errors);
    check(known.files.locations, rules, known, errors);
}

void nat30(const Context& known, Table<CourseError>& errors) {
    // The messages on recognition 11/12 and 14 cover opposite cases: a course that claims a
    // recognition but is not in ACC00030, and one marked 14 that is. The last three compare single
    // fields with that list, so a change to the list can raise errors on courses nobody has
    // edited.
    const Rules<CheckedCourse> rules{
        {"Duplicate COURSE", duplicate},
        {"Illegal space in COURSE ID", [](auto& c) { return has_inner_blank(c.course); }},
        {"COURSE NAME is Blank", course_name_blank},
        {"Invalid COURSE HOURS", local_course_without_hours},
        {"Invalid RECORNITION STATUS", invalid_recognition},
        {"Invalid VET FLAG", invalid_vet_flag},
        {"Undefined QUALIFICATION CODE", undefined_qualification},
        {"Undefined FIELD OF EDUCATION CODE", undefined_course_field},
        {"Undefined ANZSCO", undefined_anzsco},
        {"Invalid ANZSCO vs VET FLAG", anzsco_against_vet_flag},
        {"Undefined NOMINAL HOURS", undefined_nominal_hours},
        {"Invalid QUALIFICATION vs VET_FLAG", qualification_not_vet},
        {"Recognition=11/12, but not in ACC00030", recognised_but_not_accredited},
        {"Recognition=14, but COURSE belongs to ACC00030", accredited_but_local},
        {"Qualification different from ACC00030", qualification_not_as_accredited},
        {"Recognition differnt from ACC00030", recognition_not_as_accredited},
        {"VET_Flag differnt from ACC00030", vet_flag_not_as_accredited},
    };
    check(known.files.courses, rules, known, errors);
}

void nat60(const Context& known, Table<ModuleError>& errors) {
    // The zero test matches exactly four zeros. Blank hours are a different value and do not trip
    // it, and "0010" passes. Unlike the course table, this one compares with ACC00060, the list
    // for modules and units.
    const Rules<CheckedModule> rules{
        {"Duplicate MODULE", duplicate},
        {"Illegal space in MODULE ID", [](auto& m) { return has_inner_blank(m.module); }},
        {"MODULE NAME is Blank", module_name_blank},
        {"Invalid MODULE/UNIT OF COMPETENCY FLAG", neither_module_nor_unit},
        {"Invalid VET FLAG", invalid_vet_flag},
        {"Invalid M_U_FLAG vs FIELD_OF_EDUCATION", module_without_field},
        {"Undefined FIELD OF EDUCATION CODE", undefined_module_field},
        {"Invalid M_U_FLAG vs VET FLAG", unit_not_vet},
        {"Undefined NOMINAL HOURS (supervised)", undefined_nominal_hours},
        {"Module/UoC hours must not be zero", [](auto& m) { return m.curr_hr == "0000"; }},
        {"Unit of Competency not defined in ACC00060", unit_not_accredited},
        {"Unmatched M_U_FLAG with ACC00060", kind_not_as_accredited},
        {"Wrong VET_FLAG for data defined in ACC00060", accredited_but_not_vet},
    };
    check(known.files.modules, rules, known, errors);
}

void nat70(const Context& known, Table<ClassError>& errors) {
    // Both "No enrolment in class" entries share one message, so the error does not tell whether
    // the course or the module was missing. The test that the two ids differ asks whether the
    // module begins with the course. It first needs a filled course, since an empty text begins
    // every other, and a module row that was found.
    const Rules<CheckedClass> rules{
        {"Duplicate CLASS", duplicate},
        {"Illegal space in CLASS ID", [](auto& c) { return has_inner_blank(c.class_); }},
        {"CLASS NAME is Blank", class_name_blank},
        {"State Funding is Blank", funding_blank},
        {"Invalid DELIVERY Mode)", invalid_delivery_mode},
        // The extract holds only the courses and modules that an enrolment reaches.
        {"No enrolment in class", course_missing},
        {"No enrolment in class", module_missing},
        {"M_U_FLAG=C, Invalid COURSE's VET_FLAG=N", unit_in_non_vet_course},
        {"M_U_FLAG=C, Invalid MODULE's VET_FLAG=N", teaches_non_vet_unit},
        {"STATE FUNDING<>S / F, but Module VET_FLAG=N",
         [](auto& c) { return c.st_fund != "S" && module_not_vet(c); }},
        {"STATE FUNDING<>S, but Course VET_FLAG=N",
         [](auto& c) { return c.st_fund != "S" && course_not_vet(c); }},
        {"CourseID and ModuleID CANNOT be the same!",
         [](auto& c) { return !c.course.blank() && c.module_row && c.module.starts_with(c.course); }},
        {"Invalid STATE FUNDING (ST_FUND)", undefined_funding},
        {"Undefined SCHEDULE HOURS", undefined_hours},
        {"Invalid ENRL_START date", invalid_start},
        {"Invalid ENRL_END date", invalid_end},
        {"ENRL_END earlier than ENRL_START date", ends_before_start},
        {"ENRL_END before the COLLECTION year", ends_before_collection},
    };
    // Unlike enrolments, which gather findings on several threads and report them later, these
    // rows go straight from the rules to the error table, so no separate report step follows.
    check(known.files.classes, rules, known, errors);
}

}  // namespace quendra::exporting
