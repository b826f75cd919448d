// Working folders with a large collection, for the benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include "platform/paths.h"

namespace quendra::bench {

/// A delivered folder in which the export finds no fault. Organisation "1234" has that many enrolments in
/// group 1 of 2010, a fifth as many clients and a twentieth as many classes, all stored in no order. Each
/// client takes five classes of one course, and one in five completes it.
///
/// It is made at the first call and shared by all benchmarks: one that changes a NAT table takes a copy.
const Path& large_folder(std::size_t enrolments);

class LargeFolderCopy : public ScratchFolder {
public:
    explicit LargeFolderCopy(std::size_t enrolments);
};

/// `BENCHMARK(f)->Apply(at_both_sizes)` runs by the wall clock, with 100,000 and with 1,000,000 as
/// `state.range(0)`.
void at_both_sizes(benchmark::internal::Benchmark* benchmark);

/// Reports the most memory that the process held during its scope, as the counter "peak_MB".
class PeakMemory {
public:
    explicit PeakMemory(benchmark::State& state);
    ~PeakMemory();

private:
    benchmark::State& state_;
};

}  // namespace quendra::bench
