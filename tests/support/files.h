// Looking at folders, and at the errors that files cause.
#pragma once

#include <gmock/gmock.h>

#include "platform/paths.h"

namespace quendra {

/// The names of the folder's files, sorted.
inline std::vector<std::string> names_in(const Path& folder) {
    std::vector<std::string> names;
    for (const Path& file : files_in(folder, "", "")) names.push_back(file.filename());
    return names;
}

/// Matches a function that throws a FileError whose text holds each of these parts.
auto IsRefused(const auto&... parts) {
    return testing::ThrowsMessage<FileError>(testing::AllOf(testing::HasSubstr(parts)...));
}

}  // namespace quendra
