// The program's look: font, colours and the pictures on buttons.
#pragma once

#include <QIcon>

#include "forms/control.h"

class QApplication;

namespace quendra::desktop {

void apply_theme(QApplication& application);

/// Drawn rather than loaded, and sharp at any scale.
QIcon icon_of(Picture picture);

}  // namespace quendra::desktop
