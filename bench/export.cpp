// The whole export, from a folder that is not yet read to the thirteen files on the disk.
#include "export/validation.h"
#include "export/writers.h"
#include "large_folder.h"
#include "table/dbf.h"

namespace quendra::bench {
namespace {

bool has_findings(const Path& folder) {
    return std::ranges::any_of(files_in(folder, "val", ".dbf"), [](const Path& file) {
        return read_dbf_header(real_disk(), file).row_count > 0;
    });
}

void export_collection(benchmark::State& state) {
    const Path& folder = large_folder(state.range(0));
    const PeakMemory memory{state};
    for (auto _ : state) {
        Database data{folder};
        exporting::extegrit(data, {2010, 12, 31});
        data.commit();
        if (exporting::exportr6(data).failed()) state.SkipWithError("the export failed");
    }
    if (has_findings(folder)) state.SkipWithError("the collection is not clean");
}

BENCHMARK(export_collection)->Apply(at_both_sizes);

}  // namespace
}  // namespace quendra::bench
