// Copies between rows of different layouts.
#include "table/copy.h"

namespace quendra {

// Goes through the target's columns, so a source column without a namesake is ignored and the
// pairs come in the target's order.
Copier Copier::by_name(const Layout& from, const Layout& to) {
    Copier copier;
    for (const Column& column : to) {
        if (const Column* source = from.find(column.name)) copier.pair(*source, column);
    }
    return copier;
}

Copier Copier::by_position(const Layout& from, const Layout& to) {
    Copier copier;
    for (std::size_t i = 0; i < std::min(from.size(), to.size()); ++i) copier.pair(from[i], to[i]);
    return copier;
}

void Copier::pair(const Column& from, const Column& to) {
    if ((from.type == ColumnType::logical) != (to.type == ColumnType::logical)) return;
    if (from.type != to.type || from.width != to.width || from.decimals != to.decimals) {
        // Only the last run can grow, and only if the column adjoins it on both sides. Columns of
        // widths 10 and 5 that go from offsets 0 and 10 to offsets 4 and 14 become one copy of 15
        // bytes.
        converted_.push_back({from, to});
    } else if (Run* last = runs_.empty() ? nullptr : &runs_.back();
               last && last->from + last->width == from.offset && last->to + last->width == to.offset) {
        last->width += to.width;
    } else {
        runs_.push_back({from.offset, to.offset, to.width});
    }
}

void Copier::operator()(const char* from, char* to) const {
    for (const Run& run : runs_) std::memcpy(to + run.to, from + run.from, run.width);
    // Columns that differ in type, width or decimals go through their shown text.
    for (const auto& [source, target] : converted_) target.put(to, source.shown(from));
}

}  // namespace quendra
