// Where the delivered data comes from.
#pragma once

#include <string>

#include "platform/error.h"

namespace quendra {

/// The file of that name in the project's data folder or, failing that, among what the build fetched.
Path source_file(const std::string& name);

}  // namespace quendra
