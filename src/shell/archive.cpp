// The backup archive.
#include "shell/archive.h"

#include "platform/new_file.h"
#include "platform/paths.h"
#include "platform/programs.h"
#include "table/dbf.h"

namespace quendra {
namespace {

// Packs the tables into a ZIP and brings them back, both by way of a scratch folder, so that the
// real archive and the database are touched only after 7-Zip has succeeded. Writing and restoring
// share this one list of the NAT tables and the control table, so what is tested before packing is
// also what is required on return.
std::vector<TableFile*> archived_tables(Database& data) {
    std::vector<TableFile*> tables = data.nat_tables();
    tables.push_back(&data.nat00000);
    return tables;
}

}  // namespace

void write_archive(Database& data, const Path& archive) {
    // The contents are not used; the reading is there to fail on a bad table before the existing
    // archive is replaced.
    for (const TableFile* table : archived_tables(data)) read_dbf(data.disk(), table->path());
    // Its name would match the pattern below, and it would be packed along with the tables.
    data.disk().remove(entry_in(data.folder(), "nat6c.dbf"));

    const ScratchFolder scratch;
    const Path zip = scratch.path() / "nat6c.zip";
    Command command{"7z", "a", "-tzip", "-y", zip};
    for (const Path& file : files_in(data.folder(), "nat", ".dbf")) command.push_back(file.filename());
    // The names were added without their folder, so 7-Zip has to run in the data folder.
    if (!run_program(command, data.folder()) || !file_exists(zip)) {
        throw FileError(archive, "7-Zip could not make the archive");
    }
    write_file(data.disk(), archive, data.disk().read_all(zip));
}

void read_archive(Database& data, const Path& archive) {
    // Under a plain name, because 7-Zip reads wildcards in the name of an archive.
    const ScratchFolder scratch;
    write_file(data.disk(), scratch.path() / "nat6c.zip", data.disk().read_all(archive));
    // "e" unpacks without the stored folders, so the tables lie directly in the scratch folder,
    // and "-ssc-" lets "NAT00000.DBF" match the lower-case pattern.
    if (!run_program({"7z", "e", "-tzip", "-y", "-r", "-ssc-", "nat6c.zip", "nat*.dbf"}, scratch.path())) {
        throw FileError(archive, "7-Zip could not unpack the archive; nothing was restored");
    }
    for (TableFile* table : archived_tables(data)) {
        const std::string name = table->name() + ".dbf";
        try {
            table->replace_with(entry_in(scratch.path(), name));
        } catch (const FileError&) {
            throw FileError(archive, "its " + name + " is missing or damaged; nothing was restored");
        }
    }
    // The Backup and Restore forms read their folder from this record, so a control table that
    // ends before it is refused.
    if (data.nat00000.size() < static_cast<std::size_t>(Setting::backup)) {
        throw FileError(archive, "its control table lacks records; nothing was restored");
    }
}

}  // namespace quendra
