// A form while it is open. It owns the focus, and is the one door through which a user acts on a form.
#pragma once

#include <deque>

#include "forms/form.h"

namespace quendra {

class Desk;

/// A control of an open form, with its live state as the last action left it.
struct Element {
    const Control& control;
    Element* parent;
    std::vector<const Element*> items;
    std::string name;  ///< Of its field or variable.

    std::string text;
    std::string tip;
    Colour colour;
    Colour background;
    bool visible = true;  ///< These two take the containers around it into account.
    bool enabled = true;
    bool read_only = false;
    bool skipped = false;

    template <class Kind>
    const Kind* as() const {
        return control.as<Kind>();
    }
    bool is_input() const { return as<parts::Box>() || as<parts::Choice>() || as<parts::Grid>(); }
    bool can_take_focus() const { return visible && enabled && (is_input() || as<parts::Button>()); }
    /// What the user calls it: its caption, the caption before it in its line, its tooltip, or its name.
    std::string label() const;
};

enum class Click { left, right };
enum class Step { forward, back };

class Screen {
public:
    Screen(Desk& desk, const Form& form);

    const Form& form() const { return form_; }
    const std::deque<Element>& elements() const { return elements_; }
    const std::vector<const Element*>& body() const { return body_; }
    const std::vector<const Element*>& buttons() const { return buttons_; }
    /// The control of that name, else the visible button with that caption or tooltip, else null.
    const Element* find(std::string_view name) const;
    /// Null when nothing can take it.
    const Element* focus() const { return focus_; }
    bool closed() const { return closed_; }

    /// Called whenever the elements, the focus or closed() may have changed.
    Action redraw = [] {};

    // What the user does. Whatever takes the focus from a control first runs that control's check, and goes
    // no further if the check keeps the focus.

    /// The form has appeared.
    void opened();
    /// Tab or Enter, and Shift+Tab.
    void step(Step direction);
    /// A click into a control. Returns whether the focus is there now.
    bool go_to(const Element& element);
    void click(const Element& button, Click click = Click::left);
    /// go_to(), and then the box's on_click.
    void click_box(const Element& box);
    void click_background();
    /// Clicks the button in the focused box's line, without leaving the box.
    void look_up(Click click);
    /// Makes it the box's text. Returns false, and changes nothing, when the box refuses it.
    static bool type(const Element& box, std::string_view text);
    void choose(const Element& choice, int entry);
    void pick(const Element& grid);
    void edit(const Element& grid, std::size_t row, const Column& column, std::string_view value);
    void escape();
    void close_box();

private:
    friend class Desk;

    const Element& add(const Control& control, Element* parent);
    std::string name_of(const Control& control) const;
    void order_tab_stops();

    /// Asks every live property again.
    void update();
    /// Runs one of the form's handlers as one action. False when it failed.
    bool run(const Action& handler);
    void refresh();
    bool leave();
    void settle_focus();

    Desk& desk_;
    const Form& form_;
    std::deque<Element> elements_;
    std::vector<const Element*> body_;
    std::vector<const Element*> buttons_;
    std::vector<const Element*> tab_order_;
    const Element* focus_ = nullptr;
    /// Where the focus was when the last on_enter ran.
    const Element* entered_ = nullptr;

    // What the running handler has asked for.
    const Element* wanted_focus_ = nullptr;
    bool closing_ = false;
    bool skip_refresh_ = false;

    bool closed_ = false;
};

}  // namespace quendra
