// How a form is described: nested values that read like its screen.
//
//     Group{"Delivery", {
//         Line{Button{"State funding"}.on_click(funding.picker("State funding")),
//              Box{ff.st_fund}.upper().on_leave(funding.checker("State funding")),
//              Description{funding.description()}},
//         Line{Label{"Scheduled hours"}, Box{ff.sch_hr}.digits().on_leave([this] { return check_hours(); })},
//     }},
#pragma once

#include "forms/control.h"

namespace quendra {

/// What can be said of any control.
template <class Self, class Part>
class Builder {
public:
    /// The name of a variable; a box on a field of one of the form's buffers has the field's name already.
    Self& named(std::string name) { return with(&Control::name, std::move(name)); }
    Self& tip(Live<std::string> text) { return with(&Control::tip, std::move(text)); }
    Self& colour(Live<Colour> colour) { return with(&Control::colour, std::move(colour)); }
    Self& background(Live<Colour> colour) { return with(&Control::background, std::move(colour)); }
    /// A hidden control keeps its place.
    Self& visible(Live<bool> when) { return with(&Control::visible, std::move(when)); }
    Self& enabled(Live<bool> when) { return with(&Control::enabled, std::move(when)); }
    /// Tab and Enter pass it over.
    Self& skipped(Live<bool> when = true) { return with(&Control::skipped, std::move(when)); }

    /// The check that runs once whenever the user leaves it. It returns a Focus, or nothing to let go.
    Self& on_leave(std::invocable auto check) {
        control_.on_leave = [check] {
            if constexpr (std::is_same_v<decltype(check()), Focus>) {
                return check();
            } else {
                check();
                return Focus::moves;
            }
        };
        return static_cast<Self&>(*this);
    }

    /// Runs whenever the focus arrives, however it came.
    Self& on_enter(Action action) { return with(&Control::on_enter, std::move(action)); }

    operator Control() const { return control_; }

protected:
    explicit Builder(Part part, Live<std::string> text = {}) : control_(std::move(part), std::move(text)) {}

    template <class Value>
    Self& with(Value Control::*property, std::type_identity_t<Value> value) {
        control_.*property = std::move(value);
        return static_cast<Self&>(*this);
    }
    template <class Value>
    Self& with(Value Part::*property, std::type_identity_t<Value> value) {
        part().*property = std::move(value);
        return static_cast<Self&>(*this);
    }
    Part& part() { return std::get<Part>(control_.part); }

private:
    Control control_;
};

template <parts::Label::Style style>
struct StyledLabel : Builder<StyledLabel<style>, parts::Label> {
    explicit StyledLabel(Live<std::string> text) : StyledLabel::Builder({style}, std::move(text)) {}
};

using Label = StyledLabel<parts::Label::Style::plain>;
/// What a code means, or any other stored text. It takes the rest of its line and is shortened to fit.
using Description = StyledLabel<parts::Label::Style::description>;
/// An instruction or a remark, wrapped over as many lines as it needs.
using Note = StyledLabel<parts::Label::Style::note>;
using Heading = StyledLabel<parts::Label::Style::heading>;
/// A word in bold, such as "NEW".
using Status = StyledLabel<parts::Label::Style::status>;
/// A result, wrapped in a frame.
using Summary = StyledLabel<parts::Label::Style::framed>;

/// A text box. What is typed goes straight into the field.
struct Box : Builder<Box, parts::Box> {
    explicit Box(TextRef field);

    Box& upper() { return with(&parts::Box::upper, true); }
    Box& digits() { return with(&parts::Box::digits, true); }
    Box& no_spaces() { return with(&parts::Box::spaces, false); }
    /// Takes fewer characters than the field holds.
    Box& length(std::size_t characters) { return with(&parts::Box::length, characters).columns(characters); }
    /// Is drawn as wide as this many characters.
    Box& columns(std::size_t characters) { return with(&parts::Box::columns, characters); }
    /// Follows every change that the user makes to the text. It may change the buffer, and nothing else.
    Box& on_typed(Action action) { return with(&parts::Box::on_typed, std::move(action)); }
    /// A click of the mouse in the box, whether or not it had the focus.
    Box& on_click(Action action) { return with(&parts::Box::on_click, std::move(action)); }
    /// It still takes the focus, and its check still runs.
    Box& read_only(Live<bool> when = true) { return with(&Control::read_only, std::move(when)); }
    /// Read-only, and passed over by Tab and Enter.
    Box& locked(const Live<bool>& when = true) { return read_only(when).skipped(when); }
};

struct TickBox : Builder<TickBox, parts::Choice> {
    TickBox(Live<std::string> caption, Logical& field);
};

/// Shows nothing while the field holds none of its entries.
struct DropDown : Builder<DropDown, parts::Choice> {
    DropDown(TextRef field, const std::vector<std::string>& entries);
};

/// An option group. `chosen` counts from 1.
struct Options : Builder<Options, parts::Choice> {
    Options(int& chosen, std::vector<std::string> captions);
};

/// One that reads "Cancel", or bears that picture, runs no check of the box being left. Esc clicks the one
/// with the picture.
struct Button : Builder<Button, parts::Button> {
    explicit Button(Live<std::string> caption) : Builder({}, std::move(caption)) {}
    Button(Picture picture, Live<std::string> tooltip) : Builder({picture}) { tip(std::move(tooltip)); }

    Button& on_click(Action action) { return with(&parts::Button::on_click, std::move(action)); }
    /// Also Shift+Enter and the Menu key.
    Button& on_right_click(Action action) { return with(&parts::Button::on_right_click, std::move(action)); }
    /// Runs when it is clicked, before the check of the box being left. It must not ask anything.
    Button& on_press(Action action) { return with(&parts::Button::on_press, std::move(action)); }
    /// The form's main action: it stands out, and Tab reaches it before the other buttons at the foot.
    Button& primary() { return with(&parts::Button::primary, true); }
    /// The check of the box being left runs, but cannot hold its click back.
    Button& insistent() { return with(&parts::Button::insistent, true); }
};

struct Grid : Builder<Grid, parts::Grid> {
    explicit Grid(GridState& state) : Builder({&state}) { named("grid"); }

    /// A column of marks, set by a click or by Space.
    Grid& marks() { return with(&parts::Grid::marks, true); }
    /// For the first columns, in place of their names.
    Grid& headings(std::vector<std::string> texts) { return with(&parts::Grid::headings, std::move(texts)); }
    /// Enter, or a double click.
    Grid& on_pick(Action action) { return with(&parts::Grid::on_pick, std::move(action)); }
    /// Lets cells be changed; the handler stores the value where the listing's rows are.
    Grid& on_edit(parts::Grid::Edit edit) { return with(&parts::Grid::on_edit, std::move(edit)); }
    /// Makes that column a drop-down list. Once a column has one, only such columns can be changed.
    Grid& choices(const std::string& column, std::vector<std::string> entries);
};

struct Image : Builder<Image, parts::Image> {
    explicit Image(Path file) : Builder({std::move(file)}) {}
};

/// Takes up the spare room of its line, or of the foot.
struct Gap : Builder<Gap, parts::Gap> {
    Gap() : Builder({}) {}
};

template <parts::Container::Style style>
struct Arrangement : Builder<Arrangement<style>, parts::Container> {
    Arrangement(std::initializer_list<Control> items) : Arrangement(std::vector<Control>(items)) {}
    explicit Arrangement(std::vector<Control> items) : Arrangement::Builder({style, std::move(items)}) {}
};

/// Controls side by side. The lines of a group share three columns: a label or button that stands first,
/// the box, and the description behind it. F4 in a box clicks the button of its line, Shift+F4 right-clicks.
using Line = Arrangement<parts::Container::Style::line>;
using Stack = Arrangement<parts::Container::Style::stack>;
using Columns = Arrangement<parts::Container::Style::columns>;

/// Lines, or anything else, in a frame.
struct Group : Builder<Group, parts::Container> {
    Group(Live<std::string> title, std::vector<Control> items)
        : Builder({parts::Container::Style::group, std::move(items)}, std::move(title)) {}
};

/// A row whose fields lend their names to the controls that are bound to them.
struct Buffer {
    template <RowType Row>
    Buffer(const Row& row) : bytes(bytes_of(row)), layout(&Row::layout()) {}

    const char* bytes;
    const Layout* layout;
};

/// Tab and Enter go through the body in screen order, then through the buttons at the foot, and last through
/// the look-up buttons that share a line with a box.
struct Form {
    std::string caption;
    std::vector<Buffer> buffers = {};
    std::vector<Control> body;
    /// The foot. They stand at the right, or on either side of a Gap.
    std::vector<Control> buttons = {};
    bool fills_screen = false;
    bool close_box = true;
    /// The name or caption of the control that starts with the focus; blank for the first that Tab reaches.
    std::string first_focus = {};
    /// Runs when the form first shows and after every handler, unless that called Desk::skip_refresh(). It
    /// is for rules that change the buffer, and for filling grids.
    Action refresh = {};
    /// Runs when the close box is used, before the form closes.
    Action on_close_box = {};
    /// A click of the mouse between the controls. The focus stays where it is, and no refresh follows.
    Action on_background_click = {};
};

}  // namespace quendra
