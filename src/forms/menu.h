// How the menu bar is described.
#pragma once

#include <string>
#include <vector>

#include "forms/live.h"
#include "platform/error.h"

namespace quendra {

/// "&" stands before the access key of a caption.
struct MenuItem {
    /// The toolkit's own commands, which act on the control that has the focus.
    enum class Clipboard { none, paste, copy };

    MenuItem(std::string caption, Action action) : caption(std::move(caption)), action(std::move(action)) {}
    MenuItem(std::string caption, std::initializer_list<MenuItem> popup)
        : caption(std::move(caption)), popup(popup) {}
    MenuItem(std::string caption, Clipboard command, std::string status)
        : caption(std::move(caption)), clipboard(command), status(std::move(status)) {}

    std::string caption;
    Action action;
    std::vector<MenuItem> popup;
    Clipboard clipboard = Clipboard::none;
    std::string status;
};

struct Menu {
    std::string caption;
    Path picture;
    std::vector<MenuItem> pads;
    Action on_close_box;
};

}  // namespace quendra
