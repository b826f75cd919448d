// The rules for disabilities and prior education.
#include "checks/clients.h"

#include "records/standard.h"

namespace quendra::checks {
namespace {

// Tests each disability and prior education row against the client it names, and has the failures
// written to an error table. Making a checked row looks the client up once; owner stays null if
// there is none, so the rules on the client's flag test it first. Disabilities have further rules
// on how their flags combine.
struct CheckedDisabilities : Checked<Disabilities> {
    const Client* owner = known.clients.find(client);
};

struct CheckedPriorEducation : Checked<PriorEducation> {
    const Client* owner = known.clients.find(client);
};

/// All but "not specified".
constexpr auto named_disabilities = std::span{disability_codes}.first<disability_codes.size() - 1>();

// Reads each flag through its member pointer, leaving out the last code in the list. A row with
// unspecify and one named disability gives 1, which the second pass reports.
std::size_t named_in(const Disabilities& row) {
    return std::ranges::count_if(named_disabilities,
                                 [&](const auto& flag) -> bool { return row.*flag.field; });
}

}  // namespace

void check_disabilities(const Context& known, Table<DisabilityError>& errors) {
    const Rules<CheckedDisabilities> passes[] = {
        {
            {"CLIENT not defined in the Client master file", [](auto& d) { return !d.owner; }},
            {"CLIENT in the master file with DISAB_FLAG<>Y",
             [](auto& d) { return d.owner && d.owner->disab_flag != "Y"; }},
        },
        {
            {"CLIENT has Disability= 99 and mixed with others",
             [](auto& d) { return d.unspecify && named_in(d) > 0; }},
        },
        {
            {"CLIENT has Disability= 19 plus all known codes",
             [](auto& d) { return named_in(d) == named_disabilities.size(); }},
        },
    };
    // Each pass covers the whole file before the next begins, so faults are found by group of
    // rules and not client by client.
    for (const auto& rules : passes) check(known.files.disabilities, rules, known, errors);
}

void check_prior_education(const Context& known, Table<PriorEducationError>& errors) {
    const Rules<CheckedPriorEducation> rules{
        {"CLIENT not defined in the Client matser file", [](auto& p) { return !p.owner; }},
        {"CLIENT in Master file with PRIOR_EDU flag<>Y",
         [](auto& p) { return p.owner && p.owner->prior_edu != "Y"; }},
    };
    check(known.files.prior_education, rules, known, errors);
}

}  // namespace quendra::checks
