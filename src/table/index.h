// The order behind a tag: the numbers of a table's rows, sorted by a key and then by number.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quendra {

class TableFile;

/// Lives in memory, is built on first use, and follows every write to its table. The numbers lie in short
/// leaves, so that an insertion moves few of them.
class Index {
public:
    /// Returns a row's key, which it may build in the string that it is lent.
    using Key = std::function<std::string_view(const char* row, std::string& scratch)>;

    /// Good until version() changes.
    struct Position {
        std::size_t leaf = 0;
        std::size_t slot = 0;
        bool operator==(const Position&) const = default;
    };

    Index(const TableFile& table, Key key, bool unique);
    Index(const Index&) = delete;
    Index& operator=(const Index&) = delete;
    ~Index();

    bool unique() const { return unique_; }
    std::string_view key(const char* row, std::string& scratch) const { return key_(row, scratch); }
    std::uint64_t version() const { return version_; }

    /// Brings the order up to date with the table. The searches below do it themselves.
    void prepare() const;
    /// The first position whose key is not `before` the place sought.
    Position search(const std::function<bool(std::string_view key)>& before) const;
    Position position_of(std::uint32_t number) const;

    Position end() const { return {leaves_.size(), 0}; }
    std::uint32_t operator[](Position at) const { return leaves_[at.leaf][at.slot]; }
    Position next(Position at) const {
        return at.slot + 1 < leaves_[at.leaf].size() ? Position{at.leaf, at.slot + 1}
                                                     : Position{at.leaf + 1, 0};
    }
    /// That many places on, but no further than the end of its leaf.
    Position ahead(Position at, std::size_t places) const {
        return {at.leaf, std::min(at.slot + places, leaves_[at.leaf].size() - 1)};
    }
    /// end() comes before the first position as well as after the last.
    Position previous(Position at) const;

private:
    friend class TableFile;

    /// The table calls this before it changes a row, and insert() afterwards if this returned true.
    bool withdraw(std::uint32_t number, const char* new_row);
    void insert(std::uint32_t number) const;
    /// Follows a pack that removed the rows for which `numbers` holds `removed`.
    void renumber(const std::vector<std::uint32_t>& numbers, std::uint32_t removed);
    void forget();

    void fill(const std::vector<std::uint32_t>& order) const;
    Position place_of(std::uint32_t number) const;
    Position partition_point(const auto& before) const;

    const TableFile& table_;
    Key key_;
    bool unique_;

    // Appended rows are taken in only when the order is next used, so that a bulk load sorts once.
    mutable std::vector<std::vector<std::uint32_t>> leaves_;
    mutable std::size_t rows_taken_in_ = 0;
    mutable std::uint64_t version_ = 0;
};

}  // namespace quendra
