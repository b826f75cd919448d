// A table of rows of one type, and its tags.
#pragma once

#include "table/view.h"

namespace quendra {

/// Where a parameter is called `row`, it must be the table's own row as a view gave it, not a copy.
template <RowType Row>
class Table : public TableFile {
public:
    Table(Store& store, std::string name) : TableFile(store, std::move(name), Row::layout()) {}

    /// The live rows in stored order.
    View<Row> all() const { return View<Row>{{*this, nullptr}}; }
    /// By its place in the file, from 0, marked or not. Throws a FileError when the table has no such row.
    const Row& at(std::size_t number) const {
        if (number >= size())
            throw FileError(path(), "the table has no record " + std::to_string(number + 1));
        return *row_at<Row>(records()[number]);
    }
    std::size_t number_of(const Row& row) const { return records().number_of(bytes_of(row)); }
    bool is_marked(const Row& row) const { return Records::is_marked(records()[number_of(row)]); }

    const Row& append(const Row& value) { return *row_at<Row>(append_bytes(bytes_of(value))); }
    /// Writes nothing when the value is the same.
    void update(const Row& row, const Row& value) { update_bytes(bytes_of(row), bytes_of(value)); }
    void change(const Row& row, std::invocable<Row&> auto edit) {
        Row value = row;
        edit(value);
        update(row, value);
    }
    /// Sets one field: `set(enrolment, &Enrolment::commence, "8")`.
    template <class Field>
    void set(const Row& row, Field Row::*field, const std::type_identity_t<Field>& value) {
        change(row, [&](Row& changed) { changed.*field = value; });
    }
    void mark(const Row& row) { set_mark(bytes_of(row), true); }
    void recall(const Row& row) { set_mark(bytes_of(row), false); }
};

/// A unique tag lists only the first stored row of each key, and refuses nothing.
enum class Keys { repeated, unique };

/// A table's rows in the order of a key; rows with equal keys keep their stored order.
template <RowType Row>
class Tag : public View<Row> {
public:
    /// `key` is a field (`&Row::field`) or a function from a row to a text.
    template <std::invocable<const Row&> Key>
    Tag(const Table<Row>& table, Key key, Keys keys = Keys::repeated)
        : Tag(table, std::make_unique<Index>(table, key_of_bytes(key), keys == Keys::unique)) {}

    std::string key_of(const Row& row) const {
        std::string scratch;
        return std::string{index_->key(bytes_of(row), scratch)};
    }
    /// Builds the order now, so that its first use answers at once.
    void prepare() const { index_->prepare(); }

private:
    Tag(const Table<Row>& table, std::unique_ptr<Index> index)
        : View<Row>({table, index.get()}), index_(std::move(index)) {}

    template <class Key>
    static Index::Key key_of_bytes(Key key) {
        return [key](const char* row, [[maybe_unused]] std::string& scratch) -> std::string_view {
            if constexpr (std::is_member_object_pointer_v<Key>) {
                return row_at<Row>(row)->*key;
            } else {
                return scratch = std::string_view{key(*row_at<Row>(row))};
            }
        };
    }

    std::unique_ptr<Index> index_;
};

}  // namespace quendra
