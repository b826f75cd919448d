// The way to read a table: a view is an order, a range of keys and a filter.
//
//     for (const Enrolment& enrolment : data.nat00120.by_class_key.starting_with(collection.sysclass())) ...
//     if (const Course* course = data.nat00030.by_trogcourse.find(systrog + code)) ...
#pragma once

#include <iterator>

#include "table/selection.h"

namespace quendra {

/// A Selection of rows of one type; see there for what may be relied on. Marked rows are hidden unless
/// with_marked() asks for them.
template <RowType Row>
class View {
public:
    class Iterator {
    public:
        using value_type = Row;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(const Selection& rows) : rows_(&rows), cursor_(rows.start()) {}

        const Row& operator*() const { return *row_at<Row>(cursor_.row); }
        Iterator& operator++() {
            rows_->advance(cursor_);
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return cursor_.row == nullptr; }

    private:
        const Selection* rows_;
        Selection::Cursor cursor_;
    };

    explicit View(Selection rows) : rows_(std::move(rows)) {}

    /// The rows whose key begins with this text, blanks included. Needs no scan.
    View starting_with(std::string_view prefix) const { return narrowed(&Selection::keep_prefix, prefix); }
    /// The rows with this key. Needs no scan.
    View equal_to(std::string_view key) const { return narrowed(&Selection::keep_key, key); }
    View where(std::predicate<const Row&> auto wanted) const {
        return narrowed(&Selection::keep_if, [wanted](const char* row) { return wanted(*row_at<Row>(row)); });
    }
    /// The rows whose field begins with this text, for an order whose key does not begin with that field.
    template <class Field>
    View within(Field Row::*field, std::string_view prefix) const {
        return where([field, prefix = std::string{prefix}](const Row& row) {
            return (row.*field).starts_with(prefix);
        });
    }
    View with_marked() const { return narrowed(&Selection::include_marked); }

    Iterator begin() const { return Iterator{rows_}; }
    std::default_sentinel_t end() const { return {}; }
    bool empty() const { return first() == nullptr; }
    std::size_t count() const { return std::ranges::distance(begin(), end()); }

    const Row* first() const { return row_at<Row>(rows_.start().row); }
    const Row* last() const { return row_at<Row>(rows_.last()); }
    const Row* after(const Row& row) const { return row_at<Row>(rows_.after(bytes_of(row))); }
    const Row* before(const Row& row) const { return row_at<Row>(rows_.before(bytes_of(row))); }
    const Row* find(std::string_view key) const { return row_at<Row>(rows_.find(key)); }
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    /// The first row whose key is not before this one.
    const Row* seek(std::string_view key) const { return row_at<Row>(rows_.seek(key)); }

    /// The rows as they stand now, to be sorted or walked while their keys change.
    std::vector<const Row*> rows() const {
        std::vector<const Row*> all;
        for (const Row& row : *this) all.push_back(&row);
        return all;
    }

    // Lists for the user: opening at the top, on the row that seek() finds, or on a given row.
    List<Row> list() const { return List<Row>{rows_.listing()}; }
    List<Row> near(std::string_view key) const { return List<Row>{rows_.listing_at(rows_.seek(key))}; }
    List<Row> list_at(const Row* row) const {
        return List<Row>{rows_.listing_at(row ? bytes_of(*row) : nullptr)};
    }

    const Selection& selection() const { return rows_; }

private:
    View narrowed(auto narrow, auto... arguments) const {
        View view{rows_};
        (view.rows_.*narrow)(arguments...);
        return view;
    }

    Selection rows_;
};

}  // namespace quendra
