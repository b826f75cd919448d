// The DBF file format. We write plain dBASE III, and read the later versions too.
#pragma once

#include "platform/disk.h"
#include "table/listing.h"

namespace quendra {

inline constexpr std::string_view dbf_end_of_file = "\x1A";

struct DbfHeader {
    Layout layout;
    std::size_t size;  ///< Where the first row begins.
    std::size_t row_count;
    bool plain;  ///< Laid out as we would write it, so that its rows can be changed in place.
};

/// Throws a FileError that says what is wrong when the file is missing, malformed or shorter than it claims.
DbfHeader read_dbf_header(Disk& disk, const Path& file);

/// Makes `records` the file's rows, marked ones included, in the file's own layout.
void read_dbf_rows(Disk& disk, const Path& file, const DbfHeader& header, Records& records);

/// Both steps at once.
Records read_dbf(Disk& disk, const Path& file);

/// Throws a FileError unless the file has more than half of the expected columns: it is some other table.
void require_columns(const Path& file, const Layout& stored, const Layout& expected);

std::string dbf_header(const Layout& layout, std::size_t row_count);

/// Writes a table outside any commit; it appears whole or not at all.
void write_dbf(Disk& disk, const Path& file, const Listing& listing);

}  // namespace quendra
