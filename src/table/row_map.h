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
        walk_ahead<Row>(rows, key, [this](const Row& row, const Text<Width>& its_key) {
            add({its_key, &row});
        });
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

    /// The same over a view, for a `visit` that needs to know which row was found but does not read it.
    template <RowType Other>
    void match_each(const auto& rows, Text<Width> Other::*key, auto visit) const {
        walk_ahead<Other>(rows, key,
                          [&](const Other& row, const Text<Width>& its_key) { visit(row, find(its_key)); });
    }

private:
    struct Slot {
        Text<Width> key;
        const Row* row = nullptr;
    };

    static auto address_of(const RowType auto& row) { return &row; }
    static auto address_of(const RowType auto* row) { return row; }

    /// Visits each row and its key in turn, some steps after the key's slot was asked for.
    template <RowType Walked>
    void walk_ahead(const auto& rows, auto key, auto visit) const {
        std::array<std::pair<const Walked*, Text<Width>>, prefetch_distance> waiting{};
        std::size_t count = 0;
        for (const auto& element : rows) {
            auto& [row, its_key] = waiting[count++ % waiting.size()];
            if (row != nullptr) visit(*row, its_key);
            row = address_of(element);
            its_key = std::invoke(key, *row);
            __builtin_prefetch(&slots_[home_of(its_key)]);
        }
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            const auto& [row, its_key] = waiting[(count + i) % waiting.size()];
            if (row != nullptr) visit(*row, its_key);
        }
    }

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
