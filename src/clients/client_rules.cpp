// The rules for saving a client and the client template.
#include "clients/client_rules.h"

#include <numeric>

#include "records/dates.h"
#include "records/standard.h"
#include "shell/entry_form.h"

namespace quendra::clients {
namespace {

/// A client as the rules see it.
struct Entry : Client {
    // Not explicit, so the checks can write `{client, data}` for it. The client is copied: rules
    // judge a snapshot, and `birth` is taken from that copy.
    Entry(const Client& client, const Database& data) : Client(client), data(data) {}

    /// Whether the age in that year is known and outside the bounds. Who was born from July on counts a year
    /// younger.
    bool younger_than(int age, const Text<4>& year) const { return age_in(year).value_or(age) < age; }
    // An unknown age falls back to the bound itself, so neither this nor `younger_than` is true
    // and the rule passes.
    bool older_than(int age, const Text<4>& year) const { return age_in(year).value_or(age) > age; }

    // Must stay above `ref_yr`, whose initialiser reads this member; members are initialised in
    // the order of declaration.
    const Database& data;
    const Text<4> ref_yr = data.collection().ref_yr;
    const DateParts birth = DateParts::of(birthdate);

private:
    // The age reached by 30 June of that year, or nothing when either year is blank or "@@@@".
    std::optional<std::int64_t> age_in(const Text<4>& year) const {
        if (!is_stated(year) || !is_stated(birth.yy)) return std::nullopt;
        // For 2024, a birth in June 2000 gives 24 and one in July 2000 gives 23. A month outside
        // "07" to "12" takes nothing off, so an unstated month counts as the first half of the
        // year.
        return year.number() - birth.yy.number() - (birth.mm >= "07" && birth.mm <= "12" ? 1 : 0);
    }
};

struct Rule {
    const char* text;
    const char* title;
    // A plain function pointer, so a rule's lambda cannot capture. Whatever it needs, such as the
    // code tables, has to come through the Entry; in return the shared rules can be constexpr.
    bool (*broken)(const Entry&);
};

// Stops at the first broken rule, so the order of a list decides which message the user sees, and
// a later rule may count on the earlier ones having passed.
Verdict first_broken(const Entry& entry, std::initializer_list<Rule> rules) {
    for (const Rule& rule : rules) {
        if (rule.broken(entry)) return error(rule.text, rule.title);
    }
    return {};
}

// Blank is not unknown: whether a field may be blank is left to `check_completeness`.
bool is_unknown(std::string_view code, const auto& table) {
    return !is_blank(code) && !table.by_code.contains(code);
}

bool is_no_flag(const Text<1>& flag) {
    return !flag.one_of("", "Y", "N", "@");
}

// A named function because the client and the template word this rule differently and so cannot
// share one Rule.
bool is_no_labour_status(const Entry& e) {
    return !e.labour_fs.one_of("", "01", "02", "03", "04", "05", "06", "07", "08", "@@");
}

constexpr const char* level_title = "Error (002) !! Highest School Level (HSL)";
constexpr const char* years_title = "Error (008) !! Invalid (Birth/HSL) year";
constexpr const char* age_text = "Too young or Too old !! ";
constexpr const char* flag_text = "data must be Y/N/@ only";
constexpr const char* english_text = "data must be 1/2/3/4/@ only";
constexpr const char* english_title = "Error (003) !!  Proficiency in spoken Englisg id";

// The rules that the client and the template share let a blank pass: a client has none by then.
// clang-format off
constexpr Rule level{"data must be 02/08/09/10/11/12/@@", level_title,
    [](const Entry& e) { return !e.hsl.one_of("", "02", "08", "09", "10", "11", "12", "@@"); }};
constexpr Rule level_year{"Invalid year, (invalid year comparison) ", "Error (008) !! HSL Year completed ",
    [](const Entry& e) {
        // With a reference year of 2024, the years 1924 to 2024 pass; 1923 gives 101 and 2025
        // gives -1, and both are refused. The difference counts only once the year is known to be
        // stated.
        const auto years_ago = e.ref_yr.number() - e.hsl_year.number();
        return is_stated(e.hsl_year) && (years_ago < 0 || years_ago > 100);
    }};
constexpr Rule sex{"data must be M/F/@ only", "Error (003) !!  Sex (Gender classification)",
    [](const Entry& e) { return !e.sex.one_of("", "M", "F", "@"); }};
constexpr Rule postcode{"Postcode not defined !", "Error (006) !! client's Postcode ",
    [](const Entry& e) { return is_unknown(e.postcode, e.data.postcode); }};
constexpr Rule indigenous{"data must be 1/2//3/4/9/@ only", "Error (003) !!  Indigenous Status Identifier",
    [](const Entry& e) { return !e.atsi.one_of("", "1", "2", "3", "4", "9", "@"); }};
constexpr Rule language{"Language code not defined !", "Error (006) !! Language (spoken at home) code ",
    [](const Entry& e) { return is_unknown(e.language, e.data.language); }};
constexpr Rule country{"Country code not defined !", "Error (006) !! Country  (of birth) code ",
    [](const Entry& e) { return is_unknown(e.country, e.data.country); }};
constexpr Rule disability{flag_text, "Error (003) !!  Disability flag ",
    [](const Entry& e) { return is_no_flag(e.disab_flag); }};
constexpr Rule prior_education{flag_text, "Error (003) !!  Prior education achievement flag",
    [](const Entry& e) { return is_no_flag(e.prior_edu); }};
constexpr Rule at_school{flag_text, "Error (003) !!  At school flag",
    [](const Entry& e) { return is_no_flag(e.atschool); }};
// clang-format on

}  // namespace

bool is_stated(const Text<4>& year) {
    return !year.one_of("", "@@@@");
}

bool stays_past_year_12(const Client& client) {
    return client.atschool == "Y" && client.hsl == "12";
}

// Has to run before the other client checks, since the rules they share with the template let
// blanks through.
Verdict check_completeness(const Client& client) {
    // Both contract fields are filled or both are blank; one without the other is refused.
    if (client.contractid.blank() != client.client_app.blank()) {
        return error("Contract Information must be synchorized !",
                     "Error (001) !! Invalid Contract information entry");
    }
    // Counts fields by their place in the layout, indexes 0 to 14. Adding, removing or moving a
    // field up to `atschool` changes which ones are required, so this number must follow.
    constexpr std::size_t required_fields = 15;  // From `client` to `atschool`.
    for (std::size_t field = 0; field < required_fields; ++field) {
        // An "@" is not a blank, so a field marked as not stated counts as filled.
        if (is_blank(Client::layout()[field].in(bytes_of(client)))) return blank_entry();
    }
    return {};
}

// clang-format off
Verdict check_school_level(const Client& client, const Database& data) {
    // `level` comes first, so the second rule compares a code already known to be in the list.
    // With "02", a year such as 1990 is refused.
    return first_broken({client, data}, {
        level,
        {"HSL_Year MUST BE @@@@ when HSL=02", level_title,
         [](const Entry& e) { return e.hsl == "02" && e.hsl_year != "@@@@"; }},
    });
}

Verdict check_person(const Client& client, const Database& data) {
    // The date itself is checked before the age, because the age is worked out from its parts.
    // Ages 1 to 99 pass: for 2024, a birth in January 2023 gives 1, but one in July 2023 gives 0
    // and is refused.
    return first_broken({client, data}, {
        level_year,
        sex,
        {"Invalid entry of brithdate entry", "Error (003) !!  Invalid Date_of_Birth",
         [](const Entry& e) { return !chkdate1(e.birth, e.ref_yr); }},
        {age_text, "Error (008) !! Invalid Year of Birth",
         [](const Entry& e) { return e.younger_than(1, e.ref_yr) || e.older_than(99, e.ref_yr); }},
    });
}

Verdict check_background(const Client& client, const Database& data) {
    // The first two rules take the age in the year the school level was completed, not in the
    // reference year. Born in August 2000 and completed in 2005 gives 4, which is too young; born
    // in March 2000 gives 5 and passes. An unstated year passes both. Spoken English may be blank
    // only for an exempt language, where `CodeBoxes::follow_language` blanks it.
    return first_broken({client, data}, {
        {"Compare HSL year vs year of birth (too young !) ", years_title,
         [](const Entry& e) { return e.younger_than(5, e.hsl_year); }},
        {"Compare HSL year vs year of birth (too old !) ", years_title,
         [](const Entry& e) { return e.older_than(95, e.hsl_year); }},
        postcode,
        indigenous,
        language,
        {"data must be 01/02/03/04/05/06/07/08/@@", "Error (003) !! LAbour Force Status ", is_no_labour_status},
        country,
        disability,
        prior_education,
        at_school,
        {english_text, english_title,
         [](const Entry& e) { return e.eng_spoken.blank() && !is_english_exempt(e.language); }},
    });
}

Verdict check_template(const Client& values, const Database& data) {
    // Leaves out the rules on birth date and age and the one that ties the year to level "02".
    // Spoken English is held to its codes whatever the language, and blank is allowed.
    return first_broken({values, data}, {
        level,
        level_year,
        sex,
        postcode,
        indigenous,
        language,
        {"must be 01/02/03/04/05/06/07/08/@@ !", "Error (006) !! Labour Force Status ", is_no_labour_status},
        country,
        disability,
        prior_education,
        at_school,
        {english_text, english_title,
         [](const Entry& e) { return !e.eng_spoken.one_of("", "1", "2", "3", "4", "@"); }},
    });
}
// clang-format on

Verdict doubt_age(const Client& client, const Database& data) {
    // The bounds are narrower than those of `check_person`: ages 1 to 4 and 96 to 99 pass there
    // and are only questioned here. Without a stated birth year there is no warning.
    const Entry e{client, data};
    if (!e.younger_than(5, e.ref_yr) && !e.older_than(95, e.ref_yr)) return {};
    return Message{age_text, "Warning !! Invalid Year of Birth", Icon::information};
}

Verdict check_vsn(const Text<9>& vsn) {
    const auto refusal = [](const char* text) { return Message{text, "VSN INPUT ERROR", Icon::stop}; };
    // Blank is let through before the digits are looked at, because the number is optional.
    if (vsn.blank()) return {};
    // Must come before the sum, which turns each character into a number by subtracting '0'.
    if (!vsn.all_digits()) return refusal("the VSN must be 9 digits long");

    // One weight for each of the nine positions, from the left. The number is valid when the
    // weighted sum divides by 11: 100000001 gives 1 + 10 = 11 and passes, while 111111111 gives
    // 53, remainder 9, and is refused.
    constexpr std::array weights{1, 4, 3, 7, 5, 8, 6, 9, 10};
    const int sum = std::inner_product(weights.begin(), weights.end(), vsn.view().begin(), 0, std::plus{},
                                       [](int weight, char digit) { return weight * (digit - '0'); });
    if (sum % 11 != 0) return refusal("the VSN is invalid - try again or leave empty");
    return {};
}

}  // namespace quendra::clients
