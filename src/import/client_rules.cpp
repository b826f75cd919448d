// The import's rules for clients.
#include "checks/clients.h"
#include "import/rules.h"

namespace quendra::importing {

using namespace checks;
using enum Variant;

// The rule for spoken English depends on the language: 1201 is the code that the conversion treats
// as English, and for other languages it fills a blank proficiency with @. A change to that code
// or filler has to be made on both sides. The post box warning names no variant here, unlike those
// for organisations and locations, and looks up the postcode alone.
Findings<Client> nat80(const Run& run) {
    // Collects the client codes found in ime2008, so that the last rule needs one lookup per
    // client. It is captured by reference and must outlive the check. A client who is staged but
    // absent from ime2008 is reported as having no data.
    const RowMap used{run.reference.ime2008.all(), &UsedClient::client};
    // clang-format off
    return run.check<CheckedClient>(run.staged.clients, {
        {"Duplicate CLIENT", duplicate},
        {"CLIENT'S SURNAME and FIRSTNAME is Blank", client_name_blank},
        {"Invalid HIGHEST SCHOOL LEVEL (HSL)", invalid_school_level},
        {"Invalid HSL_YEAR for Did not go to School", school_year_without_school},
        {"Invalid Years Highest School Level", left_school_this_year, integrit},
        {"Invalid Gender code (SEX)", invalid_sex},
        {"Invalid INDIGENOUS status (ATSI)", invalid_indigenous_status},
        {"Invalid LABOUR_FORCE_STATUS", invalid_labour_force_status},
        {"Invalid DISABILITY FLAG (DISAB_FLAG)", invalid_disability_flag},
        {"Invalid PRIOR EDUCATION ACHIEVEMENT FLAG (PRIOR_EDU)", invalid_prior_education_flag},
        {"Invalid AT SCHOOL flag", invalid_at_school_flag},
        {"Invalid PROFICIENCY IN SPOKEN ENGLISH (ENG_SPOKEN)",
         [](auto& c) { return invalid_english(c, c.language == "1201"); }},
        {"Undefined LANGUAGE code", undefined_language},
        {"Undefined COUNTRY code", undefined_country},
        {"Invalid Postcode & Suburb combination", suburb_not_in_postcode, intgrit6},
        {"Undefined POSTCODE", undefined_postcode},
        {"Warning ! Post box number",
         [](auto& c) { return is_post_box(c.known.postcodes.find(c.postcode)); }},
        {"CLIENT with DISAB_FLAG=Y, but NO data in 90 file", disabilities_missing},
        {"CLIENT with PRIOR_EDU=Y, but NO data in 100 file", prior_education_missing},
        {"Invalid YEAR OF HIGHEST SCHOOL LEVEL (HSL_YEAR)", invalid_school_year},
        {"Out of reach YEAR OF HIGHEST SCHOOL LEVEL ", school_year_out_of_reach},
        {"Too young to get the HSL_YEAR", too_young},
        {"Invalid DATE _OF_BIRTH (BIRTHDATE)", invalid_birthdate},
        {"Client's age is outside [5...95] years", unlikely_age},
        {"CLIENT does not have any data !!", [&](auto& c) { return !used.contains(c.client); }},
    });
    // clang-format on
}

}  // namespace quendra::importing
