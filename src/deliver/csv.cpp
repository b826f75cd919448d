// Code lists in CSV files.
#include "deliver/csv.h"

#include <sstream>

#include "table/text.h"

namespace quendra {
namespace {

using Values = std::vector<std::string>;

// Refills a table from UTF-8 text with commas between the values. load_csv() empties the table,
// then cuts each line that is not blank into values with split(). The first such line goes to
// columns_named(), which turns the names into pointers to the layout's columns; the later ones go
// to append(), which relies on that order to put each value in its place. The helpers throw
// exceptions without a position, and load_csv() adds the file and the line number to them.
Values split(std::string_view line) {
    Values values(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Inside quotation marks a doubled mark stands for one. The i++ passes over the second, so
        // "a""b" gives a"b.
        if (quoted && line.substr(i).starts_with("\"\"")) {
            values.back() += line[i++];
        } else if (line[i] == '"' && (quoted || values.back().empty())) {
            // A mark opens a quoted value only while the value is still empty. In 5" pipe it is
            // kept like any other character.
            quoted = !quoted;
        } else if (line[i] == ',' && !quoted) {
            values.emplace_back();
        } else {
            values.back() += line[i];
        }
    }
    // load_csv() hands over one line at a time, so a quoted value cannot run on into the next
    // line.
    if (quoted) throw std::invalid_argument("a quotation mark is not closed");
    return values;
}

std::vector<const Column*> columns_named(const Values& names, const Layout& layout) {
    std::vector<const Column*> columns;
    for (const std::string& name : names) {
        const auto column = std::ranges::find_if(
            layout, [&](const Column& candidate) { return equal_ignoring_case(candidate.name, trim(name)); });
        if (column == layout.end())
            throw std::invalid_argument("the table has no column \"" + to_utf8(name) + "\"");
        if (std::ranges::count(columns, &*column) > 0) {
            throw std::invalid_argument("the column " + column->name + " is named twice");
        }
        columns.push_back(&*column);
    }
    return columns;
}

void append(TableFile& table, const std::vector<const Column*>& columns, const Values& values) {
    if (values.size() != columns.size()) {
        throw std::invalid_argument("there are " + std::to_string(values.size()) + " values for " +
                                    std::to_string(columns.size()) + " columns");
    }
    std::string row(table.layout().row_width(), ' ');
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Column& column = *columns[i];
        if (column.type == ColumnType::text && trim(values[i]).size() > column.width) {
            throw std::invalid_argument(column.name + " is longer than " + std::to_string(column.width) +
                                        " characters");
        }
        column.put(row.data(), trim(values[i]));
    }
    table.append_bytes(row.data());
}

}  // namespace

void load_csv(Disk& disk, const Path& file, TableFile& table) {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    std::istringstream lines{disk.read_all(file)};
    std::vector<const Column*> columns;
    table.clear();

    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // This comes before the line is split, or the mark would become part of the first column's
        // name.
        if (line.starts_with(byte_order_mark)) line.erase(0, byte_order_mark.size());
        // getline() stops at \n and leaves the \r of a \r\n behind.
        if (line.ends_with('\r')) line.pop_back();
        if (is_blank(line)) continue;
        try {
            if (!fits_windows_1252(line)) {
                throw std::invalid_argument("a character is not UTF-8, or has no place in Windows-1252");
            }
            const Values values = split(from_utf8(line));
            // An empty list of columns means that the names are still to come. split() returns at
            // least one value, so the list is filled after the first line that passes.
            if (columns.empty()) {
                columns = columns_named(values, table.layout());
            } else {
                append(table, columns, values);
            }
        } catch (const std::exception& error) {
            throw FileError(file, "line " + std::to_string(number) + ": " + error.what());
        }
    }
    if (columns.empty()) throw FileError(file, "line 1: the names of the columns are missing");
}

}  // namespace quendra
