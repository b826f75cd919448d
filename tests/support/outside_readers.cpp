// Our files as other people's libraries read them.
#include "support/outside_readers.h"

#include <utility>

#include "platform/disk.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "platform/programs.h"

namespace quendra {
namespace {

// Has a Python script read a file through outside libraries and turns its output into Cells. The
// script writes to a scratch file in which these two characters close each cell and each row. The
// two readers differ only in the kind they hand over.
constexpr char end_of_cell = '\x1F', end_of_row = '\x1E';

Cells read_outside(const std::string& kind, const Path& file) {
    const ScratchFolder scratch;
    const Path output = scratch.path() / "cells";
    if (!run_program({"/usr/bin/python3", QUENDRA_TESTS "/support/outside_readers.py", kind, file, output},
                     current_folder())) {
        throw FileError(file, "the outside reader refuses it");
    }

    Cells cells;
    std::vector<std::string> row;
    std::string cell;
    for (const char character : from_utf8(real_disk().read_all(output))) {
        switch (character) {
        // Stores an empty cell too, and leaves the buffer empty for the next one. Text without a
        // closing mark behind it would be dropped.
        case end_of_cell: row.push_back(std::exchange(cell, {})); break;
        case end_of_row: cells.push_back(std::exchange(row, {})); break;
        default: cell += character;
        }
    }
    return cells;
}

}  // namespace

Cells read_xls_outside(const Path& file) {
    return read_outside("xls", file);
}

Cells read_dbf_outside(const Path& file) {
    return read_outside("dbf", file);
}

}  // namespace quendra
