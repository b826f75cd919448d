// The order behind a tag.
#include "table/index.h"

#include "table/sort.h"
#include "table/table_file.h"

namespace quendra {
namespace {

// fill() packs leaves to this size, and insert() splits a leaf that reaches twice as many.
constexpr std::ptrdiff_t leaf_size = 1024;

}  // namespace

// The table keeps this object's address until the destructor removes it, so the table must outlive
// the index.
Index::Index(const TableFile& table, Key key, bool unique)
    : table_(table), key_(std::move(key)), unique_(unique) {
    table_.indexes_.push_back(this);
}

Index::~Index() {
    std::erase(table_.indexes_, this);
}

// Finds the first row for which `before` is false, or end(). It looks first for the leaf by its
// last row, then within that leaf. `before` must hold for a leading part of the order only, and no
// leaf may be empty.
Index::Position Index::partition_point(const auto& before) const {
    const auto leaf =
        std::ranges::partition_point(leaves_, [&](const auto& rows) { return before(rows.back()); });
    if (leaf == leaves_.end()) return end();
    return {static_cast<std::size_t>(leaf - leaves_.begin()),
            static_cast<std::size_t>(std::ranges::partition_point(*leaf, before) - leaf->begin())};
}

void Index::prepare() const {
    const Records& records = table_.records();
    const std::size_t waiting = records.size() - rows_taken_in_;
    // Rows are taken in by number, so those from rows_taken_in_ on are waiting. With 1600 taken
    // in, 100 waiting rows are inserted singly, but 101 cause a new sort of everything. An empty
    // index is always sorted.
    if (waiting > rows_taken_in_ / 16) {
        std::string scratch;
        fill(
            order_by_key(records.size(), [&](std::size_t number) { return key_(records[number], scratch); }));
    }
    for (; rows_taken_in_ < records.size(); ++rows_taken_in_) insert(rows_taken_in_);
}

Index::Position Index::search(const std::function<bool(std::string_view)>& before) const {
    prepare();
    const Records& records = table_.records();
    std::string scratch;
    return partition_point([&](std::uint32_t number) { return before(key_(records[number], scratch)); });
}

Index::Position Index::position_of(std::uint32_t number) const {
    prepare();
    return place_of(number);
}

Index::Position Index::place_of(std::uint32_t number) const {
    const Records& records = table_.records();
    // The sought key needs a buffer of its own, because `scratch` is reused for every row it is
    // compared with.
    std::string own;
    std::string scratch;
    const std::string_view key = key_(records[number], own);
    return partition_point([&](std::uint32_t other) {
        const auto order = compare_padded(key_(records[other], scratch), key);
        // Equal keys are ordered by row number, so each row has exactly one place and withdraw()
        // can find it.
        return order < 0 || (order == 0 && other < number);
    });
}

Index::Position Index::previous(Position at) const {
    if (at.slot > 0) return {at.leaf, at.slot - 1};
    return at.leaf == 0 ? end() : Position{at.leaf - 1, leaves_[at.leaf - 1].size() - 1};
}

// Must run while the table still holds the old row, whose key leads to its place. After true the
// row is in no leaf, and prepare() will not bring it back, since its number is below
// rows_taken_in_; it has to be inserted again.
bool Index::withdraw(std::uint32_t number, const char* new_row) {
    if (number >= rows_taken_in_) return false;
    std::string old_key;
    std::string new_key;
    if (key_(table_.records()[number], old_key) == key_(new_row, new_key)) return false;

    const Position at = place_of(number);
    const auto leaf = leaves_.begin() + static_cast<std::ptrdiff_t>(at.leaf);
    leaf->erase(leaf->begin() + static_cast<std::ptrdiff_t>(at.slot));
    // partition_point() and previous() read a leaf's last row, so an empty leaf may not remain.
    if (leaf->empty()) leaves_.erase(leaf);
    ++version_;
    return true;
}

void Index::insert(std::uint32_t number) const {
    ++version_;
    if (leaves_.empty()) {
        leaves_.push_back({number});
        return;
    }
    Position at = place_of(number);
    // A row behind all others has no leaf yet and goes at the end of the last one.
    if (at == end()) at = {leaves_.size() - 1, leaves_.back().size()};
    const auto leaf = leaves_.begin() + static_cast<std::ptrdiff_t>(at.leaf);
    leaf->insert(leaf->begin() + static_cast<std::ptrdiff_t>(at.slot), number);
    if (std::ssize(*leaf) >= 2 * leaf_size) {
        std::vector<std::uint32_t> upper_half(leaf->begin() + leaf_size, leaf->end());
        leaf->resize(leaf_size);
        leaves_.insert(leaf + 1, std::move(upper_half));
    }
}

// `numbers` gives each old number its new one, or `removed`. No keys are compared, so the
// remaining rows must keep their relative order: with {0, removed, 1} the order 2, 0, 1 becomes 1,
// 0.
void Index::renumber(const std::vector<std::uint32_t>& numbers, std::uint32_t removed) {
    std::vector<std::uint32_t> order;
    order.reserve(rows_taken_in_);
    for (const auto& leaf : leaves_) {
        for (const std::uint32_t number : leaf) {
            if (numbers[number] != removed) order.push_back(numbers[number]);
        }
    }
    fill(order);
}

// Sets rows_taken_in_ to 0 as well, so the next prepare() sorts all rows anew.
void Index::forget() {
    fill({});
}

// `order` must hold each number below its size exactly once, because that size becomes
// rows_taken_in_. 2500 rows make leaves of 1024, 1024 and 452.
void Index::fill(const std::vector<std::uint32_t>& order) const {
    leaves_.clear();
    for (auto from = order.begin(); from != order.end();) {
        const auto to = from + std::min(leaf_size, order.end() - from);
        leaves_.emplace_back(from, to);
        from = to;
    }
    rows_taken_in_ = order.size();
    ++version_;
}

}  // namespace quendra
