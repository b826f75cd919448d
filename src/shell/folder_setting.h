// The box and the picker button for a folder that a control record keeps.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra {

class FolderSetting {
public:
    /// The box starts with the record's folder.
    FolderSetting(Desk& desk, Database& data, Setting setting);
    FolderSetting(Desk& desk, Database& data, Setting setting, std::string_view start);

    Box box() { return Box{sel_dir}.named("sel_dir").upper(); }
    /// A folder that is picked goes into the box and into the record. Cancel changes nothing.
    Button picker(const std::string& caption);

    /// Writes what the box holds into the record.
    void store();
    /// The folder that the box names, if it exists.
    std::optional<Path> existing() const;

    Text<254> sel_dir;

private:
    void pick();

    Desk& desk_;
    Database& data_;
    Setting setting_;
};

}  // namespace quendra
