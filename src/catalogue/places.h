// The parts of the postcode table from which an address is chosen.
#pragma once

#include "records/database.h"

namespace quendra::catalogue {

inline constexpr std::string_view victoria = "02";

/// One of the six states and two mainland territories.
constexpr bool is_state_or_territory(const Text<2>& state_id) {
    return state_id.all_digits() && state_id >= "01" && state_id <= "08";
}

/// Overseas, not stated and unknown have no state, and so are in neither.
enum class Scope { victoria, australia };

inline View<Postcode> places(const View<Postcode>& order, Scope scope = Scope::australia) {
    return order.where([scope](const Postcode& row) {
        return scope == Scope::victoria ? row.state_id == victoria : !row.state_id.blank();
    });
}

/// The row of that postcode and suburb, or null. A suburb is known by as much of its name as the field holds.
template <std::size_t Width>
const Postcode* find_place(const View<Postcode>& by_code, const Text<4>& postcode,
                           const Text<Width>& suburb) {
    const auto is_the_suburb = [name = name_key(suburb)](const Postcode& row) {
        return Text<Width>{name_key(row.detail)} == name;
    };
    return by_code.where(is_the_suburb).find(postcode);
}

}  // namespace quendra::catalogue
