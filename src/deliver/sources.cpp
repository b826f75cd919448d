// Where the delivered data comes from.
#include "deliver/sources.h"

#include "platform/paths.h"

namespace quendra {

Path source_file(const std::string& name) {
    const Path own = Path{QUENDRA_DATA} / name;
    const Path fetched = Path{QUENDRA_FETCHED_DATA} / name;
    return !file_exists(own) && file_exists(fetched) ? fetched : own;
}

}  // namespace quendra
