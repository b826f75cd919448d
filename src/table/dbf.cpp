// The DBF file format: a 32-byte preamble, 32 bytes for each column, a terminator, the rows.
#include "table/dbf.h"

#include <array>

#include "platform/clock.h"
#include "platform/new_file.h"

namespace quendra {
namespace {

/// A little-endian number in a block.
struct Slot {
    std::size_t at;
    std::size_t width;

    std::size_t read(std::string_view block) const {
        std::size_t value = 0;
        // Starts at the highest byte: 0x21 0x01 gives 1 first, then 1 * 256 + 0x21 = 289.
        for (std::size_t i = width; i-- > 0;) value = value << 8U | static_cast<unsigned char>(block[at + i]);
        return value;
    }
    void write(std::string& block, std::size_t value) const {
        for (std::size_t i = 0; i < width; ++i, value >>= 8U) block[at + i] = static_cast<char>(value);
        // Whatever is left after `width` bytes did not fit. In one byte 255 leaves 0, but 256
        // leaves 1 and throws.
        if (value != 0) throw std::range_error("the table is too large for the DBF format");
    }
};

constexpr std::size_t block_size = 32;
constexpr char terminator = '\r';

// Offsets within the preamble.
constexpr Slot version{0, 1}, year{1, 1}, month{2, 1}, day{3, 1}, row_count{4, 4}, header_size{8, 2},
    row_size{10, 2}, index_flag{28, 1}, code_page{29, 1};
// Offsets within one column's block, not within the file.
constexpr Slot column_type{11, 1}, column_width{16, 1}, column_decimals{17, 1};
constexpr std::size_t longest_name = 10;

constexpr std::size_t dbase3 = 0x03;
constexpr std::size_t windows_1252 = 0x03;
// The first bytes accepted when reading. Only dbase3 is ever written, and only dbase3 can make a
// header plain.
constexpr std::array<std::size_t, 13> known_versions{0x03, 0x04, 0x05, 0x30, 0x31, 0x32, 0x43,
                                                     0x63, 0x83, 0x8B, 0xCB, 0xF5, 0xFB};

[[noreturn]] void damaged(const Path& file, const std::string& how) {
    throw FileError(file, "the table is damaged: " + how);
}

// Both N and F become numbers. An unknown letter is no error here: the column becomes opaque,
// which can be read but which dbf_header() refuses to write.
ColumnType type_of(std::size_t letter) {
    switch (letter) {
    case 'C': return ColumnType::text;
    case 'N':
    case 'F': return ColumnType::number;
    case 'L': return ColumnType::logical;
    case 'D': return ColumnType::date;
    default: return ColumnType::opaque;
    }
}

// `block` may run on into the columns that follow, so everything here keeps to fixed offsets or to
// a limit of its own.
Column read_column(const Path& file, std::string_view block) {
    Column column{.type = type_of(column_type.read(block)), .width = column_width.read(block)};
    // The name ends at its first NUL. Without one, find() gives npos and the limit of 11 bytes
    // applies, which is one more than dbf_header() would write.
    for (const char letter : trim(block.substr(0, std::min(block.find('\0'), longest_name + 1)))) {
        if (letter <= ' ' || letter > '~') damaged(file, "a column's name cannot be read");
        // Names are held in lower case, so the check for duplicates in read_dbf_header() ignores
        // case. dbf_header() turns them back into capitals.
        column.name += letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    if (column.type == ColumnType::number) column.decimals = static_cast<int>(column_decimals.read(block));
    if (column.name.empty() || column.width == 0) damaged(file, "a column has no name or no width");
    return column;
}

}  // namespace

DbfHeader read_dbf_header(Disk& disk, const Path& file) {
    const std::uint64_t file_size = disk.size(file);
    if (file_size <= block_size) damaged(file, "the file is too short to be a table");
    std::string bytes(block_size, '\0');
    disk.read(file, 0, bytes);
    if (std::ranges::count(known_versions, version.read(bytes)) == 0) damaged(file, "it is no DBF file");

    DbfHeader header{.size = header_size.read(bytes), .row_count = row_count.read(bytes)};
    // At least one byte must follow the preamble, and the size must lie within the file before it
    // is used to allocate and read.
    if (header.size <= block_size || header.size > file_size) damaged(file, "its header is cut short");
    bytes.resize(header.size);
    disk.read(file, 0, bytes);

    std::string_view blocks = std::string_view{bytes}.substr(block_size);
    for (; !blocks.starts_with(terminator); blocks.remove_prefix(block_size)) {
        // A column's block must have at least one more byte behind it, for the terminator or the
        // next column. A header of 65 bytes leaves 33 here, enough for one column; one of 64
        // leaves 32 and is refused. This also keeps `blocks` from running empty.
        if (blocks.size() <= block_size) damaged(file, "its list of columns has no end");
        Column column = read_column(file, blocks);
        if (header.layout.find(column.name)) damaged(file, "it has two columns named " + column.name);
        header.layout.add(std::move(column));
    }

    // Each row has one byte before its columns, the mark that read_dbf_rows() checks.
    const std::size_t stride = header.layout.row_width() + 1;
    if (header.layout.size() == 0 || stride != row_size.read(bytes)) {
        damaged(file, "its columns do not add up to its rows");
    }
    // The division drops an incomplete row, and so the end-of-file byte too: 3 rows of 11 bytes
    // and that byte make 34, and 34 / 11 is 3.
    const std::size_t rows_present = (file_size - header.size) / stride;
    const std::string claim = "its header counts " + std::to_string(header.row_count) + " rows but it holds ";
    if (rows_present < header.row_count) damaged(file, claim + "only " + std::to_string(rows_present));
    if (rows_present > header.row_count) {
        // Other programs leave old rows behind the end-of-file byte. Without that byte the count is wrong.
        std::array<char, 1> next{};
        // This is where the first uncounted row would begin. The byte exists, since more rows are
        // present than were counted.
        disk.read(file, header.size + header.row_count * stride, next);
        if (next[0] != dbf_end_of_file[0]) damaged(file, claim + std::to_string(rows_present));
    }
    // `blocks` now begins at the terminator, so a size of 1 means that nothing stands between it
    // and the first row.
    header.plain = version.read(bytes) == dbase3 && blocks.size() == 1 && index_flag.read(bytes) == 0;
    return header;
}

// The rows are read in one piece and checked afterwards, so when this throws, `records` has
// already lost its former contents.
void read_dbf_rows(Disk& disk, const Path& file, const DbfHeader& header, Records& records) {
    records.reset(header.layout);
    records.resize(header.row_count);
    disk.read(file, header.size, records.bytes());
    for (std::size_t number = 0; number < records.size(); ++number) {
        // A row's pointer stands at its first column, with the mark in the byte before.
        const char mark = records[number][-1];
        if (mark != Records::live && mark != Records::marked) {
            damaged(file, "row " + std::to_string(number + 1) + " cannot be read");
        }
    }
}

Records read_dbf(Disk& disk, const Path& file) {
    Records records;
    read_dbf_rows(disk, file, read_dbf_header(disk, file), records);
    return records;
}

void require_columns(const Path& file, const Layout& stored, const Layout& expected) {
    const auto shared =
        std::ranges::count_if(expected, [&](const Column& column) { return stored.find(column.name); });
    // Exactly half is not enough: of 6 expected columns 3 are refused and 4 pass. An empty
    // `expected` is refused as well, since 0 <= 0.
    if (2 * static_cast<std::size_t>(shared) <= expected.size()) {
        throw FileError(file, "the table does not have the columns that it should");
    }
}

std::string dbf_header(const Layout& layout, std::size_t rows) {
    std::string header(block_size, '\0');
    std::size_t stride = 1;
    for (const Column& column : layout) {
        if (column.name.size() > longest_name || column.type == ColumnType::opaque) {
            throw std::invalid_argument("a DBF table cannot hold the column " + column.name);
        }
        std::string block = upper(column.name);
        block.resize(block_size, '\0');
        column_type.write(block, static_cast<std::size_t>(column.type));
        column_width.write(block, column.width);
        column_decimals.write(block, column.decimals);
        header += block;
        stride += column.width;
    }
    header += terminator;

    const Moment today = now();
    version.write(header, dbase3);
    // The year has a single byte: 2024 is stored as 124. The remainder makes 2156 a 0, where
    // Slot::write() would otherwise throw.
    year.write(header, (today.year - 1900) % 256);
    month.write(header, today.month);
    day.write(header, today.day);
    row_count.write(header, rows);
    // Taken only now that the columns and the terminator are in place: three columns give 32 + 96
    // + 1 = 129. Slot::write() throws when the size exceeds two bytes.
    header_size.write(header, header.size());
    row_size.write(header, stride);
    code_page.write(header, windows_1252);
    return header;
}

void write_dbf(Disk& disk, const Path& file, const Listing& listing) {
    NewFile out{disk, file};
    out.append(dbf_header(listing.columns, listing.size()));
    for (const char* row : listing.rows) {
        // Every row is written as live, whatever mark it has in its own table.
        out.append({&Records::live, 1});
        for (const Column& column : listing.columns) out.append(column.in(row));
    }
    out.append(dbf_end_of_file);
    out.finish();
}

}  // namespace quendra
