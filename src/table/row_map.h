// Rows found by a key in constant time, for a look-up per row of a large table.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/pages.h"
#include "table/prefetch.h"

namespace quendra {

/// The first row of each key. Unlike a tag it does not follow its table: it is good while the rows stay as
/// they are, and may be read by several threads at once.
template <std::size_t Width, RowType Row>
class RowMap {
public:
    /// `rows` holds rows or pointers to them; `key` is a field or a function from a row to a text.
    RowMap(const auto& rows, std::invocable<const Row&> auto key) {
        for (const auto& element : rows) {
            const Row* row = address_of(element);
            add({std::invoke(key, *row), row});
        }
    }

    /// Null when no row has the key.
    const Row* find(const Text<Width>& key) const { return slots_[place_of(key)].row; }
    bool contains(const Text<Width>& key) const { return find(key) != nullptr; }

    /// Calls `visit(row, find(row.*key))` for each of the rows in turn. It looks ahead, which makes it
    /// several times faster than that loop when the map is large.
    template <RowType Other>
    void find_each(const std::vector<const Other*>& rows, Text<Width> Other::*key, auto visit) const {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i + 3 * prefetch_distance < rows.size()) {
                prefetch(*rows[i + 3 * prefetch_distance]);
                __builtin_prefetch(&slots_[home_of(rows[i + 2 * prefetch_distance]->*key)]);
                if (const Row* soon = find(rows[i + prefetch_distance]->*key)) prefetch(*soon);
            }
            visit(*rows[i], find(rows[i]->*key));
        }
    }

private:
    struct Slot {
        Text<Width> key;
        const Row* row = nullptr;
    };

    static const Row* address_of(const Row& row) { return &row; }
    static const Row* address_of(const Row* row) { return row; }

    std::size_t home_of(const Text<Width>& key) const { return std::hash<Text<Width>>{}(key)&mask(); }
    std::size_t mask() const { return slots_.size() - 1; }

    /// Where the key is, or the free slot where it belongs.
    std::size_t place_of(const Text<Width>& key) const {
        std::size_t place = home_of(key);
        while (slots_[place].row != nullptr && slots_[place].key != key) place = (place + 1) & mask();
        return place;
    }

    void add(const Slot& entry) {
        Slot& slot = slots_[place_of(entry.key)];
        if (slot.row != nullptr) return;
        slot = entry;
        if (2 * ++size_ <= slots_.size()) return;
        auto more = room_for<Slot>(2 * slots_.size());
        more.resize(2 * slots_.size());
        for (const Slot& moved : std::exchange(slots_, std::move(more))) {
            if (moved.row != nullptr) slots_[place_of(moved.key)] = moved;
        }
    }

    /// A power of two of them, at most half in use.
    std::vector<Slot> slots_ = std::vector<Slot>(16);
    std::size_t size_ = 0;
};

template <std::size_t Width, RowType Row>
RowMap(const auto& rows, Text<Width> Row::*key) -> RowMap<Width, Row>;

}  // namespace quendra
