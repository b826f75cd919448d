// What every writer works from, and the steps that they share.
#pragma once

#include "export/extract.h"
#include "platform/paths.h"

namespace quendra::exporting {

inline constexpr char not_one_organisation[] = "Error ! There should be one TROG as specified !";

struct Output {
    explicit Output(Database& data) : disk(data.disk()), settings(Settings::of(data)), extract{data} {}

    /// Erases a file of the export folder, whatever its letter case, so that no earlier run's can pass for
    /// this one's. Throws a FileError when there is no such folder.
    void erase(std::string_view file) const {
        if (!settings.folder) throw FileError(to_utf8(settings.folder_name), "there is no such folder");
        disk.remove(entry_in(*settings.folder, file));
    }
    Path path_of(std::string_view file) const { return settings.folder.value() / to_utf8(file); }

    /// The extract's rows whose key begins with the organisation.
    template <RowType Row, std::size_t Width>
    View<Row> own(const Table<Row>& table, Text<Width> Row::*key) const {
        return table.all().where([this, key](const Row& row) { return settings.owns(row.*key); });
    }

    /// The `systemname` of the previous release: the version, and the number of organisations.
    std::string counted_stamp() const {
        return settings.version + " - " + right_aligned(extract.tmp00010.all().count(), 4);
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
