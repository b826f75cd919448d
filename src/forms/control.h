// A control as the screen and the renderer see it. Forms make theirs with the builders of form.h.
#pragma once

#include <map>
#include <variant>

#include "forms/grid_state.h"
#include "forms/live.h"
#include "platform/error.h"

namespace quendra {

/// What a box's check says about the focus.
enum class Focus { moves, stays };

/// 0xRRGGBB; none for the usual colour.
using Colour = std::optional<std::uint32_t>;
inline constexpr Colour red = 0xB3261E, blue = 0x1A56C4, magenta = 0xA61EA6;

enum class Picture { none, tick, cancel, find };

struct Control;

namespace parts {

struct Label {
    enum class Style { plain, description, note, heading, status, framed };
    Style style = Style::plain;
};

struct Box {
    /// Shared, because assigning one TextRef to another would copy the text.
    std::shared_ptr<const TextRef> value;
    std::size_t length;
    std::size_t columns;
    bool upper = false;
    bool digits = false;
    bool spaces = true;
    Action on_typed = {};
    Action on_click = {};

    /// What the box holds when this is typed or pasted into it; nothing when it refuses a character.
    std::optional<std::string> admit(std::string_view typed) const;
};

/// One of several: a tick box (0 or 1), a drop-down list or an option group.
struct Choice {
    enum class Style { tick_box, drop_down, options };
    Style style;
    std::vector<std::string> entries;
    const void* field;
    std::function<int()> get;  ///< From 0; -1 for none.
    std::function<void(int)> set;
};

struct Button {
    Picture picture = Picture::none;
    bool primary = false;
    bool insistent = false;
    Action on_click;
    Action on_right_click;
    Action on_press;
};

struct Grid {
    using Edit = std::function<void(std::size_t row, const Column& column, std::string_view value)>;

    GridState* state;
    bool marks = false;
    Action on_pick;
    Edit on_edit;
    std::map<std::string, std::vector<std::string>> choices;
    std::vector<std::string> headings;

    bool can_edit(const Column& column) const {
        return on_edit && (choices.empty() || choices.contains(column.name));
    }
};

struct Image {
    Path file;
};

struct Gap {};

struct Container {
    enum class Style { line, group, stack, columns };
    Style style;
    std::vector<Control> items;
};

}  // namespace parts

struct Control {
    using Part = std::variant<parts::Label, parts::Box, parts::Choice, parts::Button, parts::Grid,
                              parts::Image, parts::Gap, parts::Container>;

    explicit Control(Part part, Live<std::string> text = {});
    // Out of line, because every form copies dozens of these.
    Control(const Control&);
    Control(Control&&) noexcept;
    Control& operator=(const Control&);
    Control& operator=(Control&&) noexcept;
    ~Control();

    template <class Kind>
    const Kind* as() const {
        return std::get_if<Kind>(&part);
    }

    Part part;
    std::string name;
    Live<std::string> text;
    Live<std::string> tip;
    Live<Colour> colour;
    Live<Colour> background;
    Live<bool> visible = true;
    Live<bool> enabled = true;
    Live<bool> read_only = false;
    Live<bool> skipped = false;
    std::function<Focus()> on_leave;
    Action on_enter;
};

}  // namespace quendra
