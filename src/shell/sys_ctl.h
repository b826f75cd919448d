// System Control: the form that sets the current collection.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra {

void sys_ctl(Desk& desk, Database& data);

/// The version stamp of this start, as the organisation table's first row holds it.
std::string version_text(const Database& data);

}  // namespace quendra
