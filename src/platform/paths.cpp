// Names and folder settings, mapped to this file system.
#include "platform/paths.h"

#include <algorithm>
#include <cstdlib>

#include "platform/descriptor.h"
#include "platform/encoding.h"

namespace quendra {
namespace {

namespace fs = std::filesystem;

// Maps names in Windows-1252 to entries of a file system that uses UTF-8 and tells letter cases
// apart. entries_in() converts each entry's name back and compares it in upper case; entry_in()
// turns to it only when no exact name exists. resolve_folder() walks a setting through entry_in(),
// one name at a time.
constexpr std::string_view separators = "/\\";

/// The folder's entries whose upper-case name is wanted, sorted; none if the folder cannot be listed.
std::vector<Path> entries_in(const Path& folder, auto wanted) {
    std::vector<Path> entries;
    std::error_code error;
    // Opening and stepping both report through `error`, so a folder that cannot be read ends the
    // loop instead of throwing.
    for (fs::directory_iterator entry{folder, error}, end; !error && entry != end; entry.increment(error)) {
        if (wanted(upper(from_utf8(entry->path().filename().string())))) entries.push_back(entry->path());
    }
    // A folder lists its entries in no fixed order; sorted, the first of several alike is the same
    // one each time.
    std::ranges::sort(entries);
    return entries;
}

}  // namespace

Path current_folder() {
    return fs::current_path();
}

bool file_exists(const Path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

bool folder_exists(const Path& folder) {
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

bool same_place(const Path& a, const Path& b) {
    std::error_code ignored;
    // An error, such as a path that does not exist, gives false.
    return fs::equivalent(a, b, ignored);
}

void make_folder(const Path& folder) {
    std::error_code error;
    // The return value is false for a folder that already exists, so only `error` tells of a
    // failure.
    fs::create_directories(folder, error);
    if (error) throw FileError(folder, "cannot be created (" + error.message() + ")");
}

void make_executable(const Path& file) {
    fs::permissions(file, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add);
}

Path entry_in(const Path& folder, std::string_view name) {
    if (name.find_first_of(separators) != std::string_view::npos) {
        throw FileError(to_utf8(name), "is not a file name");
    }
    Path exact = folder / to_utf8(name);
    // The exact name wins, so that "Data" and "DATA" side by side can each be reached.
    if (std::error_code ignored; fs::exists(exact, ignored)) return exact;
    const auto alike = entries_in(folder, [name = upper(name)](const auto& entry) { return entry == name; });
    return alike.empty() ? exact : alike.front();
}

std::vector<Path> files_in(const Path& folder, std::string_view beginning, std::string_view ending) {
    auto files = entries_in(folder, [&](const std::string& name) {
        return name.starts_with(upper(beginning)) && name.ends_with(upper(ending));
    });
    // entries_in() returns folders as well.
    std::erase_if(files, [](const Path& file) { return !file_exists(file); });
    return files;
}

std::optional<Path> resolve_folder(const Path& working_folder, std::string_view setting) {
    const auto first = setting.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    // For "  ab " the first is 2 and the last is 3, so two characters remain. Spaces inside a name
    // stay.
    setting = setting.substr(first, setting.find_last_not_of(' ') - first + 1);

    // A leading slash of either kind means the root; the empty name before it is skipped in the
    // loop.
    Path folder = setting.find_first_of(separators) == 0 ? Path{"/"} : working_folder;
    while (!setting.empty()) {
        const std::string_view name = setting.substr(0, setting.find_first_of(separators));
        if (!name.empty()) folder = entry_in(folder, name);
        // Takes the name and its separator, but the last name may have none: of "a\b" the first
        // round removes 2 characters, the second min(2, 1) = 1.
        setting.remove_prefix(std::min(name.size() + 1, setting.size()));
    }
    return folder;
}

std::optional<Path> existing_folder(const Path& working_folder, std::string_view setting) {
    auto folder = resolve_folder(working_folder, setting);
    return folder && folder_exists(*folder) ? folder : std::nullopt;
}

ScratchFolder::ScratchFolder(const Path& parent) {
    // mkdtemp() replaces the X's in place, so it needs a string that it can change.
    std::string name = parent / "quendra-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) fail(parent, "cannot be written");
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace quendra
