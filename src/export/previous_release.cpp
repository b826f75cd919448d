// The extract as tables of the previous release.
#include "export/output.h"
#include "export/writers.h"
#include "table/dbf.h"
#include "table/row_map.h"

namespace quendra::exporting {
namespace {

// Writes the extract as a set of DBF tables in the export folder, replacing those of an earlier
// run. exporte5() checks the settings, writes the stamped organisations, and goes on to the other
// tables only if there is exactly one organisation. The rows come from the work tables as the last
// Extract::build() left them, apart from the client comments. write_table() erases first, because
// the old file's name may differ in letter case.
void write_table(const Output& output, std::string_view file, const Listing& rows) {
    output.erase(file);
    write_dbf(output.disk, output.path_of(file), rows);
}

List<Organisation> stamped_organisations(const Output& output) {
    std::vector<Organisation> rows;
    // By value, so the stamp goes into the copy and the work table keeps its own systemname.
    for (Organisation row : output.own(output.extract.tmp00010, &Organisation::trog)) {
        row.systemname = output.counted_stamp();
        rows.push_back(row);
    }
    return List<Organisation>{std::move(rows)};
}

void copy_other_tables(const Output& output) {
    const Extract& extract = output.extract;
    const auto copy = [&](std::string_view file, const auto& rows) {
        write_table(output, file, rows.list());
    };
    const auto exported = [&](const auto& row) { return output.settings.exports(row); };
    const auto is_reported = [](const Completion& row) { return !row.report_in.blank(); };
    // nat00081 is not part of the extract, so its comments are picked here by the clients that
    // are.
    const RowMap clients{extract.tmp00080.all(), &Client::trogclient};
    const auto on_a_client = [&](const ClientComments& row) { return clients.contains(row.trogclient); };

    copy("QND00020.DBF", output.own(extract.tmp00020, &Location::trog));
    copy("QND00030.DBF", output.own(extract.tmp00030, &Course::trogcourse));
    copy("QND00060.DBF", output.own(extract.tmp00060, &Module::trogmodule));
    // Classes and enrolments go by class_key, which also narrows them to the year and group.
    copy("QND00070.DBF", extract.tmp00070.all().where(exported));
    copy("QND00080.DBF", output.own(extract.tmp00080, &Client::trogclient));
    copy("QND00090.DBF", output.own(extract.tmp00090, &Disabilities::trogclient));
    copy("QND00100.DBF", output.own(extract.tmp00100, &PriorEducation::trogclient));
    copy("QND00120.DBF", extract.tmp00120.all().where(exported));
    copy("QND00130.DBF", output.own(extract.tmp00130, &Completion::trogclient).where(is_reported));
    copy("QND00081.DBF", output.own(extract.data.nat00081, &ClientComments::trogclient).where(on_a_client));
}

}  // namespace

Ending exporte5(Database& data) {
    const Output output{data};
    const Settings& settings = output.settings;
    if (settings.collection.systrog.blank()) return {"F", "Export Fail !! No [Trog] "};
    if (settings.group.blank()) return {"F", "Export Fail !! No [Statistical Group] "};
    if (settings.collection.ref_yr.blank()) return {"F", "Export Fail !! No [Collection year] "};

    const List<Organisation> organisations = stamped_organisations(output);
    try {
        // Goes first because a missing folder shows here, as a FileError from folder().
        write_table(output, "QND00010.DBF", organisations);
    } catch (const FileError&) {
        return {"F", "No such Directory !! please press Enter to terminate !"};
    }
    // Tested after the write, so the table is there even when none or several were found.
    if (organisations.size() != 1) return {"F", not_one_organisation};

    copy_other_tables(output);
    return {"P", "(please check the Validation Error listings)",
            "Export data to the QUENDRA (version 5) sucessfully !"};
}

}  // namespace quendra::exporting
