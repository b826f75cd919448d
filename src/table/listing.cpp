// Rows chosen for a grid or a file.
#include "table/listing.h"

namespace quendra {

Listing listing_of(Records records) {
    const auto kept = std::make_shared<const Records>(std::move(records));
    Listing listing{.columns = kept->layout(), .owner = kept};
    for (std::size_t number = 0; number < kept->size(); ++number) {
        if (!Records::is_marked((*kept)[number])) listing.rows.push_back((*kept)[number]);
    }
    return listing;
}

}  // namespace quendra
