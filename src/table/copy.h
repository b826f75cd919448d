// Copies between rows of different layouts.
#pragma once

#include "table/row.h"

namespace quendra {

/// Fills each column that has a partner as Column::put() does, and leaves the others as they are. A
/// logical column's only partner is another logical column.
class Copier {
public:
    static Copier by_name(const Layout& from, const Layout& to);
    static Copier by_position(const Layout& from, const Layout& to);

    void operator()(const char* from, char* to) const;

private:
    struct Pair {
        Column from;
        Column to;
    };
    /// Neighbouring columns that are alike on both sides.
    struct Run {
        std::size_t from;
        std::size_t to;
        std::size_t width;
    };

    void pair(const Column& from, const Column& to);

    std::vector<Run> runs_;
    std::vector<Pair> converted_;
};

template <RowType To, RowType From>
To copy_by_name(const From& from, To to = {}) {
    static const Copier copy = Copier::by_name(From::layout(), To::layout());
    copy(bytes_of(from), bytes_of(to));
    return to;
}

}  // namespace quendra
