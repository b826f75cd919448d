// One widget for each control, kept in step with the screen's elements.
#pragma once

#include <QWidget>

#include "forms/screen.h"

namespace quendra::desktop {

/// Names the rules of the theme that apply to a widget.
void set_role(QWidget* widget, const char* role);

/// A picture that scales with its room. A missing file leaves that room empty.
QWidget* make_picture(const Path& file);

/// The widget of anything but a container. What the user does in it goes to the screen.
QWidget* make_widget(Screen& screen, const Element& element);

/// Makes the widget show the element's state, and its field's value.
void show_state(QWidget* widget, const Element& element);

}  // namespace quendra::desktop
