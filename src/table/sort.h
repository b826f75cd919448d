// Sorting by a text key, fast enough for a million rows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pages.h"

namespace quendra {

/// The numbers 0 to count - 1 in the order of their keys, as compare_padded() orders; equal keys keep the
/// order of their numbers. Each key is asked for once, and is read before the next is asked for.
std::vector<std::uint32_t> order_by_key(std::size_t count,
                                        const std::function<std::string_view(std::size_t)>& key);

/// Sorts by `key(element)`, which returns a field or any text; equal keys keep their order.
template <class Element, class Key>
void sort_by_key(std::vector<Element>& elements, Key key) {
    std::string text;
    const auto order = order_by_key(elements.size(), [&](std::size_t i) -> std::string_view {
        return text = std::string_view{std::invoke(key, elements[i])};
    });
    auto sorted = room_for<Element>(elements.size());
    for (const std::uint32_t i : order) sorted.push_back(std::move(elements[i]));
    elements = std::move(sorted);
}

/// Calls `visit` with a span of each run of neighbours whose keys are equal.
void for_each_run(const auto& elements, auto key, auto visit) {
    for (auto first = elements.begin(); first != elements.end();) {
        const auto shared = std::invoke(key, *first);
        const auto last = std::find_if(first + 1, elements.end(),
                                       [&](const auto& next) { return std::invoke(key, next) != shared; });
        visit(std::span{first, last});
        first = last;
    }
}

}  // namespace quendra
