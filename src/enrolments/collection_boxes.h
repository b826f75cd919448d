// The current collection, as the forms that act on all of it show it.
#pragma once

#include "forms/form.h"
#include "records/keys.h"

namespace quendra::enrolments {

inline Group collection_boxes(const char* title, Collection& shown, const char* year_caption) {
    return {title,
            {Line{Label{"Training Organisation  "}, Box{shown.systrog}.named("trog").locked()},
             Line{Label{year_caption}, Box{shown.ref_yr}.named("ref_year").locked()},
             Line{Label{"Statistical Group"}, Box{shown.stat_group}.named("stat_group").locked()}}};
}

}  // namespace quendra::enrolments
