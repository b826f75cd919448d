// The user's desk: everything that the program shows or asks, and the one rule for saving.
#pragma once

#include "forms/form.h"
#include "forms/menu.h"
#include "forms/message.h"

namespace quendra {

class Screen;
class Store;

/// Whenever the program is about to wait for the user, because an action has ended or a dialog opens, the
/// pending changes are committed together. An exception undoes them and becomes a message. No form commits.
///
/// Every call that asks something blocks until the user has answered. The renderer and the tests' scripted
/// user supply the private half.
class Desk {
public:
    /// Of the message box that an exception becomes.
    static constexpr const char* failure_title = "The action could not be completed";

    explicit Desk(Store& store) : store_(store) {}
    virtual ~Desk() = default;

    /// Returns when the form has closed.
    void show(const Form& form);
    /// Returns when one of its actions has called quit().
    void show(const Menu& menu);

    void tell(const Message& message);
    /// Tells the verdict, if there is one, and returns whether there was.
    bool refuses(const Verdict& verdict);
    /// Yes or No.
    bool ask(const Message& question);
    /// Nothing when the user cancels.
    std::optional<Path> pick_folder(const Path& start);

    /// Shows the busy cursor until the program next waits for the user.
    void busy() { show_busy(true); }

    // Wait windows.

    /// Announces work. It is painted at once, with the busy cursor, and holds nothing up.
    void progress(std::string_view text);
    /// Reports a result for some seconds, and holds nothing up. It shows when the pending changes have been
    /// committed, and never if they could not be.
    void notice(std::string_view text, int seconds = 1);
    /// Stays until a key is pressed.
    void wait_for_key(std::string_view text);

    // For a handler. They concern its own form, and take effect when it ends.

    void close();
    /// Takes a box's name or a button's caption.
    void focus(std::string_view control);
    void skip_refresh();

    /// Ends the program when the menu's action ends.
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    /// Runs an action under the rule above, and returns whether it succeeded.
    bool attempt(const Action& action);

private:
    struct Notice {
        std::string text;
        int seconds;
    };

    virtual void present(Screen& screen) = 0;
    virtual void present(const Menu& menu) = 0;
    /// Returns true for Yes.
    virtual bool present(const Message& message, bool yes_or_no) = 0;
    virtual std::optional<Path> present_folder_picker(const Path& start) = 0;
    virtual void present_notice(std::string_view text, int seconds) = 0;
    virtual void present_until_key(std::string_view text) = 0;
    virtual void show_busy(bool busy) = 0;

    void commit();
    void prepare_to_wait();
    Screen& top() const;

    Store& store_;
    std::vector<Screen*> screens_;
    std::vector<Notice> notices_;
    bool quitting_ = false;
};

}  // namespace quendra
