// The temporary import of a large export, and its confirmation into a fresh folder.
#include "deliver/deliver.h"
#include "export/validation.h"
#include "export/writers.h"
#include "import/programs.h"
#include "large_folder.h"
#include "support/scripted_user.h"
#include "table/dbf.h"

namespace quendra::bench {
namespace {

/// Knows the large folder's accredited lists, and has its NAT files to import.
class FreshFolder : public ScratchFolder {
public:
    explicit FreshFolder(std::size_t enrolments) {
        const Path& large = large_folder(enrolments);
        if (!file_exists(large / "EXPORT/NAT00130.TXT")) {
            Database data{large};
            exporting::extegrit(data, {2010, 12, 31});
            exporting::exportr6(data);
        }
        deliver(path(), {"1234", "Large College"});
        Database data{path()};
        data.acc00030.replace_with(large / "acc00030.dbf");
        data.acc00060.replace_with(large / "acc00060.dbf");
        data.nat00000.set(Setting::imports, &ControlRecord::detail2, (large / "EXPORT").string());
        data.commit();
    }

    /// From tables that are not yet read to the commit. Gives the number of enrolments in a table afterwards.
    std::int64_t run(void (*program)(Desk&, Database&), const std::string& table) const {
        Database data{path()};
        ScriptedUser{data}.run(program);
        return static_cast<std::int64_t>(read_dbf_header(data.disk(), path() / table).row_count);
    }
};

void temporary_import(benchmark::State& state) {
    const FreshFolder folder(state.range(0));
    const PeakMemory memory{state};
    for (auto _ : state) {
        if (folder.run(importing::importr6, "ime00120.dbf") != state.range(0))
            state.SkipWithError("rows were lost");
    }
}

void confirm_import(benchmark::State& state) {
    const FreshFolder folder(state.range(0));
    folder.run(importing::importr6, "ime00120.dbf");
    const PeakMemory memory{state};
    for (auto _ : state) {
        if (folder.run(importing::impupdat, "nat00120.dbf") != state.range(0))
            state.SkipWithError("rows were lost");
    }
}

BENCHMARK(temporary_import)->Apply(at_both_sizes);
// A collection can be confirmed only once.
BENCHMARK(confirm_import)->Apply(at_both_sizes)->Iterations(1);

}  // namespace
}  // namespace quendra::bench
