// The groups of state funding codes on which the rules for an enrolment depend.
#pragma once

#include "table/field.h"

namespace quendra {

using FundingCode = Text<3>;

/// Whether the code, without its trailing blanks, stands anywhere in the text. A blank code does not.
constexpr bool occurs_within(const FundingCode& code, std::string_view text) {
    return !code.blank() && text.find(trim_right(code)) != std::string_view::npos;
}

/// Apprentices and trainees: the DELTA contract and client identifiers apply.
constexpr bool in_delta_group(const FundingCode& code) {
    return code.starts_with("L") || code.one_of("QIL", "DLQ", "Z55");
}

constexpr bool in_skillsvic_contract_group(const FundingCode& code) {
    return code.starts_with("T") || code.one_of("L", "LCP", "LSG", "PSG", "Z55");
}

constexpr bool in_skillsvic_schedule_group(const FundingCode& code) {
    return code.starts_with("T") || code == "PSG";
}

constexpr bool in_fee_for_service_group(const FundingCode& code) {
    return code.starts_with("S") || code.starts_with("F") || code.one_of("Z20", "Z30", "Z36", "Z70");
}

constexpr bool in_anzsic_group(const FundingCode& code) {
    return code.one_of("LSG", "PSG", "SSG");
}

constexpr bool in_hours_attended_group(const FundingCode& code) {
    return code.one_of("L", "LCP", "LSG", "PSG") || occurs_within(code, "T#Z55");
}

constexpr bool in_restricted_outcome_group(const FundingCode& code) {
    return code.one_of("Z35", "Z36");
}

}  // namespace quendra
