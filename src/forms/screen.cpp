// A form while it is open.
#include "forms/screen.h"

#include "forms/desk.h"

namespace quendra {
namespace {

bool is_in_line(const Element& element) {
    return element.parent != nullptr &&
           element.parent->as<parts::Container>()->style == parts::Container::Style::line;
}

// Any input in the same line is enough, whether it stands before or after the button.
bool is_look_up(const Element* element) {
    return element->as<parts::Button>() && is_in_line(*element) &&
           std::ranges::any_of(element->parent->items, &Element::is_input);
}

bool is_primary(const Element* element) {
    return element->as<parts::Button>() && element->as<parts::Button>()->primary;
}

bool is_insistent(const Element& element) {
    return element.as<parts::Button>() && element.as<parts::Button>()->insistent;
}

bool bears_cancel(const Element& element) {
    return element.as<parts::Button>() && element.as<parts::Button>()->picture == Picture::cancel;
}

// A skipped element can still get the focus by a click or by Desk::focus().
bool is_tab_stop(const Element* element) {
    return element->can_take_focus() && !element->skipped;
}

// Returns a reference into the button's part, and must be given a button.
const Action& action_of(const Element& button, Click click) {
    const auto& part = *button.as<parts::Button>();
    return click == Click::left ? part.on_click : part.on_right_click;
}

// The address serves only to find the matching column in name_of().
const void* field_of(const Control& control) {
    if (const auto* box = control.as<parts::Box>()) return box->value->view().data();
    if (const auto* choice = control.as<parts::Choice>()) return choice->field;
    return nullptr;
}

}  // namespace

std::string Element::label() const {
    if (!text.empty()) return text;
    std::string caption;
    if (is_input() && is_in_line(*this)) {
        for (const Element* before : parent->items) {
            if (before == this) break;
            // Text without a letter, such as a dash between two boxes, names nothing. In a line of
            // "From", box, "-", box, the second box is also labelled "From".
            const bool names_it = std::ranges::any_of(before->text, [](char c) { return c >= 'A'; });
            if (names_it) caption = trim(before->text);
        }
    }
    return !caption.empty() ? caption : !tip.empty() ? tip : name;
}

// The order matters: the ranking of tab stops needs the finished tree and buttons_, and update()
// needs all the elements.
Screen::Screen(Desk& desk, const Form& form) : desk_(desk), form_(form) {
    for (const Control& control : form.body) body_.push_back(&add(control, nullptr));
    for (const Control& control : form.buttons) buttons_.push_back(&add(control, nullptr));
    order_tab_stops();
    update();
}

// Appends a container before its items, an order that update() relies on. The tree, the tab order
// and the focus keep pointers to elements, so elements_ must not move them as it grows.
const Element& Screen::add(const Control& control, Element* parent) {
    Element& element = elements_.emplace_back(Element{control, parent, {}, name_of(control)});
    if (const auto* container = control.as<parts::Container>()) {
        for (const Control& item : container->items) element.items.push_back(&add(item, &element));
    }
    return element;
}

std::string Screen::name_of(const Control& control) const {
    const void* field = field_of(control);
    // An explicit name wins over the column's, and a control without a field may stay nameless.
    if (!control.name.empty() || field == nullptr) return control.name;
    for (const auto& [bytes, layout] : form_.buffers) {
        for (const Column& column : *layout) {
            if (bytes + column.offset == field) return column.name;
        }
    }
    throw std::logic_error("a box of \"" + to_utf8(form_.caption) + "\" is in no buffer and has no name");
}

void Screen::order_tab_stops() {
    for (const Element& element : elements_) {
        if (element.is_input() || element.as<parts::Button>()) tab_order_.push_back(&element);
    }
    // Body 0, primary button at the foot 1, other buttons there 2, look-up buttons 3. The sort is
    // stable, so screen order holds within a rank: look-up, box, Cancel, primary Save becomes box,
    // Save, Cancel, look-up.
    const auto rank = [this](const Element* element) {
        if (std::ranges::count(buttons_, element) > 0) return is_primary(element) ? 1 : 2;
        return is_look_up(element) ? 3 : 0;
    };
    std::ranges::stable_sort(tab_order_, {}, rank);
}

// A name on any element wins over a button's caption, and only the caption search demands that the
// element be visible.
const Element* Screen::find(std::string_view name) const {
    for (const Element& element : elements_) {
        if (element.name == name) return &element;
    }
    for (const Element& element : elements_) {
        if (element.as<parts::Button>() && element.visible && element.label() == name) return &element;
    }
    return nullptr;
}

void Screen::update() {
    for (Element& element : elements_) {
        const Control& control = element.control;
        element.text = control.text();
        element.tip = control.tip();
        element.colour = control.colour();
        element.background = control.background();
        // The parent stands earlier in elements_, so its state is already the new one, and hiding
        // or disabling a container reaches down through all its levels.
        element.visible = (element.parent == nullptr || element.parent->visible) && control.visible();
        element.enabled = (element.parent == nullptr || element.parent->enabled) && control.enabled();
        element.read_only = control.read_only();
        element.skipped = control.skipped();
    }
}

bool Screen::run(const Action& handler) {
    // Cleared before each handler, so that a request made by an earlier one cannot close the form
    // or suppress a refresh now.
    closing_ = skip_refresh_ = false;
    const bool done = desk_.attempt(handler);
    // A handler that called close() and then failed leaves the form open.
    closed_ = done && closing_;
    if (!closed_) refresh();
    return done;
}

void Screen::refresh() {
    if (form_.refresh && !skip_refresh_) desk_.attempt(form_.refresh);
    // A separate attempt, so that the elements are updated even when the form's refresh was
    // skipped or has failed.
    desk_.attempt([this] { update(); });
}

/// False when the check keeps the focus. Nothing could be put right in a read-only box, so it keeps the focus
/// only where an insistent button offers a way out.
bool Screen::leave() {
    if (focus_ == nullptr || !focus_->control.on_leave) return true;
    Focus verdict = Focus::moves;
    run([&] { verdict = focus_->control.on_leave(); });  // A check that fails must not trap the user.
    const bool would_trap = focus_->read_only && std::ranges::none_of(elements_, is_insistent);
    // Also false once the check has closed the form, so that the callers neither move the focus
    // nor run a button's action.
    return (verdict == Focus::moves || would_trap) && !closed_;
}

void Screen::settle_focus() {
    // A requested control that cannot take the focus is dropped, and the focus stays where it was.
    if (const Element* wanted = std::exchange(wanted_focus_, nullptr); wanted && wanted->can_take_focus()) {
        focus_ = wanted;
    }
    if (focus_ == nullptr || !focus_->can_take_focus()) {
        const auto first = std::ranges::find_if(
            tab_order_, [](const Element* element) { return is_tab_stop(element) && !element->read_only; });
        focus_ = first == tab_order_.end() ? nullptr : *first;
    }
    // entered_ remembers the last focus settled on, so calling this repeatedly runs on_enter once
    // per arrival. A closed form runs none, since run() would also set closed_ anew.
    if (std::exchange(entered_, focus_) != focus_ && focus_ != nullptr && focus_->control.on_enter &&
        !closed_) {
        run(focus_->control.on_enter);
    }
    redraw();
}

void Screen::opened() {
    // A blank name would match the first nameless element, hence the test. If the control found
    // cannot take the focus after the refresh, settle_focus() picks another.
    if (!form_.first_focus.empty()) focus_ = find(form_.first_focus);
    refresh();
    settle_focus();
}

// A focus that the check requested through Desk::focus() wins over the step, because
// settle_focus() applies it last.
void Screen::step(Step direction) {
    if (focus_ != nullptr && leave()) {
        const std::size_t count = tab_order_.size();
        std::size_t at = std::ranges::find(tab_order_, focus_) - tab_order_.begin();
        do {
            // Going back adds count - 1 to avoid a negative index: of 5 stops, 0 leads to (0 + 4)
            // % 5 = 4. Returning to the focus ends the loop when there is no other stop.
            at = (at + (direction == Step::forward ? 1 : count - 1)) % count;
        } while (tab_order_[at] != focus_ && !is_tab_stop(tab_order_[at]));
        focus_ = tab_order_[at];
    }
    settle_focus();
}

bool Screen::go_to(const Element& element) {
    if (&element != focus_ && element.can_take_focus() && leave()) {
        wanted_focus_ = nullptr;  // The user has said where to go.
        // Asked again, because the check and the refresh after it may have hidden or disabled the
        // element.
        if (element.can_take_focus()) focus_ = &element;
    }
    settle_focus();
    return focus_ == &element;
}

void Screen::click(const Element& button, Click click) {
    const Action& action = action_of(button, click);
    if (!action || !button.can_take_focus()) return;

    if (const Action& on_press = button.as<parts::Button>()->on_press) on_press();
    // A copy, because the check may change the caption. The action runs only if the button still
    // says what the user clicked.
    const std::string caption = button.text;
    // Setting the focus directly makes go_to() find the button already focused, so no check runs.
    if (bears_cancel(button) || caption == "Cancel") focus_ = &button;
    // The check runs in this go_to(). If it refuses, the focus is moved anyway, and the next
    // go_to() passes without running it again.
    if (is_insistent(button) && !go_to(button) && !closed_) focus_ = &button;
    if (go_to(button) && button.text == caption) run(action);
    settle_focus();
}

void Screen::click_box(const Element& box) {
    const Action& on_click = box.as<parts::Box>()->on_click;
    // Also runs when the box already had the focus, since go_to() then returns true without a
    // check.
    if (go_to(box) && on_click) run(on_click);
    settle_focus();
}

void Screen::click_background() {
    if (form_.on_background_click) desk_.attempt(form_.on_background_click);
}

// The focus stays in the box, so its check does not run before the button's action.
void Screen::look_up(Click click) {
    if (focus_ == nullptr || !focus_->is_input() || !is_in_line(*focus_)) return;
    const auto& line = focus_->parent->items;
    const auto button = std::ranges::find_if(line, is_look_up);
    if (button == line.end() || !(*button)->can_take_focus() || !action_of(**button, click)) return;
    run(action_of(**button, click));
    settle_focus();
}

// Does not go through run(): a keystroke neither commits nor refreshes, and the first handler to
// run afterwards does both.
bool Screen::type(const Element& box, std::string_view text) {
    const auto& part = *box.as<parts::Box>();
    const auto admitted = box.read_only ? std::nullopt : part.admit(text);
    if (!admitted) return false;
    *part.value = *admitted;
    if (part.on_typed) part.on_typed();
    return true;
}

void Screen::choose(const Element& choice, int entry) {
    // The choice stays as it was when the check of the control being left keeps the focus.
    if (go_to(choice)) run([&] { choice.as<parts::Choice>()->set(entry); });
    settle_focus();
}

void Screen::pick(const Element& grid) {
    const Action& on_pick = grid.as<parts::Grid>()->on_pick;
    if (go_to(grid) && on_pick) run(on_pick);
    settle_focus();
}

void Screen::edit(const Element& grid, std::size_t row, const Column& column, std::string_view value) {
    const auto& part = *grid.as<parts::Grid>();
    // Does not call go_to(), so no check of the focused control runs first.
    if (part.can_edit(column)) run([&] { part.on_edit(row, column, value); });
    settle_focus();
}

void Screen::escape() {
    const auto cancel = std::ranges::find_if(elements_, bears_cancel);
    // click() ignores the button if it cannot take the focus or has no action.
    if (cancel != elements_.end()) click(*cancel);
}

void Screen::close_box() {
    if (!form_.close_box) return;
    // No check of the focused control runs. If on_close_box throws, closing_ is not set and the
    // form stays open.
    run([this] {
        if (form_.on_close_box) form_.on_close_box();
        closing_ = true;
    });
    settle_focus();
}

}  // namespace quendra
