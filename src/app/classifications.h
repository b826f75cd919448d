// The menu entries that show one code table.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra {

MenuItem national_classifications(Desk& desk, const Database& data);
MenuItem state_classifications(Desk& desk, const Database& data);

}  // namespace quendra
