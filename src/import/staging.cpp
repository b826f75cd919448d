// The staging tables.
#include "import/staging.h"

#include "table/dbf.h"

namespace quendra::importing {
namespace {

// Finds the staging tables and settles which columns each has in a given release. staging_layout
// starts from the current layout and drops the columns that came later, while staging_table opens
// a table and holds it against the layout that its caller expects.
struct LaterColumns {
    std::string_view number;
    Release since;
    std::vector<std::string_view> names;
};

}  // namespace

std::optional<std::string> missing_staging_table(Store& store) {
    for (const char* number : staged_numbers) {
        if (!store.find_work_table(staging_name(number))) return staging_name(number);
    }
    return std::nullopt;
}

Layout staging_layout(std::string_view number, const Layout& current, Release release) {
    const LaterColumns later[] = {
        {"00010", Release::five, {"email"}},
        {"00020", Release::five, {"country"}},
        {"00030", Release::five, {"anzsco"}},
        {"00080", Release::five, {"suburbr", "pci", "pcsi", "vsn"}},
        {"00120", Release::five, {"vetis"}},
        {"00120", Release::six, {"crscomm", "eligexem", "vetfeeh", "anzsic"}},
    };
    Layout layout = current;
    for (const LaterColumns& columns : later) {
        // Entries for one table add up: for 00120, release four loses vetis and the four columns
        // of release six, release five only those four, and release six nothing.
        if (columns.number == number && release < columns.since) layout = layout.without(columns.names);
    }
    return layout;
}

TableFile& staging_table(Store& store, std::string_view number, const Layout& expected) {
    TableFile* table = store.find_work_table(staging_name(number));
    if (table == nullptr) throw FileError(staging_name(number) + ".dbf", "there is no such table");
    require_columns(table->path(), table->layout(), expected);
    return *table;
}

}  // namespace quendra::importing
