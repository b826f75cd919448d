// Our files as other people's libraries read them.
#pragma once

#include <string>
#include <vector>

#include "platform/error.h"

namespace quendra {

/// The header row and the rows below it. A text cell is its text, and a blank cell is "". Any other begins
/// with "#": a number is "#40" or "#12.5", without zeros behind the point, and a logical is "#T" or "#F".
using Cells = std::vector<std::vector<std::string>>;

/// Through xlrd: the worksheets one behind the other, each with its header row.
Cells read_xls_outside(const Path& file);

/// Through dbfread: the column names in lower case, and the rows that are not marked.
Cells read_dbf_outside(const Path& file);

}  // namespace quendra
