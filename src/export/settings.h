// What the control table says about an export.
#pragma once

#include "records/database.h"

namespace quendra::exporting {

struct Settings {
    static Settings of(const Database& data);

    Collection collection;
    /// The statistical group to export, or "5" for every group of the year.
    Text<1> group;
    /// As the user wrote it, ending in a backslash.
    std::string folder_name;
    /// Nothing when there is no such folder.
    std::optional<Path> folder;
    /// With its dot.
    std::string extension;
    std::string version;

    /// Whether a composite key is the organisation's.
    bool owns(std::string_view key) const { return key.starts_with(collection.systrog.view()); }
    /// Whether a class or an enrolment belongs to the export.
    bool exports(const auto& row) const { return row.class_key.starts_with(enrolment_prefix); }

    std::string enrolment_prefix = group == "5" ? collection.year_key() : collection.year_key() + group;
};

}  // namespace quendra::exporting
