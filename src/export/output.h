// What every writer works from, and the steps that they share.
#pragma once

#include "export/extract.h"
#include "platform/paths.h"

namespace quendra::exporting {

inline constexpr char not_one_organisation[] = "Error ! There should be one TROG as specified !";

struct Output {
    explicit Output(Database& data) : disk(data.disk()), settings(Settings::of(data)), extract{data} {}

    /// Throws a FileError when there is no such folder.
    const Path& folder() const {
        if (!settings.folder) throw FileError(to_utf8(settings.folder_name), "there is no such folder");
        return *settings.folder;
    }
    Path path_of(std::string_view file) const { return folder() / to_utf8(file); }
    /// Whatever the file's letter case, so that no earlier run's can pass for this one's.
    void erase(std::string_view file) const { disk.remove(entry_in(folder(), file)); }

    /// The extract's rows whose key begins with the organisation.
    template <RowType Row, std::size_t Width>
    View<Row> own(const Table<Row>& table, Text<Width> Row::*key) const {
        return table.all().where([this, key](const Row& row) { return settings.owns(row.*key); });
    }

    /// The `systemname` of the previous release: the version, and the number of organisations.
    std::string counted_stamp() const {
        const auto organisations = static_cast<std::int64_t>(extract.tmp00010.all().count());
        return settings.version + " - " + right_aligned(organisations, 4);
    }

    Disk& disk;
    Settings settings;
    Extract extract;
};

/// A text that is not a number counts as 0.
constexpr std::int64_t number_or_zero(std::string_view text) {
    return is_digits(trim(text)) ? number_in(text) : 0;
}

}  // namespace quendra::exporting
