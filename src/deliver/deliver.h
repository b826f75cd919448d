// The making of a working folder.
#pragma once

#include <string>

#include "platform/error.h"

namespace quendra {

/// The one organisation of a new folder; no form can add another.
struct Provider {
    std::string id = "0000";
    std::string name = "TRAINING ORGANISATION";
};

/// Makes the folder and whatever it lacks. A table or file that is there is never touched.
void deliver(const Path& folder, const Provider& provider);

/// Replaces one code table by the rows of its CSV file.
void deliver_again(const Path& folder, std::string_view table);

}  // namespace quendra
