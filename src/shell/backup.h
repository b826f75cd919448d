// The Backup and Restore forms.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra {

void backup(Desk& desk, Database& data);
void restore(Desk& desk, Database& data);

}  // namespace quendra
