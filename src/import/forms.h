// The forms of the import.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra::importing {

/// The Import form with its three steps.
void import_(Desk& desk, Database& data);
/// The second step: the findings of the check, and the staged rows to be corrected.
void view_imp(Desk& desk, Database& data);

}  // namespace quendra::importing
