// The ways in which the catalogue's forms refuse an entry.
#pragma once

#include "forms/desk.h"

namespace quendra::catalogue {

constexpr bool any_blank(const TextLike auto&... fields) {
    return (is_blank(fields) || ...);
}

/// Tells the verdict on a box, if there is one, and then keeps the focus in it.
inline Focus hold_on(Desk& desk, const Verdict& verdict) {
    return desk.refuses(verdict) ? Focus::stays : Focus::moves;
}

/// What leaving a box that must be filled does.
inline Focus require_text(Desk& desk, std::string_view box, const Message& complaint, Focus if_blank) {
    if (!is_blank(box)) return Focus::moves;
    desk.tell(complaint);
    return if_blank;
}

/// A stored row must keep its name; one that is being keyed may get it later.
inline Focus require_name(Desk& desk, std::string_view box, const Message& complaint, bool newdata) {
    return require_text(desk, box, complaint, newdata ? Focus::moves : Focus::stays);
}

/// Desk::refuses() for a check after whose message the form is not refreshed.
inline bool refuses_without_refresh(Desk& desk, const Verdict& verdict) {
    if (!desk.refuses(verdict)) return false;
    desk.skip_refresh();
    return true;
}

}  // namespace quendra::catalogue
