// One small collection on which every report finds something.
#pragma once

#include "support/working_folder.h"

namespace quendra::reports {

/// Beside the collection stand rows that no report may count: another organisation's with the same codes,
/// another group's, another year's, and marked ones.
void fill_small_collection(WorkingFolder& college);

/// The rows as the user reads them, with "|" between the cells.
std::vector<std::string> lines_of(const Listing& listing);

}  // namespace quendra::reports
