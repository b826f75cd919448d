// A user for the tests.
#include "support/scripted_user.h"

namespace quendra {
namespace {

/// Ends the action, which the user then reports as a failure of the test.
[[noreturn]] void cannot(std::string_view what, std::string_view name) {
    throw std::logic_error("the user cannot " + std::string{what} + " \"" + to_utf8(name) + "\"");
}

template <class Item>
Item take(std::deque<Item>& planned, std::string_view name) {
    // An unplanned dialog ends the action here, as nobody would ever answer it.
    if (planned.empty()) cannot("answer the unexpected dialog", name);
    Item item = std::move(planned.front());
    planned.pop_front();
    return item;
}

}  // namespace

const Element& OpenForm::element(std::string_view name) const {
    const Element* found = screen.find(name);
    if (found == nullptr) cannot("find", name);
    return *found;
}

const Element& OpenForm::usable(std::string_view name) const {
    // A control can be in the form and still be out of use, so this fails apart from a missing
    // name.
    if (closed() || !element(name).can_take_focus()) cannot("use", name);
    return element(name);
}

const Element& OpenForm::grid_element() const {
    for (const Element& candidate : screen.elements()) {
        if (candidate.as<parts::Grid>()) return candidate;
    }
    cannot("find a grid in", caption());
}

bool OpenForm::type(std::string_view box, std::string_view text) {
    const Element& target = usable(box);
    // A read-only box may still take the focus, so that is asked separately.
    if (!screen.go_to(target) || target.read_only) cannot("type into", box);
    return Screen::type(target, text);
}

void OpenForm::enter(std::string_view box, std::string_view text) {
    if (!type(box, text)) cannot("type", text);
    // Leaving the box sets off the form's checks on it, so their messages are there when enter()
    // returns.
    tab();
}

void OpenForm::choose(std::string_view control, std::string_view entry) {
    // The control has to be a choice. Its entries count from 0, so "3" among 1, 2 and 3 is chosen
    // as 2.
    const auto& entries = usable(control).as<parts::Choice>()->entries;
    const auto found = std::ranges::find(entries, entry);
    if (found == entries.end()) cannot("choose", entry);
    screen.choose(usable(control), static_cast<int>(found - entries.begin()));
}

// A box gives its text without blanks at the end, a tick box T or F, and a choice its entry or ""
// when none is chosen. Any other element gives its own text.
std::string OpenForm::value(std::string_view control) const {
    const Element& target = element(control);
    if (const auto* box = target.as<parts::Box>()) return std::string{trim_right(*box->value)};
    const auto* choice = target.as<parts::Choice>();
    if (choice == nullptr) return target.text;
    if (choice->style == parts::Choice::Style::tick_box) return choice->get() == 1 ? "T" : "F";
    return choice->get() < 0 ? "" : choice->entries.at(choice->get());
}

bool OpenForm::shows(std::string_view text) const {
    return std::ranges::any_of(screen.elements(), [&](const Element& candidate) {
        // Blanks at the end count on neither side, and hidden elements do not count as shown.
        return candidate.visible && trim_right(candidate.text) == trim_right(text);
    });
}

bool OpenForm::offers(std::string_view control) const {
    // A missing control is an answer here, not an error as in usable().
    const Element* found = screen.find(control);
    return found != nullptr && found->can_take_focus() && !found->read_only;
}

std::string OpenForm::focus() const {
    const Element* focused = screen.focus();
    return focused == nullptr ? "" : focused->name.empty() ? focused->label() : focused->name;
}

std::vector<std::string> OpenForm::column(std::string_view name) const {
    std::vector<std::string> cells;
    for (std::size_t row = 0; row < grid().rows().size(); ++row)
        cells.emplace_back(grid().rows().cell(row, name));
    return cells;
}

std::vector<std::string> OpenForm::headings() const {
    const parts::Grid& shown = *grid_element().as<parts::Grid>();
    std::vector<std::string> texts;
    for (const Column& column : shown.state->rows().columns) {
        const std::size_t position = texts.size();
        // A grid may name fewer headings than it has columns; those behind the last heading show
        // their column's name.
        texts.push_back(position < shown.headings.size() ? shown.headings[position] : column.name);
    }
    return texts;
}

std::string OpenForm::highlighted(std::string_view column) const {
    return std::string{grid().current ? grid().rows().cell(*grid().current, column) : ""};
}

void OpenForm::highlight(std::string_view cell) {
    screen.go_to(grid_element());
    const Listing& listing = grid().rows();
    // Goes column by column, so a match low in the first column comes before one higher up in the
    // second. The text compared is the one shown, not the stored one.
    for (const Column& column : listing.columns) {
        for (std::size_t row = 0; row < listing.size(); ++row) {
            if (column.shown(listing.rows[row]) != cell) continue;
            grid().current = row;
            return;
        }
    }
    cannot("find the row", cell);
}

void OpenForm::mark(std::string_view cell) {
    if (!grid_element().as<parts::Grid>()->marks) cannot("mark", cell);
    highlight(cell);
    // Marking the same row twice clears it again. highlight() has just set the current row or
    // thrown, so there is one.
    grid().marks[grid().current.value()].flip();
}

void OpenForm::edit(std::size_t row, std::string_view column, std::string_view value) {
    const Column& target = grid().rows().columns.at(column);
    if (!grid_element().as<parts::Grid>()->can_edit(target)) cannot("edit", column);
    screen.edit(grid_element(), row, target, value);
}

ScriptedUser::~ScriptedUser() {
    // A failure that no test fetched, or a plan that no dialog used, fails the test when the user
    // goes.
    EXPECT_EQ(failure_, "");
    EXPECT_TRUE(scripts_.empty() && answers_.empty() && folders_.empty())
        << "an expected dialog never opened";
}

void ScriptedUser::run(const std::function<void(Desk&, Database&)>& program) {
    // The program has to find in the files what the test has put into the tables.
    data_.commit();
    attempt([&] { program(*this, data_); });
}

void ScriptedUser::open(const std::function<void(Desk&, Database&)>& program, Script script) {
    // Goes before the scripts already planned, because this form opens first and the others answer
    // dialogs opened from it.
    scripts_.push_front(std::move(script));
    run(program);
}

void ScriptedUser::select(const std::vector<std::string>& captions) {
    const MenuItem* item = nullptr;
    for (const std::string& caption : captions) {
        const auto& items = item ? item->popup : menu_->pads;
        // Takes a copy of the item, since the mark of the access key is removed for the
        // comparison: "&File" is found as "File".
        const auto found = std::ranges::find_if(items, [&](MenuItem candidate) {
            std::erase(candidate.caption, '&');
            return candidate.caption == caption;
        });
        if (found == items.end()) cannot("select", caption);
        item = &*found;
    }
    // Needs at least one caption, and works only while a menu is being presented. Only the last
    // item acts; those before it just lead to their popups.
    attempt(item->action);
}

void ScriptedUser::will_pick(std::string cell) {
    will([cell = std::move(cell)](OpenForm& list) {
        list.highlight(cell);
        list.pick();
    });
}

void ScriptedUser::will_mark(std::vector<std::string> cells) {
    will([cells = std::move(cells)](OpenForm& list) {
        for (const std::string& cell : cells) list.mark(cell);
        list.click("Select the highlited data and Return");
    });
}

void ScriptedUser::will_cancel() {
    will([](OpenForm& dialog) {
        dialog.screen.escape();
        // A dialog that ignores Escape, as a forced list does, fails the test here.
        if (!dialog.closed()) cannot("cancel", dialog.caption());
    });
}

void ScriptedUser::will_confirm() {
    will([](OpenForm& dialog) {
        dialog.enter("confirmx", "confirm");
        dialog.click("Accept ");
    });
}

std::string ScriptedUser::last_message() {
    // Notes all messages as read and gives the newest if there was an unread one. With 3 messages
    // and 2 read it gives the third, and "" when asked again.
    return std::exchange(messages_read_, messages.size()) < messages.size() ? messages.back().text : "";
}

std::string ScriptedUser::last_notice() {
    return std::exchange(notices_read_, notices.size()) < notices.size() ? notices.back() : "";
}

void ScriptedUser::present(Screen& screen) {
    // The plan leaves the queue before it runs, so a dialog opened by this script takes the next
    // one.
    const Script script = take(scripts_, screen.form().caption);
    screen.opened();
    OpenForm form{screen};
    script(form);
}

void ScriptedUser::present(const Menu& menu) {
    menu_ = &menu;
    menu_script_();
    // The menu belongs to the caller, so the pointer must not outlive this call.
    menu_ = nullptr;
}

bool ScriptedUser::present(const Message& message, bool yes_or_no) {
    messages.push_back(message);
    // Failures also pile up here, so one that the test does not expect is not lost among the
    // messages.
    if (message.title == failure_title) failure_ += message.text;
    // Only a question uses up a planned answer; a plain message returns false.
    return yes_or_no && take(answers_, message.text);
}

std::optional<Path> ScriptedUser::present_folder_picker(const Path& /*start*/) {
    return take(folders_, "folder picker");
}

}  // namespace quendra
