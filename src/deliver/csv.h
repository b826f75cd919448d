// Code lists in CSV files.
#pragma once

#include "table/table_file.h"

namespace quendra {

/// Makes the table hold the file's rows. The file is UTF-8, and its first line names the columns; one that
/// it does not name stays blank. A bad line throws a FileError with its number: no value is ever cut.
void load_csv(Disk& disk, const Path& file, TableFile& table);

}  // namespace quendra
