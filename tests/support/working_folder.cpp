// A freshly delivered working folder for one test.
#include "support/working_folder.h"

#include "deliver/deliver.h"
#include "table/dbf.h"

namespace quendra {
namespace {

// Takes and returns the path so that the delivery can run inside the member initialiser, before
// the database opens the same folder.
Path delivered(Path folder) {
    deliver(folder, {"1234", "Test College"});
    return folder;
}

// A key that the test has set stays as it is, so a row with another key can be added on purpose.
void fill_in(TextRef key, std::string_view value) {
    if (key.blank()) key = value;
}

}  // namespace

// The members are initialised in the order of the header: the scratch folder, then the delivered
// folder, then the database that opens it.
WorkingFolder::WorkingFolder() : folder(delivered(scratch_.path() / "quendra6")), data(folder) {}

Records WorkingFolder::read_table(const TableFile& table) {
    return read_dbf(real_disk(), table.path());
}

const Location& WorkingFolder::add(Location row) {
    fill_in(row.trog, systrog);
    return data.nat00020.append(row);
}

const Course& WorkingFolder::add(Course row) {
    // The organisation is joined at its full width of 10, so the course "AB" gives "1234", six
    // blanks and "AB".
    fill_in(row.trogcourse, systrog + row.course);
    return data.nat00030.append(row);
}

const Module& WorkingFolder::add(Module row) {
    fill_in(row.trogmodule, systrog + row.module);
    return data.nat00060.append(row);
}

const Class& WorkingFolder::add(Class row) {
    fill_in(row.class_key, sysclass + row.class_);
    return data.nat00070.append(row);
}

const Client& WorkingFolder::add(Client row) {
    fill_in(row.trogclient, systrog + row.client);
    return data.nat00080.append(row);
}

const Enrolment& WorkingFolder::add(Enrolment row) {
    fill_in(row.class_key, sysclass + row.class_);
    fill_in(row.trogclient, systrog + row.client);
    return data.nat00120.append(row);
}

const Completion& WorkingFolder::add(Completion row) {
    fill_in(row.trogcourse, systrog + row.course);
    fill_in(row.trogclient, systrog + row.client);
    return data.nat00130.append(row);
}

}  // namespace quendra
