// Code boxes and their look-up buttons.
#include "shell/lookup.h"

namespace quendra {

// The closure holds a copy of this Lookup, but box_ still refers to the caller's text, so the
// description follows what is typed and that text must outlive the closure. The same goes for the
// handlers below.
Live<std::string> Lookup::description() const {
    return [*this] { return codes_.describe(box_); };
}

const char* Lookup::choose(std::string_view title, Pick pick, Order order) const {
    // With Order::as_typed, "Weld" opens the list by name, while "123" or an empty box opens it by
    // code.
    const bool typed_name = !box_.blank() && !is_digit(box_.front());
    const bool by_name = order == Order::name || (order == Order::as_typed && typed_name);
    const char* row = pick_row(desk_, by_name ? codes_.by_name(box_) : codes_.by_code(box_), title, pick);
    if (row != nullptr) {
        box_ = codes_.code_of(row);
    } else if (pick == Pick::forced) {
        box_.clear();  // The list is empty.
    }
    return row;
}

// Null means either that the code was already known or that no row was picked; known() tells the
// two apart.
const char* Lookup::require(std::string_view title, Order order) const {
    return known() ? nullptr : choose(title, Pick::forced, order);
}

// With a code in the box the user may cancel and keep it.
const char* Lookup::pick(std::string_view title, Order order) const {
    return choose(title, forced_if(box_.blank()), order);
}

Action Lookup::checker(std::string title, Order order) const {
    return [*this, title = std::move(title), order] { require(title, order); };
}

Action Lookup::optional_checker(std::string title, Order order) const {
    return [*this, title = std::move(title), order] {
        if (!box_.blank()) require(title, order);
    };
}

Action Lookup::picker(std::string title, Order order) const {
    return [*this, title = std::move(title), order] { pick(title, order); };
}

Action Lookup::chooser(std::string title, Pick pick, Order order) const {
    return [*this, title = std::move(title), pick, order] { choose(title, pick, order); };
}

Action Lookup::viewer(std::string title) const {
    return [*this, title = std::move(title)] { browsen(desk_, codes_.by_code(), title); };
}

}  // namespace quendra
