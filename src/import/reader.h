// The reader of NAT text files. It cuts each file into an input table, such as IM500080 or IM400080.
#pragma once

#include "forms/message.h"
#include "records/database.h"
#include "records/nat_lines.h"

namespace quendra::importing {

/// Reads the ten files of the import folder. As it comes to a file, it erases the staging table that an
/// earlier import made of it. After a failure there is no input table.
Verdict read_nat_files(Database& data, Release release);

/// One row for each line, as the reader left it. An enrolment has been given a `class`.
const Records& input_table(Database& data, Release release, NatFile file);

}  // namespace quendra::importing
