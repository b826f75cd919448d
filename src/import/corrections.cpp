// The user's changes to the staged rows.
#include "import/corrections.h"

#include "import/staging.h"

namespace quendra::importing {
namespace {

// Changes staged rows in place, either one field at a time or by exchanging two name columns
// across three tables. The single change is built in a copy of the row's bytes: the new value goes
// in first, then any key listed below that ends in that field is brought into line, and the whole
// row is handed to the table in one update.
struct CompositeKey {
    std::string_view identifier;
    std::string_view key;
};

constexpr CompositeKey composite_keys[] = {
    {"course", "trogcourse"},
    {"module", "trogmodule"},
    {"class", "class_key"},
    {"client", "trogclient"},
};

}  // namespace

void correct(TableFile& table, const char* row, const Column& column, std::string_view value) {
    std::string corrected{row, table.layout().row_width()};
    column.put(corrected.data(), value);
    for (const auto& [identifier, name] : composite_keys) {
        const Column* key = column.name == identifier ? table.layout().find(name) : nullptr;
        if (key == nullptr || key->width < column.width) continue;
        // What stands before it stays: a previous release's rows keep their own collections.
        const std::string owner{key->in(row).substr(0, key->width - column.width)};
        // The new tail is read back from the copy, as the column stored it. With a key 20 wide and
        // a column 10 wide, the first 10 characters come from the old row and the rest from the
        // new value.
        key->put(corrected.data(), owner + std::string{column.in(corrected.data())});
    }
    table.update_bytes(row, corrected.data());
}

bool swap_names(Store& store) {
    std::vector<TableFile*> tables;
    for (const char* number : {table_number<Client>, table_number<Completion>, table_number<Enrolment>}) {
        tables.push_back(store.find_work_table(staging_name(number)));
    }
    if (std::ranges::count(tables, nullptr) > 0) return false;

    for (TableFile* table : tables) {
        const Column& surname = table->layout().at("surname");
        const Column& firstname = table->layout().at("firstname");
        change_each(*table, [&](char* row) {
            // A copy of its own, because the next line overwrites the surname. Without it the
            // first name would be written back to itself.
            const Text<30> former = surname.in(row);
            surname.put(row, firstname.in(row));
            firstname.put(row, former);
        });
    }
    return true;
}

}  // namespace quendra::importing
