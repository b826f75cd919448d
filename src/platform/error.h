// The error that a file, a folder or an outside program causes.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quendra {

using Path = std::filesystem::path;

/// Names the file and says what is wrong with it, in words for the user. Like the text of every
/// exception it is UTF-8.
class FileError : public std::runtime_error {
public:
    FileError(const Path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}
};

}  // namespace quendra
