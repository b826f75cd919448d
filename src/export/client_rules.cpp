// The export's rules for clients.
#include "checks/clients.h"
#include "export/rules.h"
#include "records/standard.h"

namespace quendra::exporting {

using namespace checks;

// Judges each client by the rules below. Some tests need only the client's own fields, while
// others use what was looked up for the checked row, such as the home that is tested for a post
// box.
void nat80(const Context& known, Table<ClientError>& errors) {
    // School level 02 requires the at-school flag to be exactly N, so a blank flag is an error
    // there too. The test of spoken English is told whether the language is exempt, so a change to
    // the exempt languages changes its outcome without an edit here.
    const Rules<CheckedClient> rules{
        {"Street address cannot be blank", [](auto& c) { return c.street.blank(); }},
        {"Client residential suburb cannot be blank", [](auto& c) { return c.suburbr.blank(); }},
        {"Duplicate CLIENT", duplicate},
        {"CLIENT'S SURNAME and FIRSTNAME is Blank", client_name_blank},
        {"Invalid HIGHEST SCHOOL LEVEL (HSL)", invalid_school_level},
        {"Invalid HSL_YEAR for Did not go to School", school_year_without_school},
        {"Invalid HSL and At_school flag", [](auto& c) { return c.hsl == "02" && c.atschool != "N"; }},
        {"Invalid Year Highest School Level Completed", left_school_this_year},
        {"Invalid Gender code (SEX)", invalid_sex},
        {"Invalid INDIGENOUS status (ATSI)", invalid_indigenous_status},
        {"Check INDIGENOUS status vs COUNTRY",
         [](auto& c) {
             // Applies only to statuses 1, 2 and 3; any other status passes whatever the country.
             // Status 1 with country 1101 passes, and status 2 with 2100 is reported. A blank
             // country is reported as well, since it is not among the four.
             return c.atsi.one_of("1", "2", "3") && !c.country.one_of("1100", "1101", "1102", "1199");
         }},
        {"Invalid LABOUR_FORCE_STATUS", invalid_labour_force_status},
        {"Invalid DISABILITY FLAG (DISAB_FLAG)", invalid_disability_flag},
        {"Invalid PRIOR EDUCATION ACHIEVEMENT FLAG (PRIOR_EDU)", invalid_prior_education_flag},
        {"Invalid AT SCHOOL flag", invalid_at_school_flag},
        {"Invalid PROFICIENCY IN SPOKEN ENGLISH (ENG_SPOKEN)",
         [](auto& c) { return invalid_english(c, is_english_exempt(c.language)); }},
        {"Undefined LANGUAGE code", undefined_language},
        {"Undefined COUNTRY code", undefined_country},
        {"Invalid Postcode & Suburb combination", suburb_not_in_postcode},
        {"Undefined POSTCODE", undefined_postcode},
        {"Warning ! Post box number", [](auto& c) { return is_post_box(c.home); }},
        {"CLIENT with DISAB_FLAG=Y, but NO data in 90 file", disabilities_missing},
        {"CLIENT with PRIOR_EDU=Y, but NO data in 100 file", prior_education_missing},
        {"Invalid YEAR OF HIGHEST SCHOOL LEVEL (HSL_YEAR)", invalid_school_year},
        {"Out of reach YEAR OF HIGHEST SCHOOL LEVEL ", school_year_out_of_reach},
        {"Too young to get the HSL_YEAR", too_young},
        {"Invalid DATE _OF_BIRTH (BIRTHDATE)", invalid_birthdate},
        {"Client's age is outside [5...95] years", unlikely_age},
    };
    check(known.files.clients, rules, known, errors);
}

}  // namespace quendra::exporting
