// One table of a store, whatever its row type: its rows in memory and the changes that await the commit.
#pragma once

#include <optional>

#include "table/index.h"
#include "table/journal.h"
#include "table/records.h"
#include "table/text.h"

namespace quendra {

class Store;

/// The file is read at the first use, and a missing or damaged one throws a FileError then. A file of
/// another layout is read by column name: columns that it lacks are blank, and columns that only it has are
/// carried behind ours, so that the first write, which stores it in our layout, loses nothing.
///
/// A pointer to a row is good until the table is packed, cleared or rolled back.
class TableFile {
public:
    TableFile(Store& store, std::string name, Layout layout);
    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;
    virtual ~TableFile();

    const std::string& name() const { return name_; }
    const Layout& layout() const { return layout_; }
    Path path() const;
    /// Whether there is a file, or will be one after the commit.
    bool exists() const;
    /// The layout that the file has now.
    Layout stored_layout() const;

    const Records& records() const {
        if (!loaded_) load();
        return records_;
    }
    /// Marked rows count.
    std::size_t size() const { return records().size(); }

    /// False promises that no row is marked. Only the first call after reading the file looks at the rows.
    bool may_hold_marks() const;

    /// Removes the marked rows for good. Without any it writes nothing.
    void pack();
    /// Makes it an empty table, whether or not there was a file and whatever that held.
    void clear();
    /// Takes the rows and marks of another file, read as this table's own would be.
    void replace_with(const Path& file);
    /// Drops the tags' orders; each is built anew at its next use.
    void reindex();

    // Writes without a row type. `row` is one of the table's own rows, `value` a row of its layout.
    const char* append_bytes(const char* value);
    void update_bytes(const char* row, const char* value);
    void set_mark(const char* row, bool marked);

private:
    friend class Index;
    friend class Store;

    void load() const;
    /// Returns whether the file is just as we would write it.
    bool read(const Path& file) const;
    void note_change(std::size_t number);

    std::optional<FileChange> pending_change();
    bool changed() const;
    void committed();
    void unload();

    Store& store_;
    std::string name_;
    Layout layout_;
    mutable std::vector<Index*> indexes_;

    mutable Records records_;
    mutable bool loaded_ = false;
    mutable std::optional<bool> may_hold_marks_;
    mutable bool patchable_ = false;
    mutable std::size_t rows_on_disk_ = 0;
    mutable std::uint64_t size_on_disk_ = 0;

    bool rewritten_ = false;
    std::vector<std::uint32_t> changed_rows_;
    std::string header_;
    std::uint64_t pending_size_ = 0;
};

}  // namespace quendra
