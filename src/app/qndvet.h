// The main program, from the start to Exit.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra {

void qndvet(Desk& desk, Database& data, std::string_view version);

}  // namespace quendra
