// The main menu.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra {

std::vector<MenuItem> menu1st(Desk& desk, Database& data);

/// Packs the NAT tables and ends the program, also when they could not be packed.
void exit_program(Desk& desk, Database& data);

}  // namespace quendra
