// The box and the picker button for a folder.
#include "shell/folder_setting.h"

#include "platform/paths.h"

namespace quendra {

FolderSetting::FolderSetting(Desk& desk, Database& data, Setting setting)
    : FolderSetting(desk, data, setting, data.nat00000[setting].detail2) {}

// The box starts with the given text instead of the record's; the record stays as it is until
// store() or a pick.
FolderSetting::FolderSetting(Desk& desk, Database& data, Setting setting, std::string_view start)
    : sel_dir(trim(start)), desk_(desk), data_(data), setting_(setting) {}

Button FolderSetting::picker(const std::string& caption) {
    return Button{caption}.on_click([this] { pick(); });
}

void FolderSetting::store() {
    data_.nat00000.set(setting_, &ControlRecord::detail2, sel_dir.trimmed());
}

std::optional<Path> FolderSetting::existing() const {
    return existing_folder(data_.folder(), sel_dir);
}

void FolderSetting::pick() {
    // The picker opens at the data folder when the box names no existing folder.
    const auto folder = desk_.pick_folder(existing().value_or(data_.folder()));
    if (!folder) return;
    // The setting is kept in upper case in a field of 254 characters, which not every folder name
    // survives. So the text is resolved again and must lead back to the picked folder before the
    // box or the record changes.
    const Text<254> setting = upper(from_utf8(folder->string())) + '\\';
    const auto named = existing_folder(data_.folder(), setting);
    if (!named || !same_place(*named, *folder)) {
        throw FileError(*folder, "this folder's name cannot be kept as a setting; please choose another");
    }
    sel_dir = setting;
    store();
}

}  // namespace quendra
