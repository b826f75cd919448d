// The buttons that many forms end with.
#pragma once

#include "forms/desk.h"

namespace quendra {

/// A "Return" that only closes the form.
inline Button return_button(Desk& desk) {
    return Button{"Return"}.on_click([&desk] { desk.close(); });
}

/// The picture that closes a dialog, as Esc does.
inline Button cancel_button(Desk& desk, const std::string& tip = "Cancel") {
    return Button{Picture::cancel, tip}.on_click([&desk] { desk.close(); });
}

/// Opens a template's form from the form that applies it, and tells how its switch stands.
inline Button template_button(const Live<bool>& on, Action open,
                              const std::string& tip = "Template value setting") {
    return Button{[on] { return on() ? "Template On" : "Template Off"; }}
        .tip(tip)
        .colour([on] { return on() ? blue : magenta; })
        .on_click(std::move(open));
}

// The two buttons of a grid dialog.

inline Button tick_button(Action action) {
    return Button{Picture::tick, "Select the highlited data and Return"}.primary().on_click(
        std::move(action));
}

inline Button cancel_selection_button(Desk& desk) {
    return cancel_button(desk, "Cancel the selection and Return");
}

}  // namespace quendra
