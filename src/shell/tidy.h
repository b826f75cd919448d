// The referential tidy: it removes the rows whose parent an entry form has deleted.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra {

/// Tidies after the table that control record 6 names, within the default organisation and over all its
/// years. A parent that is marked but not yet packed away counts as present.
void maintfrm(Desk& desk, Database& data);

/// What an entry form's Return does: it names its table in that record and runs the tidy.
void tidy_after(Desk& desk, Database& data, const TableFile& table);

}  // namespace quendra
