// Reading and writing tables whose columns depend on the release that they come from.
#pragma once

#include <unordered_map>

#include "table/copy.h"
#include "table/store.h"

namespace quendra::importing {

/// Calls `visit` with each live row, as `copy` puts it into a blank Row.
template <RowType Row>
void for_each_as(const Records& records, const Copier& copy, std::invocable<Row&> auto visit) {
    for (std::size_t number = 0; number < records.size(); ++number) {
        if (Records::is_marked(records[number])) continue;
        Row row;
        copy(records[number], bytes_of(row));
        visit(row);
    }
}

/// The same by column name.
template <RowType Row>
void for_each_as(const Records& records, std::invocable<Row&> auto visit) {
    for_each_as<Row>(records, Copier::by_name(records.layout(), Row::layout()), visit);
}

/// Hands `edit` a copy of each row, marked or not, and stores what it makes of it.
void change_each(TableFile& table, std::invocable<char*> auto edit) {
    std::string value;
    for (std::size_t number = 0; number < table.size(); ++number) {
        const char* row = table.records()[number];
        edit(value.assign(row, table.layout().row_width()).data());
        table.update_bytes(row, value.data());
    }
}

/// The first row for each value of a column, taken at its full width.
inline std::unordered_map<std::string_view, const char*> first_rows_by(const Records& records,
                                                                       std::string_view name) {
    const Column& key = records.layout().at(name);
    std::unordered_map<std::string_view, const char*> first;
    for (std::size_t number = 0; number < records.size(); ++number) {
        first.try_emplace(key.in(records[number]), records[number]);
    }
    return first;
}

/// Makes a work table that keeps some of a row's columns.
template <RowType Row>
class RowWriter {
public:
    RowWriter(Store& store, const std::string& name, const Layout& columns = Row::layout())
        : table_(store.new_work_table(name, columns)),
          copy_(Copier::by_name(Row::layout(), columns)),
          kept_(columns.row_width(), ' ') {}

    void append(const Row& row) {
        copy_(bytes_of(row), kept_.data());
        table_.append_bytes(kept_.data());
    }

private:
    TableFile& table_;
    Copier copy_;
    std::string kept_;
};

}  // namespace quendra::importing
