// Rows found by a key in constant time, for a look-up per row of a large table.
#pragma once

#include <functional>
#include <unordered_map>

#include "table/row.h"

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
            first_.try_emplace(Text<Width>{std::invoke(key, *row)}, row);
        }
    }

    /// Null when no row has the key.
    const Row* find(const Text<Width>& key) const {
        const auto found = first_.find(key);
        return found == first_.end() ? nullptr : found->second;
    }
    bool contains(const Text<Width>& key) const { return find(key) != nullptr; }

private:
    static const Row* address_of(const Row& row) { return &row; }
    static const Row* address_of(const Row* row) { return row; }

    std::unordered_map<Text<Width>, const Row*> first_;
};

template <std::size_t Width, RowType Row>
RowMap(const auto& rows, Text<Width> Row::*key) -> RowMap<Width, Row>;

}  // namespace quendra
