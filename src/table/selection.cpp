// Some of a table's rows in some order.
#include "table/selection.h"

#include <stdexcept>

#include "table/prefetch.h"

namespace quendra {
namespace {

// As a filter this empties a selection whose conditions contradict each other.
bool no_row(const char*) {
    return false;
}

}  // namespace

// Narrows the range and never widens it. After "A", the prefix "AB" makes the range "AB", while
// "XY" leaves no rows. A range that is already as long, or a whole key, stays and is only checked
// against the prefix.
void Selection::keep_prefix(std::string_view prefix) {
    if (range_is_key_ || range_.size() >= prefix.size()) {
        if (padded(range_, prefix.size()) != prefix) keep_if(no_row);
        return;
    }
    if (against_range(prefix) != 0) keep_if(no_row);
    range_ = prefix;
}

// If the key lies outside the present range, the range is replaced all the same, but the filter
// added here keeps the selection empty.
void Selection::keep_key(std::string_view key) {
    if (against_range(key) != 0) keep_if(no_row);
    range_ = key;
    range_is_key_ = true;
}

void Selection::keep_if(Filter filter) {
    if (!filter_) {
        filter_ = std::move(filter);
        return;
    }
    // Both must hold, and the later filter sees only rows that the earlier one let through.
    filter_ = [first = std::move(filter_), second = std::move(filter)](const char* row) {
        return first(row) && second(row);
    };
}

// The stored order can be walked only without a range: with one, index() throws.
Selection::Cursor Selection::start() const {
    if (index_ == nullptr && range_.empty()) return settle(0, Direction::forward);
    return settle(index().search([&](std::string_view key) { return against_range(key) < 0; }),
                  Direction::forward);
}

void Selection::advance(Cursor& cursor) const {
    if (index_ == nullptr) {
        cursor = settle(cursor.number + 1, Direction::forward);
        return;
    }
    index_->prepare();  // Takes in the rows that were appended since the last step.
    // A write may have shifted the leaves, but the row's number still identifies it. If its key
    // was changed during the walk, the walk goes on from the row's new place.
    if (cursor.version != index_->version()) cursor.position = index_->position_of(cursor.number);
    cursor = settle(index_->next(cursor.position), Direction::forward);
}

const char* Selection::last() const {
    // In an empty table the subtraction wraps round to a number beyond the last, and settle()
    // finds nothing.
    if (index_ == nullptr) return settle(table_->size() - 1, Direction::backward).row;
    // Finds the first place behind the range; the step back from there lands on its last row, or
    // on end() if nothing comes before.
    const auto behind = index_->search([&](std::string_view key) { return against_range(key) <= 0; });
    return settle(index_->previous(behind), Direction::backward).row;
}

const char* Selection::after(const char* row) const {
    const std::size_t number = table_->records().number_of(row);
    if (index_ == nullptr) return settle(number + 1, Direction::forward).row;
    // From a row ahead of the range, the next one is the first in the range. From a row behind it,
    // settle() stops at once and the result is null.
    if (std::string scratch; against_range(index_->key(row, scratch)) < 0) return start().row;
    return settle(index_->next(index_->position_of(number)), Direction::forward).row;
}

const char* Selection::before(const char* row) const {
    const std::size_t number = table_->records().number_of(row);
    if (index_ == nullptr) return settle(number - 1, Direction::backward).row;
    if (std::string scratch; against_range(index_->key(row, scratch)) > 0) return last();
    return settle(index_->previous(index_->position_of(number)), Direction::backward).row;
}

// Finds the first admitted row in the range whose key is not below the one sought. With the range
// "B", seeking "A" gives the first row in "B", and seeking "C" gives null.
const char* Selection::seek(std::string_view key) const {
    const auto before = [&](std::string_view other) {
        return against_range(other) < 0 || compare_padded(other, key) < 0;
    };
    return settle(index().search(before), Direction::forward).row;
}

const char* Selection::find(std::string_view key) const {
    if (against_range(key) != 0) return nullptr;
    const Records& records = table_->records();
    std::string scratch;
    auto at = index().search([&](std::string_view other) { return compare_padded(other, key) < 0; });
    for (; at != index_->end(); at = index_->next(at)) {
        const char* row = records[(*index_)[at]];
        if (compare_padded(index_->key(row, scratch), key) != 0) break;
        if (admits(row)) return row;
        // Under a unique tag only the first row of a key counts. If the filter refuses it, a later
        // row with the same key must not take its place.
        if (index_->unique()) break;
    }
    return nullptr;
}

Listing Selection::listing() const {
    if (index_ != nullptr && !needs_keys()) return listing_of_whole_tag();
    Listing listing{layout()};
    for (Cursor cursor = start(); cursor.row != nullptr; advance(cursor)) listing.rows.push_back(cursor.row);
    return listing;
}

/// The rows are judged as stored: in the tag's order each of them would be a wait for memory.
Listing Selection::listing_of_whole_tag() const {
    const Records& records = table_->records();
    std::vector<bool> admitted(records.size(), true);
    // With neither a filter nor marks no row can be refused, so the rows need not be read at all.
    if (filter_ || table_->may_hold_marks()) {
        for (std::size_t number = 0; number < records.size(); ++number) {
            admitted[number] = admits(records[number]);
        }
    }

    // This walk does not begin with a search, which would have brought the order up to date.
    index_->prepare();
    Listing listing{layout()};
    listing.rows.reserve(records.size());
    // A default position is the first one, and in an empty index it equals end().
    for (Index::Position at; at != index_->end(); at = index_->next(at)) {
        if (admitted[(*index_)[at]]) listing.rows.push_back(records[(*index_)[at]]);
    }
    return listing;
}

Listing Selection::listing_at(const char* row) const {
    Listing all = listing();
    // Compares addresses, so a copy of a row is not found. A row that is absent, or null, leaves
    // the listing without a start.
    all.start = std::ranges::find(all.rows, row) - all.rows.begin();
    if (all.start == all.size()) all.start.reset();
    return all;
}

const Index& Selection::index() const {
    if (index_ == nullptr) throw std::logic_error("the stored order of " + table_->name() + " has no keys");
    return *index_;
}

// For a prefix, only as much of the key is compared as the range is long: "ABC" lies in the range
// "AB", but comes after it when "AB" is a whole key.
std::strong_ordering Selection::against_range(std::string_view key) const {
    return compare_padded(range_is_key_ ? key : key.substr(0, range_.size()), range_);
}

bool Selection::admits(const char* row) const {
    return (with_marked_ || !Records::is_marked(row)) && (!filter_ || filter_(row));
}

// Equal keys are sorted by number, so the lowest number stands for its key. Looking at the
// neighbour in the index, not at the row last visited, gives the same answer in both directions,
// even if the filter refuses that neighbour.
bool Selection::is_repeat(Index::Position at, std::string_view key) const {
    if (!index_->unique()) return false;
    const auto earlier = index_->previous(at);
    std::string scratch;
    return earlier != index_->end() &&
           compare_padded(index_->key(table_->records()[(*index_)[earlier]], scratch), key) == 0;
}

// Goes from `at` to the nearest row that belongs to the selection. Rows of one range lie together
// in the order, so the first key outside it ends the search. Going backward also ends at end(),
// which previous() returns before the first position.
Selection::Cursor Selection::settle(Index::Position at, Direction direction) const {
    const Records& records = table_->records();
    std::string scratch;
    for (; at != index_->end();
         at = direction == Direction::forward ? index_->next(at) : index_->previous(at)) {
        prefetch(records[(*index_)[index_->ahead(at, prefetch_distance)]], records.stride());
        const std::uint32_t number = (*index_)[at];
        const std::string_view key = needs_keys() ? index_->key(records[number], scratch) : "";
        if (against_range(key) != 0) break;
        if (admits(records[number]) && !is_repeat(at, key))
            return {records[number], number, at, index_->version()};
    }
    return {};
}

Selection::Cursor Selection::settle(std::size_t number, Direction direction) const {
    const Records& records = table_->records();
    // Going back from the first row wraps round to a number beyond the last.
    for (; number < records.size(); direction == Direction::forward ? ++number : --number) {
        if (const std::size_t ahead = number + prefetch_distance; ahead < records.size()) {
            prefetch(records[ahead], records.stride());
        }
        // Position and version keep their defaults, since a walk in stored order goes by the
        // number alone.
        if (admits(records[number])) return {records[number], static_cast<std::uint32_t>(number)};
    }
    return {};
}

}  // namespace quendra
