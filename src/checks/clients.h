// Clients, their disabilities and prior education: what both the export and the import find fault with.
#pragma once

#include "checks/error_rows.h"
#include "checks/rules.h"
#include "records/dates.h"

namespace quendra::checks {

struct CheckedClient : Checked<Client> {
    static const Text<10>& key(const Client& row) { return row.client; }

    DateParts born = DateParts::of(birthdate);
    /// At the middle of the collection year. A year of birth that is not stated counts as 0.
    std::int64_t age =
        known.ref_yr.number() - born.yy.number() - (born.mm >= "07" && born.mm <= "12" ? 1 : 0);
    /// The row of the residential postcode and suburb.
    const Postcode* home = known.postcodes.find(postcode, suburbr);
};

inline bool client_name_blank(const CheckedClient& c) {
    return c.surname.blank() || c.firstname.blank();
}

inline bool invalid_school_level(const CheckedClient& c) {
    return !c.hsl.one_of("02", "08", "09", "10", "11", "12", "@@");
}

/// Level 02 is "did not go to school".
inline bool school_year_without_school(const CheckedClient& c) {
    return c.hsl == "02" && !c.hsl_year.one_of("", "@@@@");
}

inline bool left_school_this_year(const CheckedClient& c) {
    return c.hsl_year == c.known.ref_yr;
}

inline bool invalid_sex(const CheckedClient& c) {
    return !c.sex.one_of("M", "F", "@");
}

inline bool invalid_indigenous_status(const CheckedClient& c) {
    return !c.atsi.one_of("1", "2", "3", "4", "@");
}

inline bool invalid_labour_force_status(const CheckedClient& c) {
    return !c.labour_fs.one_of("01", "02", "03", "04", "05", "06", "07", "08", "@@");
}

constexpr bool is_answer(const Text<1>& flag) {
    return flag.one_of("Y", "N", "@");
}

inline bool invalid_disability_flag(const CheckedClient& c) {
    return !is_answer(c.disab_flag);
}

inline bool invalid_prior_education_flag(const CheckedClient& c) {
    return !is_answer(c.prior_edu);
}

inline bool invalid_at_school_flag(const CheckedClient& c) {
    return !is_answer(c.atschool);
}

/// The checks differ in whom they excuse from the question.
inline bool invalid_english(const CheckedClient& c, bool excused) {
    return !c.eng_spoken.one_of("1", "2", "3", "4", "@") && !(excused && c.eng_spoken.blank());
}

inline bool undefined_language(const CheckedClient& c) {
    return !c.known.language.contains(c.language);
}

inline bool suburb_not_in_postcode(const CheckedClient& c) {
    return !c.home || c.suburbr.blank();
}

inline bool disabilities_missing(const CheckedClient& c) {
    return c.disab_flag == "Y" && !c.known.disabilities.contains(c.client);
}

inline bool prior_education_missing(const CheckedClient& c) {
    return c.prior_edu == "Y" && !c.known.prior_education.contains(c.client);
}

inline bool invalid_school_year(const CheckedClient& c) {
    return c.hsl_year != "@@@@" && !c.hsl_year.all_digits();
}

inline bool school_year_out_of_reach(const CheckedClient& c) {
    return c.hsl_year != "@@@@" && (c.hsl_year < "1910" || c.hsl_year > c.known.ref_yr);
}

inline bool too_young(const CheckedClient& c) {
    return c.age < 5;
}

inline bool invalid_birthdate(const CheckedClient& c) {
    return !chkdate1(c.born, c.known.ref_yr);
}

inline bool unlikely_age(const CheckedClient& c) {
    return c.born.yy != "@@@@" && (too_young(c) || c.age > 95);
}

// These two files are checked alike in every respect.
void check_disabilities(const Context& known, Table<DisabilityError>& errors);
void check_prior_education(const Context& known, Table<PriorEducationError>& errors);

}  // namespace quendra::checks
