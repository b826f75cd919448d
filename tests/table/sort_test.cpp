// Sorting by a text key.
#include "table/sort.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "table/text.h"

namespace quendra {
namespace {

// Sorts 20,000 random keys with order_by_key and expects the row numbers that a stable sort with
// compare_padded gives, so rows with equal keys must keep their order.
TEST(Sort, OrdersAsAStableSortOfPaddedKeysDoes) {
    std::mt19937 random{1};
    std::vector<std::string> keys(20'000);
    for (std::string& key : keys) {
        // About three in four keys share these 14 bytes, so only their random tails of up to 11
        // bytes can tell them apart.
        key = random() % 4 == 0 ? "" : "1234      2010";
        for (auto length = random() % 12; length > 0; --length) key += "\t 01Z\xC9"[random() % 6];
    }
    std::vector<std::uint32_t> expected(keys.size());
    std::iota(expected.begin(), expected.end(), 0);
    std::ranges::stable_sort(expected, [&](auto a, auto b) { return compare_padded(keys[a], keys[b]) < 0; });

    EXPECT_EQ(order_by_key(keys.size(), [&](std::size_t i) -> std::string_view { return keys[i]; }),
              expected);
}

}  // namespace
}  // namespace quendra
