// The tables of one folder.
#include "table/store.h"

#include "platform/paths.h"

namespace quendra {

// Ties the pending changes of the registered tables into one journal commit, so that the files
// change together or not at all. Tables enter and leave tables_ in their own constructor and
// destructor. needs_recovery_ starts true, is raised before each journal write and is lowered once
// that write or a recovery succeeds, so a failed commit is undone before the next one begins.
Store::Store(Path folder, Disk& disk)
    : folder_(std::move(folder)), disk_(disk), lock_(folder_), journal_(disk_, folder_) {
    recover();
}

// work_tables_ is declared after tables_ and so is destroyed first, while its tables can still
// take themselves off that list.
Store::~Store() = default;

void Store::commit() {
    if (std::ranges::none_of(tables_, &TableFile::changed)) return;
    try {
        recover();
        std::vector<FileChange> changes;
        for (TableFile* table : tables_) {
            if (auto change = table->pending_change()) changes.push_back(std::move(*change));
        }
        needs_recovery_ = true;
        journal_.commit(changes);
        needs_recovery_ = false;
        for (TableFile* table : tables_) table->committed();
    } catch (...) {
        roll_back();
        try {
            recover();
        } catch (const FileError&) {
            // The first error is the one to report. The next use of the folder tries again.
        }
        throw;
    }
}

void Store::roll_back() {
    for (TableFile* table : tables_) {
        if (table->changed()) table->unload();
    }
}

TableFile& Store::new_work_table(const std::string& name, Layout layout) {
    auto& table = work_tables_[name] = std::make_unique<TableFile>(*this, name, std::move(layout));
    table->clear();
    return *table;
}

TableFile* Store::find_work_table(const std::string& name) {
    auto& table = work_tables_[name];
    if (!table) table = std::make_unique<TableFile>(*this, name, Layout{});
    if (!table->exists()) return nullptr;
    // A table made just above has no columns, so any stored ones differ and it is rebuilt with
    // them; pointers to the old object end here.
    if (Layout stored = table->stored_layout(); stored != table->layout()) {
        table = std::make_unique<TableFile>(*this, name, std::move(stored));
    }
    return table.get();
}

void Store::erase_work_table(const std::string& name) {
    recover();
    work_tables_.erase(name);
    disk_.remove(entry_in(folder_, name + ".dbf"));
}

void Store::close_work_tables() {
    for (const auto& [name, table] : work_tables_) {
        if (!table->changed()) table->unload();
    }
}

void Store::recover() {
    if (needs_recovery_) journal_.recover();
    needs_recovery_ = false;
}

}  // namespace quendra
