// Spreadsheet files in the XLS format (BIFF8).
//
// A workbook is a stream of records: its formats, the list of its worksheets, the texts of all its cells,
// and then each worksheet, whose cells refer to those texts by number.
#include "table/xls.h"

#include <bit>
#include <charconv>
#include <set>
#include <utility>

#include "table/compound_file.h"

namespace quendra {
namespace {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
static_assert(std::endian::native == std::endian::little, "numbers are written as they lie in memory");

enum class Record : u16 {
    end = 0x000A,
    font = 0x0031,
    continuation = 0x003C,
    workbook_window = 0x003D,
    code_page = 0x0042,
    column = 0x007D,
    worksheet = 0x0085,
    cell_format = 0x00E0,
    shared_texts = 0x00FC,
    text_cell = 0x00FD,
    dimensions = 0x0200,
    number_cell = 0x0203,
    logical_cell = 0x0205,
    worksheet_window = 0x023E,
    style = 0x0293,
    number_format = 0x041E,
    begin = 0x0809,
};

enum class Section : u16 { workbook = 0x0005, worksheet = 0x0010 };

constexpr std::size_t rows_per_sheet = 65'535;  // Below the header.
constexpr std::size_t most_columns = 256;
constexpr std::size_t longest_record = 8224;
constexpr std::size_t longest_text = 4000;  // So that each fits into one record.

// Fonts, number formats and cell formats go by number. The first fifteen cell formats are styles.
constexpr u16 plain_font = 0, bold_font = 5;
constexpr u16 as_general = 0, as_text = 49, as_fixed_point = 164;
constexpr u16 style_formats = 15, header_format = 16, first_column_format = 17;

/// Appends the text behind its length: a byte for each character, or two when any lies outside Latin-1.
template <class Length>
void append_text(std::string& bytes, std::string_view text) {
    const auto length = static_cast<Length>(text.size());
    const bool wide = std::ranges::any_of(text, [](u8 byte) { return byte >= 0x80 && byte < 0xA0; });
    bytes.append(reinterpret_cast<const char*>(&length), sizeof length);
    bytes += static_cast<char>(wide);
    if (!wide) {
        bytes += text;
        return;
    }
    for (const char character : text) {
        const char32_t code_point = to_unicode(character);
        bytes += {static_cast<char>(code_point), static_cast<char>(code_point >> 8U)};
    }
}

template <class Length>
std::string counted(std::string_view text) {
    std::string bytes;
    append_text<Length>(bytes, text);
    return bytes;
}

class RecordStream {
public:
    RecordStream(Disk& disk, const Path& file) : file_(disk, file, "Workbook") {}

    /// Each field is as wide as its type, and a string is its bytes. Returns where the first field lies.
    u32 write(Record record, const auto&... fields) {
        const std::size_t size = (std::size_t{0} + ... + bytes(fields).size());
        if (used_ + 2 * sizeof(u16) + size > buffer_.size()) flush();
        put(bytes(record));
        put(bytes(static_cast<u16>(size)));
        const u32 start = position();
        (put(bytes(fields)), ...);
        return start;
    }
    u32 position() const { return flushed_ + used_; }
    /// Fills in a number that was not known when its record was written.
    void fill_in(u32 at, u32 number) {
        flush();
        file_.write_at(at, bytes(number));
    }
    void finish() {
        flush();
        file_.finish();
    }

private:
    static std::string_view bytes(const std::string& field) { return field; }
    static std::string_view bytes(const auto& field) {
        return {reinterpret_cast<const char*>(&field), sizeof field};
    }
    void put(std::string_view field) {
        std::memcpy(buffer_.data() + used_, field.data(), field.size());
        used_ += field.size();
    }
    void flush() {
        file_.write_at(flushed_, {buffer_.data(), used_});
        flushed_ += std::exchange(used_, 0);
    }

    CompoundFile file_;
    std::vector<char> buffer_ = std::vector<char>(1 << 20);
    std::size_t used_ = 0;
    std::size_t flushed_ = 0;
};

/// Numbers the texts in the order met. It remembers only so many, and one that it has forgotten gets a
/// further number, so memory is bounded; two walks over the same cells give the same numbers.
class TextNumbers {
public:
    u32 number_of(std::string_view text) {
        const auto hash = static_cast<u32>(std::hash<std::string_view>{}(text));
        Entry& entry = entries_[hash % entries_.size()];
        if (entry.hash != hash || entry.text != text) entry = {text, hash, count_++};
        return entry.number;
    }
    u32 count() const { return count_; }

private:
    struct Entry {
        std::string_view text;
        u32 hash = 0;
        u32 number = 0;
    };

    std::vector<Entry> entries_ = std::vector<Entry>(1 << 14);
    u32 count_ = 0;
};

/// Nothing for a column of another type, or for stars and the like, which are shown as text.
std::optional<double> number_in_cell(const Column& column, std::string_view shown) {
    if (column.type != ColumnType::number || !parse_number(shown, 0)) return std::nullopt;
    if (shown.starts_with('+')) shown.remove_prefix(1);
    double number = 0;
    std::from_chars(shown.begin(), shown.end(), number);
    return number;
}

class Workbook {
public:
    Workbook(Disk& disk, const Path& file, const Listing& listing) : out_(disk, file), listing_(listing) {}

    void write() {
        begin(Section::workbook);
        out_.write(Record::code_page, u16{1200});  // UTF-16.
        // Its place and size; scroll bars and tabs; the first worksheet in front; the tabs' share.
        out_.write(Record::workbook_window, u16{0}, u16{0}, u16{24000}, u16{14000}, u16{0x38}, u16{0}, u16{0},
                   u16{1}, u16{600});
        write_fonts();
        write_formats();
        const std::vector<u32> sheet_entries = write_sheet_list();
        write_texts();
        out_.write(Record::end);

        TextNumbers texts;
        for (std::size_t sheet = 0; sheet < sheet_count(); ++sheet) {
            out_.fill_in(sheet_entries[sheet], out_.position());
            write_sheet(sheet, texts);
        }
        out_.finish();
    }

private:
    struct Cell {
        u16 row;
        u16 column;
        u16 format;
    };

    std::size_t sheet_count() const {
        return std::max<std::size_t>(1, (listing_.size() + rows_per_sheet - 1) / rows_per_sheet);
    }
    std::span<const char* const> rows_of(std::size_t sheet) const {
        const auto rest = std::span{listing_.rows}.subspan(sheet * rows_per_sheet);
        return rest.first(std::min(rest.size(), rows_per_sheet));
    }

    /// Visits each cell that is not blank, with its column and what it shows. A heading is a cell of text.
    void for_each_cell(std::size_t sheet, const auto& visit) const {
        const Column heading;
        Cell cell{0, 0, header_format};
        for (const Column& column : listing_.columns) {
            if (!column.name.empty()) visit(cell, heading, column.name);
            ++cell.column;
        }
        for (const char* row : rows_of(sheet)) {
            cell = {static_cast<u16>(cell.row + 1), 0, first_column_format};
            for (const Column& column : listing_.columns) {
                if (const std::string_view shown = column.shown(row); !shown.empty())
                    visit(cell, column, shown);
                ++cell.column;
                ++cell.format;
            }
        }
    }

    void begin(Section section) {
        // BIFF8; the build and year of the format; no history; the oldest version that reads it.
        out_.write(Record::begin, u16{0x0600}, section, u16{0x0DBB}, u16{1996}, u32{0x01}, u32{0x06});
    }

    void write_fonts() {
        // The numbering skips 4, so the fifth font is number 5.
        for (const u16 weight : {400, 400, 400, 400, 700}) {
            constexpr u16 ten_points = 200, automatic_colour = 0x7FFF;
            out_.write(Record::font, ten_points, u16{0}, automatic_colour, weight, u16{0}, u32{0},
                       counted<u8>("Arial"));
        }
    }

    void write_formats() {
        std::set<int> decimals;
        for (const Column& column : listing_.columns) {
            if (column.decimals == 0 || !decimals.insert(column.decimals).second) continue;
            out_.write(Record::number_format, number_format_of(column),
                       counted<u16>("0." + std::string(column.decimals, '0')));
        }

        const auto write_format = [&](u16 font, u16 number_format, bool is_style = false) {
            constexpr u8 at_the_bottom = 0x20, own_font_and_format = 0x0C;
            constexpr u16 locked_style = 0xFFF5, locked_cell = 0x0001, default_colours = 0x20C0;
            out_.write(Record::cell_format, font, number_format, is_style ? locked_style : locked_cell,
                       at_the_bottom, u16{0}, is_style ? u8{0} : own_font_and_format, u32{0}, u32{0},
                       default_colours);
        };
        for (u16 style = 0; style < style_formats; ++style) write_format(plain_font, as_general, true);
        write_format(plain_font, as_general);
        write_format(bold_font, as_text);
        for (const Column& column : listing_.columns) write_format(plain_font, number_format_of(column));
        out_.write(Record::style, u16{0x8000}, u8{0}, u8{0xFF});  // The built-in "Normal" is format 0.
    }

    static u16 number_format_of(const Column& column) {
        if (column.decimals > 0) return as_fixed_point + column.decimals;
        return column.type == ColumnType::text ? as_text : as_general;
    }

    /// Returns where the position of each worksheet is to be filled in.
    std::vector<u32> write_sheet_list() {
        std::vector<u32> entries;
        for (std::size_t sheet = 1; sheet <= sheet_count(); ++sheet) {
            entries.push_back(
                out_.write(Record::worksheet, u32{0}, u16{0}, counted<u8>("Sheet" + std::to_string(sheet))));
        }
        return entries;
    }

    /// Also finds the width of each column.
    void write_texts() {
        const u32 counts_at = out_.position() + 2 * sizeof(u16);
        Record record = Record::shared_texts;
        std::string pending(2 * sizeof(u32), '\0');
        TextNumbers texts;
        u32 uses = 0;
        const auto note = [&](Cell cell, const Column& column, std::string_view shown) {
            widths_[cell.column] = std::max(widths_[cell.column], shown.size());
            if (column.type == ColumnType::logical || number_in_cell(column, shown)) return;
            ++uses;
            if (const u32 next = texts.count(); texts.number_of(shown) != next) return;
            if (pending.size() + 3 + 2 * shown.size() > longest_record) {
                out_.write(std::exchange(record, Record::continuation), pending);
                pending.clear();
            }
            append_text<u16>(pending, shown);
        };
        for (std::size_t sheet = 0; sheet < sheet_count(); ++sheet) for_each_cell(sheet, note);
        out_.write(record, pending);
        out_.fill_in(counts_at, uses);
        out_.fill_in(counts_at + sizeof uses, texts.count());
    }

    void write_sheet(std::size_t sheet, TextNumbers& texts) {
        begin(Section::worksheet);
        const auto columns = static_cast<u16>(listing_.columns.size());
        for (u16 column = 0; column < columns; ++column) {
            // In 256ths of a digit. Capitals are wider than digits, and a logical is spelt out.
            const std::size_t width = std::clamp<std::size_t>(widths_[column], 5, 180) * 340 + 400;
            out_.write(Record::column, column, column, static_cast<u16>(width),
                       static_cast<u16>(first_column_format + column), u16{0x02}, u16{0});
        }
        out_.write(Record::dimensions, u32{0}, static_cast<u32>(rows_of(sheet).size() + 1), u16{0}, columns,
                   u16{0});

        for_each_cell(sheet, [&](Cell cell, const Column& column, std::string_view shown) {
            if (column.type == ColumnType::logical) {
                out_.write(Record::logical_cell, cell, u8{is_true(shown.front())}, u8{0});
            } else if (const auto number = number_in_cell(column, shown)) {
                out_.write(Record::number_cell, cell, *number);
            } else {
                out_.write(Record::text_cell, cell, texts.number_of(shown));
            }
        });

        constexpr u16 usual_view = 0x00B6, in_front = 0x0600, grid_colour = 64;
        out_.write(Record::worksheet_window,
                   static_cast<u16>(sheet == 0 ? usual_view | in_front : usual_view), u32{0},
                   u32{grid_colour}, u32{0}, u32{0});
        out_.write(Record::end);
    }

    RecordStream out_;
    const Listing& listing_;
    std::vector<std::size_t> widths_ = std::vector<std::size_t>(listing_.columns.size());
};

}  // namespace

void write_xls(Disk& disk, const Path& file, const Listing& listing) {
    const auto too_wide = [](const Column& column) { return column.width > longest_text; };
    if (listing.columns.size() > most_columns || std::ranges::any_of(listing.columns, too_wide)) {
        throw FileError(file, "the rows are too wide for a worksheet");
    }
    Workbook{disk, file, listing}.write();
}

}  // namespace quendra
