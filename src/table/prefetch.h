// Asking for rows before they are needed. In a large table, waiting for memory is most of a walk's time.
#pragma once

#include "table/row.h"

namespace quendra {

/// How many rows ahead of a walk to ask.
inline constexpr std::size_t prefetch_distance = 16;

// Unless these are inlined, the compiler finds that they have no effect and drops the calls.

[[gnu::always_inline]] inline void prefetch(const char* bytes, std::size_t size) {
    constexpr std::size_t cache_line = 64;
    for (std::size_t at = 0; at < size; at += cache_line) __builtin_prefetch(bytes + at);
    __builtin_prefetch(bytes + size - 1);
}

template <RowType Row>
[[gnu::always_inline]] inline void prefetch(const Row& row) {
    prefetch(bytes_of(row), sizeof(Row));
}

}  // namespace quendra
