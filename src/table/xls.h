// Spreadsheet files in the XLS format (BIFF8).
#pragma once

#include "platform/disk.h"
#include "table/listing.h"

namespace quendra {

/// Writes the column names as the first row and the listing's rows below it. Text stays text, numbers are
/// numbers, and rows beyond a worksheet's 65,536 go on to further worksheets, each with the header row. The
/// file appears whole or not at all.
void write_xls(Disk& disk, const Path& file, const Listing& listing);

}  // namespace quendra
