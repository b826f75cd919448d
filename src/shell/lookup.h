// The one mechanism behind every code box and its look-up button.
#pragma once

#include "records/code_list.h"
#include "shell/browse.h"

namespace quendra {

enum class Order {
    code,
    name,
    /// By name when the box begins with anything but a digit: a numeric code may be sought by its name.
    as_typed,
};

/// A box and the list that its code comes from. Each list opens near what the box holds.
class Lookup {
public:
    Lookup(Desk& desk, TextRef box, CodeList codes) : desk_(desk), box_(box), codes_(std::move(codes)) {}

    bool known() const { return codes_.has(box_); }
    Live<std::string> description() const;

    /// Opens the list and puts the picked row's code into the box. Returns that row, or null.
    const char* choose(std::string_view title, Pick pick, Order order = Order::code) const;
    /// What leaving the box does: a code that is not in the list, or none, forces a pick.
    const char* require(std::string_view title, Order order = Order::code) const;
    /// What the button does: the pick is forced only when the box is empty.
    const char* pick(std::string_view title, Order order = Order::code) const;

    // The same as handlers.
    Action checker(std::string title, Order order = Order::code) const;
    /// For a box that may stay empty.
    Action optional_checker(std::string title, Order order = Order::code) const;
    Action picker(std::string title, Order order = Order::code) const;
    Action chooser(std::string title, Pick pick, Order order = Order::code) const;
    /// Only shows the list.
    Action viewer(std::string title) const;

private:
    Desk& desk_;
    TextRef box_;
    CodeList codes_;
};

}  // namespace quendra
