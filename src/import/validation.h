// The import check, which ends every temporary import.
#pragma once

#include "records/database.h"

namespace quendra::importing {

/// `intgrit6` follows the import of the previous release's tables, and `integrit` everything else.
enum class Variant { integrit, intgrit6 };

/// Checks the staging tables into the error tables ERR00010 to ERR00130. Findings are rows there and never
/// stop it. Of the staged rows it changes only the marks on the completions.
void validate(Database& data, Variant variant);

}  // namespace quendra::importing
