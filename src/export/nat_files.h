// The NAT text files: which lines each holds.
#pragma once

#include "export/output.h"
#include "records/nat_lines.h"

namespace quendra::exporting {

/// Writes one file of the extract in a release's layout.
void write_nat_file(const Output& output, Release release, NatFile file, const Path& path);

}  // namespace quendra::exporting
