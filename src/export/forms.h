// The forms of the export.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra::exporting {

/// The settings, and the button that validates, writes the files and opens the viewer.
void export_(Desk& desk, Database& data);
/// The viewer of the error tables.
void view_exp(Desk& desk, Database& data);

}  // namespace quendra::exporting
