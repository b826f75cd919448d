// The backup archive: a ZIP of the control table and the NAT tables, made and opened by 7-Zip.
#pragma once

#include "records/database.h"

namespace quendra {

inline constexpr std::string_view archive_name = "NAT6c.BCF";

/// Archives the working folder's "nat*.dbf". The archive that is there is replaced only by a complete one
/// of readable tables.
void write_archive(Database& data, const Path& archive);

/// Makes the archive's tables the pending change of the database. It throws when one of them is missing or
/// cannot be read, and takes nothing else from the archive.
void read_archive(Database& data, const Path& archive);

}  // namespace quendra
