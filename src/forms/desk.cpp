// The user's desk.
#include "forms/desk.h"

#include "forms/screen.h"
#include "table/store.h"

namespace quendra {

void Desk::show(const Form& form) {
    prepare_to_wait();
    Screen screen{*this, form};
    screens_.push_back(&screen);
    // The stack holds a pointer to a local object, so it has to be popped on both ways out;
    // otherwise top() would return a screen that no longer exists.
    try {
        present(screen);
    } catch (...) {
        screens_.pop_back();
        throw;
    }
    screens_.pop_back();
}

void Desk::show(const Menu& menu) {
    prepare_to_wait();
    present(menu);
}

void Desk::tell(const Message& message) {
    prepare_to_wait();
    present(message, false);
}

bool Desk::refuses(const Verdict& verdict) {
    if (verdict) tell(*verdict);
    return verdict.has_value();
}

bool Desk::ask(const Message& question) {
    prepare_to_wait();
    return present(question, true);
}

std::optional<Path> Desk::pick_folder(const Path& start) {
    prepare_to_wait();
    return present_folder_picker(start);
}

void Desk::progress(std::string_view text) {
    busy();
    present_notice(text, 1);
}

void Desk::notice(std::string_view text, int seconds) {
    // Only queued here: commit() shows it, and attempt() drops it after a failure.
    notices_.push_back({std::string{text}, seconds});
}

void Desk::wait_for_key(std::string_view text) {
    prepare_to_wait();
    present_until_key(text);
}

void Desk::close() {
    top().closing_ = true;
}

void Desk::focus(std::string_view control) {
    // find() compares button captions and visibility as last updated, so what the handler has
    // changed so far must be brought in first.
    top().update();
    top().wanted_focus_ = top().find(control);
}

void Desk::skip_refresh() {
    top().skip_refresh_ = true;
}

bool Desk::attempt(const Action& action) {
    try {
        action();
        // Inside the try, so that a commit that fails is rolled back and reported like a failing
        // action.
        commit();
        return true;
    } catch (const std::exception& error) {
        // Undoes only what is pending. Whatever the action changed before it opened a dialog was
        // committed by prepare_to_wait().
        store_.roll_back();
        notices_.clear();
        show_busy(false);
        // Calls present() directly, because tell() would first commit and update the form behind,
        // and either could throw again.
        present(Message{from_utf8(error.what()), failure_title, Icon::stop}, false);
        return false;
    }
}

void Desk::commit() {
    store_.commit();
    show_busy(false);
    for (const auto& [text, seconds] : std::exchange(notices_, {})) present_notice(text, seconds);
}

void Desk::prepare_to_wait() {
    commit();
    if (screens_.empty()) return;
    top().update();  // The form behind a dialog shows what its handler has done so far.
    top().redraw();
}

Screen& Desk::top() const {
    if (screens_.empty()) throw std::logic_error("no form is open");
    return *screens_.back();
}

}  // namespace quendra
