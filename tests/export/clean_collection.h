// A working folder with one row in every NAT table, in which the export finds no fault.
#pragma once

#include "export/validation.h"
#include "support/working_folder.h"
#include "table/dbf.h"

namespace quendra::exporting {

// Fills a working folder with rows that agree with one another, so that a test can spoil one value
// and know that the remark comes from that change. The constructor loads the rows, start_again
// puts them back after a change, validate runs the export's checks, and stored reads the resulting
// work table from its file. The rows are tied by client 7, class K1, course BSB20107 and module
// BSBWOR202A, so a change to one of these codes has to be made in the other tables too.
class CleanCollection : public WorkingFolder, public testing::Test {
public:
    // The sample rows are declared further down but are already initialised when this body runs,
    // so start_again can use them.
    CleanCollection() {
        make_folder(export_folder);
        start_again();
    }

    /// Leaves the tables with the rows below and no others.
    void start_again() {
        for (TableFile* table : data.nat_tables()) table->clear();
        // The two ACC tables are not among nat_tables and have to be cleared by themselves.
        data.acc00030.clear();
        data.acc00060.clear();
        data.nat00010.append(organisation);
        add(location);
        // The same row goes into both tables, so that the comparison of the course with ACC00030
        // finds no difference.
        data.acc00030.append(add(course));
        data.acc00060.append(add(module));
        add(class_);
        add(client);
        data.nat00090.append({.client = "7", .physical = true, .vision = true, .trogclient = systrog + "7"});
        data.nat00100.append(
            {.client = "7", .hgh_diplom = true, .cert_2 = true, .trogclient = systrog + "7"});
        add(enrolment);
        add(completion);
    }

    /// Adds a row like one of those below: `add_like(enrolment, [](auto& e) { e.outcome = "70"; })`.
    template <RowType Row>
    const Row& add_like(Row row, std::invocable<Row&> auto edit) {
        // The row was taken by value, so the sample row itself stays as it was.
        edit(row);
        return add(row);
    }

    void set_export(auto ControlRecord::*field, std::string_view value) {
        data.nat00000.set(Setting::exports, field, value);
    }

    Validation validate() { return extegrit(data, today); }
    /// A work table as its file holds it after a commit.
    Listing stored(const std::string& table) {
        // The listing is read from the file and not through the database, so pending changes must
        // be written first.
        data.commit();
        return listing_of(read_dbf(real_disk(), folder / (table + ".dbf")));
    }
    std::vector<std::string> stored(const std::string& table, std::string_view field) {
        const Listing rows = stored(table);
        std::vector<std::string> values;
        for (std::size_t i = 0; i < rows.size(); ++i) values.emplace_back(rows.cell(i, field));
        return values;
    }

    const Path export_folder = folder / "EXPORT";
    // Not const, because some rules depend on the date and a test may move it.
    Moment today{2010, 6, 15};

    // clang-format off
    const Organisation organisation{"1234", "TEST COLLEGE", "TC", "61", "1 HIGH ST", "MELBOURNE", "3000", "02",
                                    "PAT LEE", "9000 0001", "9000 0002", "pat@tc.example", "Quendra Ver 6.0.0"};
    const Location location{"", "MAIN", "MAIN CAMPUS", "3053", "02", "2 LOW ST", "4601", "CARLTON", "1101"};
    const Course course{"BSB20107", "BUSINESS II", "0350", "11", "521", "0101", "6111-11", "Y", "", "111111"};
    const Module module{"BSBWOR202A", "ORGANISE WORK", "C", "010101", "Y", "0020", "0005", "A"};
    const Class class_{"K1", "MONDAYS", "MAIN", "BSB20107", "BSBWOR202A", "P", "10", "0020", "01022010",
                       "30062010"};
    // The name is split after the escape because a hex escape takes every hex digit that follows,
    // and the E would become part of it. The first two Y flags require the rows for client 7 in
    // NAT00090 and NAT00100.
    const Client client{"7", "O'NEIL", "REN\xC9" "E", "12", "1998", "F", "15031980", "3053", "4", "7101", "01",
                        "1101", "Y", "Y", "N", "2", " MS", "PO BOX 9", "MELBOURNE", "3001", "02", "9111 1111",
                        "9222 2222", "0400 000 000", "9333 3333", "renee@x.example", "", "", "", "CARLTON",
                        "", "", "123456789"};
    // Hours, delivery mode and dates repeat those of class K1, since a difference in hours alone
    // brings a warning.
    const Enrolment enrolment{"O'NEIL", "REN\xC9" "E", "7", "10", "20", "0020", "3", "P", "Z", "01022010",
                              "30062010", "A01", "LOC", "", "K1", "", "", "", "01", "0137", "PCI-1", "S01",
                              "0018", "N", "15012010", "N", "N", "80"};
    const Completion completion{"BSB20107", "7", "O'NEIL", "REN\xC9" "E", "2010", "Y", "2010"};
    // clang-format on
};

}  // namespace quendra::exporting
