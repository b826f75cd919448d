// Where a form stands in a table, and the four buttons that move it.
#pragma once

#include "shell/entry_form.h"

namespace quendra::enrolments {

/// One of a table's rows, or none. Unlike a pointer it is still good after an action has failed.
template <RowType Row>
class Place {
public:
    explicit Place(const Table<Row>& table) : table_(table) {}

    Place& operator=(const Row* row) {
        number_ = row ? std::optional{table_.number_of(*row)} : std::nullopt;
        return *this;
    }
    const Row* row() const { return number_ ? &table_.at(*number_) : nullptr; }
    /// Blank when there is no row.
    Row value() const { return row() ? *row() : Row{}; }
    bool is_marked() const { return row() && table_.is_marked(*row()); }

    /// Reads "Deleted" while the row is marked.
    Status status() const {
        return entry_status(false, [this] { return is_marked(); });
    }

    /// A form's foot: Top, Prev, Next and End, and behind them the others. The four hand a row of `rows()`
    /// to `go`, or null when there is none; a step beyond either end stays on that end. `rows()`
    /// is a view, or steps like one.
    std::vector<Control> foot(std::invocable auto rows, std::function<void(const Row*)> go,
                              const std::vector<Control>& others) const {
        using Rows = decltype(rows());
        const auto step = [=, this](auto neighbour, auto end) {
            const Row* next = row() ? (rows().*neighbour)(*row()) : nullptr;
            go(next ? next : (rows().*end)());
        };
        std::vector<Control> buttons{
            Button{"Top"}.on_click([=] { go(rows().first()); }),
            Button{"Prev"}.on_click([=] { step(&Rows::before, &Rows::first); }),
            Button{"Next"}.on_click([=] { step(&Rows::after, &Rows::last); }),
            Button{"End"}.on_click([=] { go(rows().last()); }),
        };
        buttons.insert(buttons.end(), others.begin(), others.end());
        return buttons;
    }

private:
    const Table<Row>& table_;
    std::optional<std::size_t> number_;
};

}  // namespace quendra::enrolments
