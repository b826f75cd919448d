// Where an import reads from, and why it may refuse what it finds there.
#pragma once

#include "forms/message.h"
#include "platform/paths.h"
#include "records/database.h"

namespace quendra::importing {

inline Message import_failure(std::string text) {
    return error(std::move(text), "Error, Import Fail !!");
}

inline Message not_one_organisation() {
    return import_failure("Not A Single Training Organisation in the Input File ! ");
}

inline Message other_organisation(const Text<10>& found, const Text<10>& systrog) {
    return import_failure("Trog in  " + found + " (NAT file) vs  " + systrog + " (selected) ");
}

/// The folder that control record 4 names.
class ImportFolder {
public:
    explicit ImportFolder(const Database& data)
        : name_(data.nat00000[Setting::imports].detail2.trimmed()),
          folder_(existing_folder(data.folder(), name_)) {
        if (!name_.ends_with('\\')) name_ += '\\';
    }

    /// Throws a FileError when there is no such folder.
    Path path_of(std::string_view file) const {
        if (!folder_) throw FileError(to_utf8(name_), "there is no such folder");
        return entry_in(*folder_, file);
    }
    bool holds(std::string_view file) const { return folder_ && file_exists(path_of(file)); }

    Message missing(std::string_view file) const {
        return import_failure("Data missing or Invalid Directory specified ! " + name_ + std::string{file});
    }

private:
    std::string name_;
    std::optional<Path> folder_;
};

}  // namespace quendra::importing
