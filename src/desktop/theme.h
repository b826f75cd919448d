// The program's look: font, colours and the pictures.
#pragma once

#include <QIcon>

#include "forms/control.h"
#include "forms/message.h"

class QApplication;

namespace quendra::desktop {

void apply_theme(QApplication& application);

/// Drawn rather than loaded, and sharp at any scale.
QIcon icon_of(Picture picture);
QIcon icon_of(Icon icon);

}  // namespace quendra::desktop
