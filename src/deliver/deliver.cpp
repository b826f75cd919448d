// The making of a working folder.
#include "deliver/deliver.h"

#include "deliver/csv.h"
#include "deliver/sources.h"
#include "platform/new_file.h"
#include "platform/paths.h"
#include "records/database.h"

namespace quendra {
namespace {

// Sets up a working folder and reloads code tables in it. deliver() checks the provider, opens the
// database, creates tables that are missing, commits, and then copies two loose files; what is
// there already is passed over, so a second run fills gaps. deliver_again() finds one code table
// by name and loads its CSV file whether or not the table exists. Both take their candidates from
// code_tables(), which puts the state tables behind the national ones.
constexpr std::string_view contact_text =
    "Quendra|Your supplier's details have not been set.|They are kept in record 7 of the table nat00000.";

std::vector<TableFile*> code_tables(Database& data) {
    std::vector<TableFile*> tables = data.national_tables();
    std::ranges::copy(data.state_tables(), std::back_inserter(tables));
    return tables;
}

void load_codes(Database& data, TableFile& table) {
    load_csv(data.disk(), source_file(table.name() + ".csv"), table);
}

template <RowType Row>
void deliver_rows(Table<Row>& table, std::initializer_list<Row> rows) {
    if (table.exists()) return;
    table.clear();
    for (const Row& row : rows) table.append(row);
}

/// Returns the copy, or nothing when the folder has the file already.
std::optional<Path> deliver_file(Database& data, const std::string& name) {
    const Path file = entry_in(data.folder(), name);
    if (file_exists(file)) return std::nullopt;
    write_file(data.disk(), file, data.disk().read_all(source_file(name)));
    return file;
}

Organisation organisation_of(const Provider& provider) {
    const std::string id = name_key(provider.id);
    const std::string name = name_key(provider.name);
    const Organisation organisation{.trog = id, .trog_name = name};
    // The fields are compared with the text that went into them, because text that does not fit
    // comes back different. An identifier of 11 characters is refused here instead of being stored
    // short.
    if (id.empty() || organisation.trog != id || name.empty() || organisation.trog_name != name) {
        throw std::invalid_argument(
            "an organisation has an identifier of 1 to 10 characters and a name of 1 to 100");
    }
    return organisation;
}

}  // namespace

void deliver(const Path& folder, const Provider& provider) {
    // This comes before the folder is made, so a provider that is refused leaves no new folder
    // behind.
    const Organisation organisation = organisation_of(provider);
    make_folder(folder);
    Database data{folder};

    // Beside a control table, a missing NAT table is a loss. An empty one in its place would hide that,
    // and the next tidy would remove everything that depends on it.
    if (!data.nat00000.exists()) {
        // The organisation goes in before the loop, because deliver_rows() passes over a table
        // that exists: had the loop made this one empty, it would stay empty.
        deliver_rows(data.nat00010, {organisation});
        for (TableFile* table : data.nat_tables()) {
            if (!table->exists()) table->clear();
        }
    }
    // The test above goes by whether this table exists, so it is made after the NAT tables.
    deliver_rows<ControlRecord>(
        data.nat00000, {
                           {organisation.trog, "2010", "1", "", "ALL", organisation.trog_name, "COLLECTION"},
                           {.stat_group = "5", .misc2 = "TXT", .detail2 = "EXPORT\\", .title = "EXPORT"},
                           {.ref_year = "2010", .stat_group = "Y", .misc1 = "N", .title = "AWARD_TEMPLATE"},
                           {.misc2 = "TXT", .detail2 = "IMPORT\\", .title = "IMPORT"},
                           {.detail2 = "REPORTS\\", .title = "REPORTS"},
                           {.title = "WORK_AREA"},
                           {.detail2 = contact_text, .title = "CONTACT"},
                           {.detail2 = "BACKUP\\", .title = "BACKUP"},
                           {.stat_group = "0", .title = "FIRST_RUN"},
                       });
    // Each layout table starts with a single row, which holds the default values of its type.
    deliver_rows(data.layout70, {ClassTemplate{}});
    deliver_rows(data.layout80, {ClientTemplate{}});
    deliver_rows(data.layout12, {EnrolmentTemplate{}});
    for (TableFile* table : code_tables(data)) {
        if (!table->exists()) load_codes(data, *table);
    }
    data.commit();

    // The files are copied once the tables are committed, so a failed copy does not hold the
    // tables back.
    deliver_file(data, "quendraicon6.jpg");
    // deliver_file() returns nothing for a file that was there, whose permissions therefore stay
    // as they are.
    if (const auto opener = deliver_file(data, "EXCEL.BAT")) make_executable(*opener);
}

void deliver_again(const Path& folder, std::string_view name) {
    Database data{folder};
    for (TableFile* table : code_tables(data)) {
        if (!equal_ignoring_case(table->name(), name)) continue;
        load_codes(data, *table);
        data.commit();
        return;
    }
    throw std::invalid_argument(to_utf8(name) + " is not a code table");
}

}  // namespace quendra
