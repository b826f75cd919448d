// The frame in which every report runs.
#include "reports/frame.h"

#include "platform/new_file.h"
#include "platform/paths.h"
#include "shell/browse.h"
#include "table/dbf.h"
#include "table/xls.h"

namespace quendra::reports {
namespace {

/// As "05-03-2010 09-04-07 AM".
std::string stamp(const Moment& at) {
    const auto two = [](int part) { return zero_filled(part, 2); };
    // Turns 0 to 23 into 12, 1 to 11, 12, 1 to 11: hour 0 gives 11 % 12 + 1 = 12, and hour 13
    // gives 24 % 12 + 1 = 1.
    const int hour = (at.hour + 11) % 12 + 1;
    return two(at.day) + '-' + two(at.month) + '-' + zero_filled(at.year, 4) + ' ' + two(hour) + '-' +
           two(at.minute) + '-' + two(at.second) + (at.hour < 12 ? " AM" : " PM");
}

// A name that already ends in ".XLS" is fixed, so each run replaces the last spreadsheet. Any
// other name gets the stamp, with no separator before it, and the ending. The test is
// case-sensitive.
std::string spreadsheet_name(const Report& report, const Moment& start) {
    const std::string name{report.spreadsheet};
    return name.ends_with(".XLS") ? name : name + stamp(start) + ".XLS";
}

/// Ends a run. Other failures, such as a damaged table, speak for themselves.
struct BadReportFolder {};

// One run of one report. The folder and the spreadsheet's name are settled at construction, so
// they stay the same through the run. The desk, data and report are held by reference and must
// outlive it.
class Run {
public:
    Run(Desk& desk, const Database& data, const Report& report, const Moment& start)
        : desk_(desk),
          data_(data),
          report_(report),
          folder_(resolve_folder(data.folder(), upper(data.nat00000[Setting::reports].detail2))),
          spreadsheet_(spreadsheet_name(report, start)) {}

    void go() const {
        // This comes before the result is worked out, so that a file left from an earlier run
        // cannot be taken for this one's.
        prepare_files();
        desk_.progress(report_.progress);
        const Result result = report_.result(Source{data_});
        // By default the table is written before any message or browsing, so even an empty result
        // leaves one. With after_spreadsheet, an empty result that has an empty_notice returns
        // below without a table.
        if (report_.writing != Writing::after_spreadsheet) write_table(result.rows);
        for (const std::string& error : result.errors) desk_.wait_for_key(error);
        if (!result.notice.empty()) desk_.notice(result.notice);
        // The run ends here without browsing or a spreadsheet. An empty result without an
        // empty_notice goes on and is browsed and written like any other.
        if (result.rows.empty() && !report_.empty_notice.empty()) return say_empty();

        browse(desk_, result.rows, spreadsheet_);
        desk_.busy();
        in_report_folder(spreadsheet_, [&](const Path& file) { write_xls(data_.disk(), file, result.rows); });
        if (report_.writing == Writing::after_spreadsheet) write_table(result.rows);
    }

private:
    void prepare_files() const {
        // Just this mode looks for the folder in advance. The others learn of a bad folder from
        // the first file operation that fails.
        if (report_.writing == Writing::after_folder_test && !(folder_ && folder_exists(*folder_))) {
            throw BadReportFolder{};
        }

        const auto erase = [&](const Path& file) {
            if (file_exists(file)) data_.disk().remove(file);
        };
        // A blank setting leaves folder_ empty, and in_report_folder would then end the run. The
        // tests skip the erasing instead, so that the report can still be worked out in modes that
        // write later.
        if (folder_ || report_.writing == Writing::in_working_folder) at_table(erase);
        if (folder_) in_report_folder(spreadsheet_, erase);

        if (report_.writing == Writing::begun_first || report_.writing == Writing::after_folder_test) {
            // Only a draft is made: the columns' widths are not known before the rows are.
            at_table([&](const Path& file) { const NewFile draft{data_.disk(), file}; });
        }
    }

    void write_table(const Listing& rows) const {
        at_table([&](const Path& file) { write_dbf(data_.disk(), file, rows); });
    }

    void say_empty() const {
        if (report_.brief_notice) return desk_.notice(report_.empty_notice);
        desk_.wait_for_key(report_.empty_notice);
    }

    using FileWork = std::function<void(const Path&)>;

    void at_table(const FileWork& work) const {
        // A file error in the working folder is not turned into BadReportFolder, so it leaves the
        // run as it is.
        if (report_.writing == Writing::in_working_folder)
            return work(entry_in(data_.folder(), report_.table));
        in_report_folder(report_.table, work);
    }

    // The one place where trouble with the report folder becomes BadReportFolder, be it a blank
    // setting or a FileError from the work. Other exceptions pass through.
    void in_report_folder(std::string_view name, const FileWork& work) const {
        if (!folder_) throw BadReportFolder{};
        try {
            work(entry_in(*folder_, name));
        } catch (const FileError&) {
            throw BadReportFolder{};
        }
    }

    Desk& desk_;
    const Database& data_;
    const Report& report_;
    std::optional<Path> folder_;  ///< None for a blank setting.
    std::string spreadsheet_;
};

}  // namespace

void run_report(Desk& desk, const Database& data, const Report& report, const Moment& start) {
    try {
        // Nothing else is caught, so other failures reach the caller.
        Run{desk, data, report, start}.go();
    } catch (const BadReportFolder&) {
        desk.wait_for_key("No such Directory !! please press Enter to terminate !");
    }
}

}  // namespace quendra::reports
