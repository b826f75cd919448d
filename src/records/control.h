// The control table nat00000, which holds every setting.
#pragma once

#include "records/keys.h"
#include "table/table.h"

namespace quendra {

// clang-format off
struct ControlRecord {
    QUENDRA_FIELDS(
        (trog, Text<10>),
        (ref_year, Text<4>),
        (stat_group, Text<1>),
        (misc1, Text<10>),
        (misc2, Text<3>),
        (detail2, Text<254>),
        (title, Text<20>))
};
// clang-format on

/// The records by their numbers. The last record's `stat_group` is "0" until the first start.
enum class Setting {
    collection = 1,  ///< `trog`, `ref_year`, `stat_group`; `detail2` its name; `misc2` the rebuild mode.
    exports,         ///< `detail2` folder, `misc2` extension, `stat_group` group or "5" for all.
    award_template,  ///< `ref_year` completion year, `stat_group` issue flag, `misc1` "Y" for on.
    imports,         ///< `detail2` folder, `misc2` extension.
    reports,         ///< `detail2` folder.
    work_area,       ///< `trog` the NAT table last edited, `detail2` the version text.
    contact,         ///< `detail2` the supplier's details, with "|" between the lines.
    backup,          ///< `detail2` folder; blank for the working folder.
};

class ControlTable : public Table<ControlRecord> {
public:
    using Table::Table;

    const ControlRecord& operator[](Setting setting) const {
        return at(static_cast<std::size_t>(setting) - 1);
    }
    /// The record that carries the first-run flag.
    const ControlRecord& last() const { return at(std::max(size(), std::size_t{1}) - 1); }

    using Table::set;
    template <std::size_t Width>
    void set(Setting setting, Text<Width> ControlRecord::*field, std::string_view value) {
        set((*this)[setting], field, Text<Width>{value});
    }
};

}  // namespace quendra
