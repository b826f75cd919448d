// Names and folder settings, mapped to a file system that tells letter cases apart.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/error.h"

namespace quendra {

Path current_folder();
bool file_exists(const Path& file);
bool folder_exists(const Path& folder);
/// Whether both paths lead to one existing file or folder.
bool same_place(const Path& a, const Path& b);
/// With its parents; one that exists is fine.
void make_folder(const Path& folder);
void make_executable(const Path& file);

/// The folder's entry of exactly that name, else one that differs in letter case alone, else the path that
/// a new entry would have. A name that could lead out of the folder is refused.
Path entry_in(const Path& folder, std::string_view name);

/// The folder's files whose names begin and end like this, letter case ignored, in the order of their names.
std::vector<Path> files_in(const Path& folder, std::string_view beginning, std::string_view ending);

/// The folder that a setting names, whether or not it exists. Either slash separates, each name is found
/// as by entry_in(), and a relative folder starts at `working_folder`. A blank setting names no folder.
std::optional<Path> resolve_folder(const Path& working_folder, std::string_view setting);

/// As resolve_folder(), but nothing unless the folder exists.
std::optional<Path> existing_folder(const Path& working_folder, std::string_view setting);

/// A new empty folder that is removed, with all that it holds, at the end of its scope.
class ScratchFolder {
public:
    explicit ScratchFolder(const Path& parent = std::filesystem::temp_directory_path());
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const Path& path() const { return path_; }

private:
    Path path_;
};

}  // namespace quendra
