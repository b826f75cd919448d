// A user for the tests. It acts on the real forms through the same door as the renderer.
//
//     user.open(nat080, [&](OpenForm& form) {
//         form.enter("vsn", "123456780");
//         EXPECT_EQ(user.last_message(), "the VSN is invalid - try again or leave empty");
//         user.will_pick("1201");  // Dialogs block, so what to do in one is said before it opens.
//         form.click("Language ");
//     });
#pragma once

#include <deque>

#include "forms/desk.h"
#include "forms/screen.h"
#include "support/working_folder.h"

namespace quendra {

/// Boxes go by their names, buttons by their captions or, for pictures, their tooltips. Whatever a user could
/// not do, such as typing into a read-only box or clicking a hidden button, fails the test.
class OpenForm {
public:
    explicit OpenForm(Screen& screen) : screen(screen) {}

    /// Clicks into the box and replaces its text. Returns false when the box refuses the text.
    bool type(std::string_view box, std::string_view text);
    /// Types, and leaves by Tab.
    void enter(std::string_view box, std::string_view text);
    void tab() { screen.step(Step::forward); }
    void click(std::string_view button) { screen.click(usable(button)); }
    void right_click(std::string_view button) { screen.click(usable(button), Click::right); }
    /// An entry of a drop-down list or of an option group.
    void choose(std::string_view control, std::string_view entry);
    void tick(std::string_view tick_box, bool on = true) { screen.choose(usable(tick_box), on ? 1 : 0); }

    /// Without trailing blanks.
    std::string caption() const { return std::string{trim_right(screen.form().caption)}; }
    /// What a box holds, or what any other control reads.
    std::string value(std::string_view control) const;
    /// Whether a visible label reads exactly this.
    bool shows(std::string_view text) const;
    /// Whether the control is there, visible, enabled and not read-only.
    bool offers(std::string_view control) const;
    std::string focus() const;
    bool closed() const { return screen.closed(); }

    // The form's first grid. A row goes by the text of any of its cells.
    GridState& grid() const { return *grid_element().as<parts::Grid>()->state; }
    std::vector<std::string> column(std::string_view name) const;
    /// The columns' headings, from left to right.
    std::vector<std::string> headings() const;
    /// A cell of the highlighted row; blank when there is none.
    std::string highlighted(std::string_view column) const;
    void highlight(std::string_view cell);
    void mark(std::string_view cell);
    void edit(std::size_t row, std::string_view column, std::string_view value);
    /// Enter in the grid.
    void pick() { screen.pick(grid_element()); }

    Screen& screen;

private:
    const Element& element(std::string_view name) const;
    const Element& usable(std::string_view name) const;
    const Element& grid_element() const;
};

/// Acknowledges every message and keeps it. A dialog that was not expected fails the test, and so do a script
/// that is never used and an action that ends in an exception which the test does not take.
class ScriptedUser : public Desk {
public:
    using Script = std::function<void(OpenForm&)>;

    explicit ScriptedUser(Database& data) : Desk(data), data_(data) {}
    ~ScriptedUser() override;

    /// Runs a program as the menu would.
    void run(const std::function<void(Desk&, Database&)>& program);
    /// The same, with a script for its form. A form that the script leaves open is abandoned.
    void open(const std::function<void(Desk&, Database&)>& program, Script script);
    /// Chooses from the open menu: `select({"Utilities", "Backup data"})`.
    void select(const std::vector<std::string>& captions);

    // What to do in the dialogs to come, in the order in which they open.
    void will(Script script) { scripts_.push_back(std::move(script)); }
    void will_pick(std::string cell);
    /// Marks these rows and clicks the Tick.
    void will_mark(std::vector<std::string> cells);
    /// Presses Esc.
    void will_cancel();
    /// Types the word into the confirmation dialog.
    void will_confirm();
    void will_answer(bool yes) { answers_.push_back(yes); }
    void will_pick_folder(std::optional<Path> folder) { folders_.push_back(std::move(folder)); }
    void will_use_menu(Action script) { menu_script_ = std::move(script); }

    /// The text of the last message box, once: blank when there has been none since.
    std::string last_message();
    /// The same for the wait windows of every kind.
    std::string last_notice();
    /// The text of the exception that ended an action.
    std::string take_failure() { return std::exchange(failure_, ""); }

    std::vector<Message> messages;
    std::vector<std::string> notices;

private:
    void present(Screen& screen) override;
    void present(const Menu& menu) override;
    bool present(const Message& message, bool yes_or_no) override;
    std::optional<Path> present_folder_picker(const Path& start) override;
    void present_notice(std::string_view text, int /*seconds*/) override { notices.emplace_back(text); }
    void present_until_key(std::string_view text) override { notices.emplace_back(text); }
    void show_busy(bool /*busy*/) override {}

    Database& data_;
    std::deque<Script> scripts_;
    std::deque<bool> answers_;
    std::deque<std::optional<Path>> folders_;
    Action menu_script_;
    const Menu* menu_ = nullptr;
    std::size_t messages_read_ = 0;
    std::size_t notices_read_ = 0;
    std::string failure_;
};

/// A delivered folder and a user at its desk.
struct UserTest : testing::Test, WorkingFolder {
    ScriptedUser user{data};
};

}  // namespace quendra
