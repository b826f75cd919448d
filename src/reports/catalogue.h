// The catalogue of reports: their names, files and texts, and how each differs from the usual run.
#pragma once

#include <span>

#include "reports/result.h"
#include "reports/source.h"

namespace quendra::reports {

/// When the result table is written, and thereby when a bad report folder is found.
enum class Writing {
    begun_first,        ///< It is begun before the work is announced.
    after_folder_test,  ///< The same, but a missing folder is found before anything else is done.
    when_filled,
    after_spreadsheet,  ///< An empty result thus leaves no table.
    in_working_folder,  ///< When filled; only the spreadsheet goes into the report folder.
};

struct Report {
    std::string_view name;
    Result (*result)(const Source&);
    /// A fixed file name, or the beginning of one that the date and time of the run complete.
    std::string_view spreadsheet;
    std::string_view progress;
    /// Said in place of an empty result. Without it an empty result is shown and written like any other.
    std::string_view empty_notice = {};
    Writing writing = Writing::begun_first;
    /// The empty notice closes by itself.
    bool brief_notice = false;
    std::string_view table = "TEMP.DBF";
};

std::span<const Report> all_reports();

/// Throws std::logic_error when there is no such report.
const Report& report_named(std::string_view name);

}  // namespace quendra::reports
