// Some of a table's rows in some order, whatever their type. View adds the type.
#pragma once

#include "table/listing.h"
#include "table/table_file.h"

namespace quendra {

/// Holds no rows, only the way to them: it is cheap to copy and always shows the table as it is now. Rows
/// may be appended, changed and marked during a walk, but the table must not be packed. The walk goes on
/// from where its row then stands, and meets the rows that were added behind it.
///
/// Keys compare as compare_padded() does. Where there is no such row, the answer is null.
class Selection {
public:
    using Filter = std::function<bool(const char* row)>;

    /// A place in a walk.
    struct Cursor {
        const char* row = nullptr;
        std::uint32_t number = 0;
        Index::Position position;
        std::uint64_t version = 0;
    };

    /// Every live row, in the order of the index or, without one, as stored.
    Selection(const TableFile& table, const Index* index) : table_(&table), index_(index) {}

    const Layout& layout() const { return table_->layout(); }

    /// Narrows it to the keys that begin with this text, blanks included.
    void keep_prefix(std::string_view prefix);
    void keep_key(std::string_view key);
    void keep_if(Filter filter);
    void include_marked() { with_marked_ = true; }

    Cursor start() const;
    void advance(Cursor& cursor) const;

    const char* last() const;
    /// The neighbours of one of the table's rows, which need not itself be selected.
    const char* after(const char* row) const;
    const char* before(const char* row) const;
    /// The first row whose key is not before this one.
    const char* seek(std::string_view key) const;
    /// The first row with this key.
    const char* find(std::string_view key) const;

    /// Opens on the first row.
    Listing listing() const;
    /// Opens on that row, or on none.
    Listing listing_at(const char* row) const;

private:
    enum class Direction { forward, backward };

    const Index& index() const;
    std::strong_ordering against_range(std::string_view key) const;
    /// A name's key is dear to build, and a walk through a whole tag can do without it.
    bool needs_keys() const { return range_is_key_ || !range_.empty() || index_->unique(); }
    Listing listing_of_whole_tag() const;
    bool admits(const char* row) const;
    bool is_repeat(Index::Position at, std::string_view key) const;
    /// The first selected row from there on.
    Cursor settle(Index::Position at, Direction direction) const;
    Cursor settle(std::size_t number, Direction direction) const;

    const TableFile* table_;
    const Index* index_;
    std::string range_;
    bool range_is_key_ = false;
    bool with_marked_ = false;
    Filter filter_;
};

}  // namespace quendra
