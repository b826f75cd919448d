// The conversion of the input tables into staging tables of the current collection.
#pragma once

#include "records/database.h"
#include "records/nat_lines.h"

namespace quendra::importing {

/// Replaces every staging table. It refuses nothing: a line that cannot be placed is dropped.
void convert(Database& data, Release release);

}  // namespace quendra::importing
