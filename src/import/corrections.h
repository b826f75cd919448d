// What the user may change in the staged rows before confirming them.
#pragma once

#include "table/store.h"

namespace quendra::importing {

/// Changes one field of a staged row. A composite key that ends in this field follows it.
void correct(TableFile& table, const char* row, const Column& column, std::string_view value);

/// Exchanges surname and first name of the clients, completions and enrolments. Returns false, and changes
/// nothing, when one of their tables is missing.
bool swap_names(Store& store);

}  // namespace quendra::importing
