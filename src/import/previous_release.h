// The import of a previous installation's own tables. Their rows keep their keys and their collections.
#pragma once

#include "forms/message.h"
#include "records/database.h"
#include "records/nat_lines.h"

namespace quendra::importing {

// After a failure of either there is no staging table.

/// Copies each "nat*.dbf" of the folder "quendra5" beside the working folder into the import folder, under a
/// name that begins with "QND".
Verdict copy6(Database& data);

/// Replaces the staging tables with the rows of the import folder's QND tables, of release 5 or 4.
Verdict stage_tables(Database& data, Release release);

}  // namespace quendra::importing
