// The NAT text files: which lines each holds.
#pragma once

#include "export/output.h"
#include "records/nat_lines.h"
#include "table/fixed_width.h"

namespace quendra::exporting {

/// Writes the lines of one file in a release's layout.
void write_nat_file(const Output& output, Release release, NatFile file, LineWriter& writer);

}  // namespace quendra::exporting
