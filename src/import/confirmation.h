// The confirmation, which adds the staged rows to the NAT tables.
#pragma once

#include "forms/message.h"
#include "records/database.h"

namespace quendra::importing {

/// Only the tables of a previous release bring comments, and completions that earlier years have reported.
enum class Origin { text_files, previous_release };

/// What staged the tables that wait to be confirmed, known from the tables themselves: the import of a
/// previous release always stages comments, and that of text files erases them. Text files when nothing is
/// staged.
Origin staged_origin(Store& store);

/// Appends the rows whose keys the NAT tables lack, whatever the check found, and sets the floor for new
/// client numbers. A refusal changes nothing.
Verdict confirm(Database& data, Origin origin);

}  // namespace quendra::importing
