// A freshly delivered working folder for one test.
#pragma once

#include <gmock/gmock.h>

#include "platform/paths.h"
#include "records/database.h"

namespace quendra {

/// The organisation is "1234", "TEST COLLEGE", and the collection is its group 1 of 2010.
class WorkingFolder {
    ScratchFolder scratch_;

public:
    WorkingFolder();

    const Path folder;
    Database data;
    const Text<10> systrog = "1234";
    const std::string sysclass = systrog + "20101";

    /// What a table's file holds now, whatever is in memory: marked rows too.
    template <RowType Row>
    std::vector<Row> on_disk(const Table<Row>& table) const {
        const Records records = read_table(table);
        std::vector<Row> rows;
        for (std::size_t i = 0; i < records.size(); ++i) rows.push_back(*row_at<Row>(records[i]));
        return rows;
    }

    // Rows of the organisation and the collection. A key that is left blank is filled in.
    const Location& add(Location row);
    const Course& add(Course row);
    const Module& add(Module row);
    const Class& add(Class row);
    const Client& add(Client row);
    const Enrolment& add(Enrolment row);
    const Completion& add(Completion row);

private:
    static Records read_table(const TableFile& table);
};

/// One field of each row, without its trailing blanks: `column(data.nat00080.all(), &Client::surname)`.
template <class Row, class Field>
std::vector<std::string> column(const auto& rows, Field Row::*field) {
    std::vector<std::string> values;
    for (const Row& row : rows) values.emplace_back(trim_right(row.*field));
    return values;
}

}  // namespace quendra
