// The tables of one folder, and the commit that covers them all.
#pragma once

#include <map>
#include <memory>

#include "platform/lock.h"
#include "table/table.h"

namespace quendra {

/// Changes are made in memory and reach the files together, at commit().
class Store {
public:
    /// Locks the folder against other programs, and undoes a commit that one of them left unfinished.
    explicit Store(Path folder, Disk& disk = real_disk());
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    const Path& folder() const { return folder_; }
    Disk& disk() const { return disk_; }

    /// All or nothing across the tables, and durable when it returns. When it throws, memory has gone back
    /// to what is on disk.
    void commit();
    /// Drops every change since the last commit.
    void roll_back();

    /// A table that one task makes and reads, such as an extract. clear() creates it.
    template <RowType Row>
    Table<Row>& work_table(const std::string& name) {
        auto& table = work_tables_[name];
        if (!dynamic_cast<Table<Row>*>(table.get())) table = std::make_unique<Table<Row>>(*this, name);
        return static_cast<Table<Row>&>(*table);
    }

    // A work table whose columns vary from run to run has no row type. A reference to a work table is good
    // until its name is made anew, erased, or asked for with other columns.

    /// An empty one, in place of whatever bore that name.
    TableFile& new_work_table(const std::string& name, Layout layout);
    /// With the columns that it was made with; null when there is none.
    TableFile* find_work_table(const std::string& name);
    /// At once and for good: no roll-back undoes it.
    void erase_work_table(const std::string& name);

    /// Frees the memory of the work tables that have no pending change; they are read again when used.
    void close_work_tables();

private:
    friend class TableFile;

    /// Nothing is read or written while a failed commit is not undone.
    void recover();

    Path folder_;
    Disk& disk_;
    FolderLock lock_;
    Journal journal_;
    bool needs_recovery_ = true;
    std::vector<TableFile*> tables_;
    std::map<std::string, std::unique_ptr<TableFile>> work_tables_;
};

}  // namespace quendra
