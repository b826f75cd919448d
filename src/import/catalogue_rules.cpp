// The import's rules for the organisation and what it offers: locations, courses and modules.
#include "checks/catalogue.h"
#include "checks/clients.h"
#include "import/rules.h"

namespace quendra::importing {

using namespace checks;
using enum Variant;

// clang-format off

Findings<Organisation> nat10(const Run& run) {
    // One rule covers both a repeated row and a row for an organisation other than the
    // collection's own, so its message stands for either. The post box warning appears twice with
    // the same text but different variants: integrit looks the postcode up in the table with
    // states, and intgrit6 judges by the town.
    return run.check<CheckedOrganisation>(run.staged.organisations, {
        {"Duplicate or Extra Troge ",
         [](auto& o) { return o.repeated || !same_organisation(o.trog, o.known.systrog); }},
        {"TROG's NAME/ADDRESS is blank", name_or_address_blank},
        {"CONTACT's PERSONS/PHONE is blank", contact_or_phone_blank},
        {"Invalid Training Organisation Type",
         [](auto& o) { return !o.organ_type.one_of("21", "31", "41", "51", "61", "91", "99"); }},
        {"Invalid STATE_ID", [](auto& o) { return !is_australian_state(o.state_id); }},
        {"Undefined/Invalid POST CODE", postcode_in_no_state},
        {"Warning ! Post box number",
         [](auto& o) { return is_post_box(o.known.postcodes_with_state.find(o.postcode)); }, integrit},
        {"Warning ! Post box number", town_is_post_box, intgrit6},
    });
}

// The post box warning is again written once per variant. With integrit the lookup takes the
// postcode and the address, with intgrit6 the postcode alone, so the same location can be warned
// about in one variant and pass in the other.
Findings<Location> nat20(const Run& run) {
    // Whether a location is in use is read from the ime2002 pairings, not from the staged classes.
    const RowMap used{run.reference.ime2002.all(), &Pairing::tpl};
    return run.check<CheckedLocation>(run.staged.locations, {
        {"Invalid STATE_ID", invalid_state},
        {"Invalid POST CODE", postcode_not_stated},
        {"Invalid POST CODE vs STATE_ID", postcode_against_state},
        {"Duplicate TPL", duplicate},
        {"TPL NAME is Blank", location_name_blank},
        {"Undefined POST CODE", undefined_postcode},
        {"Warning ! Post box number",
         [](auto& l) { return is_post_box(l.known.postcodes.find(l.postcode, l.address)); }, integrit},
        {"Warning ! Post box number",
         [](auto& l) { return is_post_box(l.known.postcodes.find(l.postcode)); }, intgrit6},
        {"TPL does not have any data !!", [&](auto& l) { return !used.contains(l.tpl); }},
    });
}

// Rules for courses. The ones that mention ACC00030 compare a course with its accredited entry,
// and the last one asks whether the course is used at all.
Findings<Course> nat30(const Run& run) {
    const RowMap used{run.reference.ime2003.all(), &UsedCourse::course};
    // The staged table may lack this column. Both ANZSCO rules are then switched off, since
    // otherwise courses would be judged on a code that their source could not supply. The layout
    // is the same for the whole table, so it is asked once.
    const bool has_anzsco = run.staged.courses.table.layout().find("anzsco") != nullptr;
    // Makes the same predicate for two limits, one for each variant. The inner function copies the
    // level, because the parameter is gone by the time the rule runs.
    const auto recognised_above = [](Text<3> level) {
        // The comparison is strict and on text. Qualification 611 with recognition 11 is above 600
        // and so reported by intgrit6, but it is not above 611 and passes integrit. Recognition 14
        // exempts a course in both.
        return [level](const CheckedCourse& c) { return c.qual > level && c.recognite != "14"; };
    };
    // The ANZSCO rules copy has_anzsco, whereas the last rule refers to the index of used courses,
    // which has to live until the check returns.
    return run.check<CheckedCourse>(run.staged.courses, {
        {"Duplicate COURSE", duplicate},
        {"COURSE NAME is Blank", course_name_blank},
        // No course fails both of these two, so that their order makes no difference to a variant.
        {"Invalid COURSE HOURS", local_course_without_hours},
        {"Invalid RECORNITION STATUS", invalid_recognition},
        {"Invalid VET FLAG", invalid_vet_flag},
        {"Undefined QUALIFICATION CODE", undefined_qualification},
        {"Undefined FIELD OF EDUCATION CODE", undefined_course_field},
        {"Undefined ANZSCO", [=](auto& c) { return has_anzsco && undefined_anzsco(c); }, integrit},
        {"Invalid ANZSCO vs VET FLAG",
         [=](auto& c) { return has_anzsco && anzsco_against_vet_flag(c); }, integrit},
        {"Undefined NOMINAL HOURS", undefined_nominal_hours},
        {"Invalid QUALIFICATION vs VET_FLAG", qualification_not_vet},
        {"Invalid QUALIFICATION vs RECOGNITION", recognised_above("611"), integrit},
        {"Invalid QUALIFICATION vs RECOGNITION", recognised_above("600"), intgrit6},
        {"Recognition=11/12, but not in ACC00030", recognised_but_not_accredited},
        {"Recognition=14, but COURSE belongs to ACC00030", accredited_but_local},
        {"Qualification differnt from ACC00030", qualification_not_as_accredited},
        {"Recognition differnt from ACC00030", recognition_not_as_accredited},
        {"VET_Flag differnt from ACC00030", vet_flag_not_as_accredited},
        {"COURSE does not have any data !!", [&](auto& c) { return !used.contains(c.course); }},
    });
}

// The hours are judged as they were staged. The confirmation fills them up with zeros later, on
// its own copies, so a module reported here for its hours may still be stored with completed ones.
Findings<Module> nat60(const Run& run) {
    // The same pairings that nat20 reads by location are read here by module.
    const RowMap used{run.reference.ime2002.all(), &Pairing::module};
    // The rule for unsupervised hours belongs to intgrit6 alone and accepts nothing but digits,
    // while the supervised hours are checked in both variants.
    return run.check<CheckedModule>(run.staged.modules, {
        {"Duplicate MODULE", duplicate},
        {"MODULE NAME is Blank", module_name_blank},
        {"Invalid MODULE/UNIT OF COMPETENCY FLAG", neither_module_nor_unit},
        {"Invalid VET FLAG", invalid_vet_flag},
        {"Invalid M_U_FLAG vs FIELD_OF_EDUCATION", module_without_field},
        {"Undefined FIELD OF EDUCATION CODE", undefined_module_field},
        {"Invalid M_U_FLAG vs VET FLAG", unit_not_vet},
        {"Undefined NOMINAL HOURS (supervised)", undefined_nominal_hours},
        {"Undefined NOMINAL HOURS (unsupervised)",
         [](auto& m) { return !m.unsup_hr.all_digits(); }, intgrit6},
        {"Unit of Competency not defined in ACC00060", unit_not_accredited},
        {"Unmatched M_U_FLAG with ACC00060", kind_not_as_accredited},
        {"Wrong VET_FLAG for data defined in ACC00060", accredited_but_not_vet},
        {"MODULE does not have any data !!", [&](auto& m) { return !used.contains(m.module); }},
    });
}

// clang-format on

}  // namespace quendra::importing
