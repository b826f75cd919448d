// One table of a store.
#include "table/table_file.h"

#include <limits>

#include "platform/paths.h"
#include "table/copy.h"
#include "table/dbf.h"
#include "table/store.h"

namespace quendra {
namespace {

/// Our columns, and behind them those that only the file has.
Layout widened(const Path& file, Layout ours, const Layout& stored) {
    require_columns(file, stored, ours);
    for (const Column& column : stored) {
        const Column* own = ours.find(column.name);
        if (own == nullptr) {
            // Added at the end, so that our own columns keep their places and a row of layout_
            // still fits the front of the record.
            ours.add(column);
        } else if (column.type == ColumnType::opaque ||
                   (own->type == ColumnType::logical) != (column.type == ColumnType::logical)) {
            throw FileError(file, "the column " + column.name + " is of the wrong type");
        }
    }
    return ours;
}

/// Fills `records` with the rows and marks of `stored`, and refuses rather than cut a value.
void convert(const Path& file, const Records& stored, Records& records) {
    std::vector<std::pair<Column, std::size_t>> narrowed;
    for (const Column& column : stored.layout()) {
        const Column& own = records.layout().at(column.name);
        // Only these text columns can lose characters: with 30 stored and 20 of ours, a shown
        // value of 20 passes and one of 21 throws.
        if (own.type == ColumnType::text && own.width < column.width)
            narrowed.emplace_back(column, own.width);
    }
    const Copier copy = Copier::by_name(stored.layout(), records.layout());
    for (std::size_t number = 0; number < stored.size(); ++number) {
        try {
            for (const auto& [column, width] : narrowed) {
                if (column.shown(stored[number]).size() <= width) continue;
                throw std::range_error(column.name + " is longer than " + std::to_string(width) +
                                       " characters");
            }
            char* row = records.append();
            copy(stored[number], row);
            Records::set_mark(row, Records::is_marked(stored[number]));
        } catch (const std::exception& error) {
            throw FileError(file, "row " + std::to_string(number + 1) + ": " + error.what());
        }
    }
}

}  // namespace

TableFile::TableFile(Store& store, std::string name, Layout layout)
    : store_(store), name_(std::move(name)), layout_(std::move(layout)) {
    store_.tables_.push_back(this);
}

TableFile::~TableFile() {
    std::erase(store_.tables_, this);
}

Path TableFile::path() const {
    return entry_in(store_.folder(), name_ + ".dbf");
}

bool TableFile::exists() const {
    store_.recover();
    return rewritten_ || file_exists(path());
}

Layout TableFile::stored_layout() const {
    store_.recover();
    return rewritten_ ? records_.layout() : read_dbf_header(store_.disk(), path()).layout;
}

void TableFile::load() const {
    store_.recover();
    const Path file = path();
    patchable_ = read(file);
    // records_ is asked directly, because size() would call load() again while loaded_ is still
    // false.
    rows_on_disk_ = records_.size();
    size_on_disk_ = store_.disk().size(file);
    // Set last: after a throw above, the next use reads the file afresh.
    loaded_ = true;
}

bool TableFile::read(const Path& file) const {
    const DbfHeader header = read_dbf_header(store_.disk(), file);
    const Layout layout = widened(file, layout_, header.layout);
    if (layout == header.layout) {
        read_dbf_rows(store_.disk(), file, header, records_);
        return header.plain;
    }
    records_.reset(layout);
    convert(file, read_dbf(store_.disk(), file), records_);
    // Makes load() clear patchable_, so the next commit that has a change writes the whole file in
    // the new layout.
    return false;
}

const char* TableFile::append_bytes(const char* value) {
    if (!loaded_) load();
    char* row = records_.append();
    std::memcpy(row, value, layout_.row_width());
    return row;
}

void TableFile::update_bytes(const char* row, const char* value) {
    const std::size_t number = records().number_of(row);
    if (std::memcmp(row, value, layout_.row_width()) == 0) return;

    std::vector<Index*> moved;
    // withdraw() is asked while the row still holds its old bytes and is handed the new ones;
    // insert() waits until they are copied in. Indexes that answer false are left alone.
    for (Index* index : indexes_) {
        if (index->withdraw(number, value)) moved.push_back(index);
    }
    std::memcpy(records_[number], value, layout_.row_width());
    for (const Index* index : moved) index->insert(number);
    note_change(number);
}

void TableFile::set_mark(const char* row, bool marked) {
    const std::size_t number = records().number_of(row);
    if (Records::is_marked(row) == marked) return;
    Records::set_mark(records_[number], marked);
    // Set even when a mark is taken off: true only means that marks are possible, and a later
    // pack() settles it.
    may_hold_marks_ = true;
    note_change(number);
}

void TableFile::note_change(std::size_t number) {
    // With 100 rows on disk, a change to row 99 is noted and one to row 100 is not, since
    // pending_change() writes everything from rows_on_disk_ on anyway. A row changed twice is
    // noted twice.
    if (!rewritten_ && number < rows_on_disk_) changed_rows_.push_back(number);
}

bool TableFile::may_hold_marks() const {
    if (!may_hold_marks_) {
        std::size_t live = 0;
        for (const std::size_t rows = size(); live < rows && !Records::is_marked(records_[live]);) ++live;
        may_hold_marks_ = live < size();
    }
    return may_hold_marks_.value_or(true);
}

void TableFile::pack() {
    constexpr std::uint32_t removed = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> numbers(size(), removed);
    std::uint32_t kept = 0;
    for (std::size_t number = 0; number < numbers.size(); ++number) {
        if (Records::is_marked(records_[number])) continue;
        // A record starts one byte before its row pointer, and the copy takes the whole stride
        // from there. If rows 1 and 3 of five are marked, numbers becomes 0, removed, 1, removed,
        // 2.
        if (kept != number) std::memcpy(records_[kept] - 1, records_[number] - 1, records_.stride());
        numbers[number] = kept++;
    }
    may_hold_marks_ = false;
    if (kept == numbers.size()) return;

    records_.resize(kept);
    for (Index* index : indexes_) index->renumber(numbers, removed);
    // Rows have moved, so the noted numbers no longer fit the file; this makes the next commit
    // write it whole.
    rewritten_ = true;
}

void TableFile::clear() {
    unload();
    // loaded_ keeps the old file from being read, and rewritten_ makes even zero rows count as a
    // change.
    loaded_ = rewritten_ = true;
}

void TableFile::replace_with(const Path& file) {
    unload();
    // If this throws, loaded_ is still false and the next use reads the table's own file; its
    // pending changes are already gone.
    read(file);
    loaded_ = rewritten_ = true;
}

void TableFile::reindex() {
    for (Index* index : indexes_) index->forget();
}

bool TableFile::changed() const {
    // loaded_ comes first because unload() empties records_ but leaves rows_on_disk_ as it was;
    // without it an unloaded table would look changed.
    return loaded_ && (rewritten_ || !changed_rows_.empty() || records_.size() != rows_on_disk_);
}

std::optional<FileChange> TableFile::pending_change() {
    if (!changed()) return std::nullopt;
    const Path file = path();
    if (!rewritten_ && store_.disk().size(file) != size_on_disk_) {
        throw FileError(file, "another program has changed the table");
    }
    try {
        header_ = dbf_header(records_.layout(), records_.size());
    } catch (const std::exception& error) {
        throw FileError(file, error.what());
    }

    // Scattered patches cost more than one sequential write long before every row has one.
    const bool most_rows = changed_rows_.size() > std::max<std::size_t>(1000, rows_on_disk_ / 32);
    // At 1,000,000 rows, 31,250 noted changes are still patched and 31,251 are not; up to 32,000
    // rows the bound is 1,000.
    FileChange change{file.filename(), rewritten_ || !patchable_ || most_rows, {{0, header_}}};
    const std::string_view rows = std::as_const(records_).bytes();
    const auto add_rows = [&](std::size_t first, std::size_t count) {
        const std::size_t at = first * records_.stride();
        change.pieces.push_back({header_.size() + at, rows.substr(at, count * records_.stride())});
    };

    if (!change.whole) {
        for (const std::uint32_t number : changed_rows_) add_rows(number, 1);
    }
    const std::size_t rows_kept = change.whole ? 0 : rows_on_disk_;
    add_rows(rows_kept, records_.size() - rows_kept);
    change.pieces.push_back({header_.size() + rows.size(), dbf_end_of_file});
    // Patching does not shorten a file, so a longer one keeps its size; the 1 is for the end mark.
    pending_size_ = std::max(change.whole ? 0 : size_on_disk_, header_.size() + rows.size() + 1);
    return change;
}

void TableFile::committed() {
    // An unchanged table must stop here, as its pending_size_ was not computed for this commit.
    if (!changed()) return;
    rows_on_disk_ = records_.size();
    size_on_disk_ = pending_size_;
    patchable_ = true;
    rewritten_ = false;
    changed_rows_.clear();
}

void TableFile::unload() {
    reindex();
    records_.reset(layout_);
    loaded_ = rewritten_ = false;
    may_hold_marks_.reset();
    changed_rows_.clear();
}

}  // namespace quendra
