// The tables of one folder.
#include "table/store.h"

namespace quendra {

Store::Store(Path folder, Disk& disk)
    : folder_(std::move(folder)), disk_(disk), lock_(folder_), journal_(disk_, folder_) {
    recover();
}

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
