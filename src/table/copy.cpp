// Copies between rows of different layouts.
#include "table/copy.h"

namespace quendra {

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
    if ((from.type == ColumnType::logical) == (to.type == ColumnType::logical)) pairs_.push_back({from, to});
}

void Copier::operator()(const char* from, char* to) const {
    for (const auto& [source, target] : pairs_) {
        if (source.type == target.type && source.width == target.width &&
            source.decimals == target.decimals) {
            std::memcpy(to + target.offset, from + source.offset, target.width);
        } else {
            target.put(to, source.shown(from));
        }
    }
}

}  // namespace quendra
