// The import's checks, one for each staging table.
#pragma once

#include "checks/rules.h"
#include "import/reference.h"
#include "import/validation.h"

namespace quendra::importing {

/// A rule, and the one variant that applies it unless both do.
template <class Subject>
struct MarkedRule {
    std::string remark;
    std::function<bool(const Subject&)> fails;
    std::optional<Variant> only_in;
    std::function<std::string(const Subject&)> detail;
};

/// One run of the check. It reads nothing that is not in memory, so several threads may share it.
struct Run {
    Variant variant;
    const Staging& staged;
    const Reference& reference;
    const checks::Context& known;

    template <class Subject, RowType Row>
    checks::Findings<Row> check(const Staged<Row>& file, const std::vector<MarkedRule<Subject>>& marked,
                                checks::Threads threads = checks::Threads{1}) const {
        checks::Rules<Subject> rules;
        for (const auto& [remark, fails, only_in, detail] : marked) {
            if (only_in.value_or(variant) == variant) rules.push_back({remark, fails, detail});
        }
        return checks::findings_in(file.rows, rules, known, threads);
    }
};

checks::Findings<Organisation> nat10(const Run& run);
checks::Findings<Location> nat20(const Run& run);
checks::Findings<Course> nat30(const Run& run);
checks::Findings<Module> nat60(const Run& run);
checks::Findings<Client> nat80(const Run& run);
checks::Findings<Class> nat70(const Run& run);
checks::Findings<Enrolment> nat120(const Run& run);
checks::Findings<Completion> nat130(const Run& run);

}  // namespace quendra::importing
