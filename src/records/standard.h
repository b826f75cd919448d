// Facts of the AVETMISS standard that entry, export, reports and import all rely on.
#pragma once

#include <array>

#include "records/nat_rows.h"

namespace quendra {

/// A client who speaks one of these at home is not asked how well they speak English.
constexpr bool is_english_exempt(const Text<4>& language) {
    return language.one_of("1201", "9700", "9701", "9702", "9799", "@@@@");
}

/// Overseas, not stated and unknown: postcodes that stand for no place in Australia.
constexpr bool is_special_postcode(const Text<4>& postcode) {
    return postcode.one_of("OSPC", "@@@@", "0000");
}

/// Recognition of prior learning or current competency, and credit transfer: nothing is delivered.
constexpr bool is_recognition(const Text<2>& outcome) {
    return outcome.one_of("51", "52", "53", "54", "60");
}

/// How many years an activity may lie from the collection year, and may last.
constexpr int activity_window(const Text<1>& m_u_flag) {
    return m_u_flag == "C" ? 4 : 1;
}

/// A logical field and the code under which it is reported.
template <RowType Row>
struct CodedFlag {
    Logical Row::*field;
    std::string_view code;
};

inline constexpr auto disability_codes = std::to_array<CodedFlag<Disabilities>>({
    {&Disabilities::hear_deaf, "11"},
    {&Disabilities::physical, "12"},
    {&Disabilities::intellectu, "13"},
    {&Disabilities::learning, "14"},
    {&Disabilities::mental_ill, "15"},
    {&Disabilities::brain_imp, "16"},
    {&Disabilities::vision, "17"},
    {&Disabilities::medical, "18"},
    {&Disabilities::other, "19"},
    {&Disabilities::unspecify, "99"},
});

inline constexpr auto prior_education_codes = std::to_array<CodedFlag<PriorEducation>>({
    {&PriorEducation::hgh_diplom, "008"},
    {&PriorEducation::adv_diplom, "410"},
    {&PriorEducation::diploma, "420"},
    {&PriorEducation::cert_4, "511"},
    {&PriorEducation::cert_3, "514"},
    {&PriorEducation::cert_2, "521"},
    {&PriorEducation::cert_1, "524"},
    {&PriorEducation::miscellane, "990"},
});

}  // namespace quendra
