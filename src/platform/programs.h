// Outside programs. They start from an argument list: no shell ever reads a name.
#pragma once

#include <string>
#include <vector>

#include "platform/error.h"

namespace quendra {

/// A program, by its path or by its name on the PATH, and its arguments.
using Command = std::vector<std::string>;

/// Runs it in that folder, without input or output, and tells whether it succeeded. Throws a FileError
/// when it cannot be started.
bool run_program(Command command, const Path& folder);

/// The same without waiting for its end.
void start_program(Command command, const Path& folder);

}  // namespace quendra
