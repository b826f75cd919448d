// The layout of a row type.
#include "table/row.h"

namespace quendra::detail {

Layout layout_of(std::initializer_list<Declaration> fields) {
    Layout layout;
    for (const Declaration& field : fields) {
        std::string name = field.name;
        if (name.ends_with('_')) name.pop_back();
        layout.add({std::move(name), field.type, field.width, field.decimals});
    }
    return layout;
}

}  // namespace quendra::detail
