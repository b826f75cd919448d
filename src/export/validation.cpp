// The validation run.
#include "export/validation.h"

#include <future>

#include "checks/clients.h"
#include "export/rules.h"

namespace quendra::exporting {
namespace {

using namespace checks;

constexpr auto nat90 = check_disabilities;
constexpr auto nat100 = check_prior_education;

// The initialisers are positional, so the tables have to stay in the order of the members of
// Files.
Files files_of(const Extract& extract) {
    return {extract.tmp00010.all().rows(), extract.tmp00020.all().rows(), extract.tmp00030.all().rows(),
            extract.tmp00060.all().rows(), extract.tmp00070.all().rows(), extract.tmp00080.all().rows(),
            extract.tmp00090.all().rows(), extract.tmp00100.all().rows(), extract.tmp00120.all().rows(),
            extract.tmp00130.all().rows()};
}

// Removes the findings of an earlier run, so that the table holds only what the coming check adds.
template <RowType Error>
Table<Error>& emptied(Database& data, const std::string& name) {
    Table<Error>& table = data.work_table<Error>(name);
    table.clear();
    return table;
}

}  // namespace

// nat120 gets today as a single number: 7 March 2024 becomes 20240307.
Validation extegrit(Database& data, const Moment& today) {
    const Settings settings = Settings::of(data);
    // Comes before the extract and the clearing of the error tables, so a run that ends here
    // leaves the previous findings in place.
    if (data.nat00120.all().where([&](const Enrolment& row) { return settings.exports(row); }).empty()) {
        return Validation::no_enrolment;
    }
    const Extract extract{data};
    extract.build(settings);

    // Takes the rows of the extract's tables, so it has to follow build(). If a check below
    // throws, the future's destructor waits for its thread; known and extract are declared before
    // it and therefore outlive that thread's work.
    const Context known{data, files_of(extract)};
    // The enrolments take longer than all the other files together, and read no table that is not in memory.
    auto enrolments = std::async(std::launch::async, nat120, std::cref(known), std::cref(extract),
                                 today.year * 10000 + today.month * 100 + today.day,
                                 std::ref(emptied<EnrolmentError>(data, "val00120")));
    nat10(known, emptied<OrganisationError>(data, "val00010"));
    nat20(known, emptied<LocationError>(data, "val00020"));
    nat30(known, emptied<CourseError>(data, "val00030"));
    nat60(known, emptied<ModuleError>(data, "val00060"));
    nat80(known, emptied<ClientError>(data, "val00080"));
    nat90(known, emptied<DisabilityError>(data, "val00090"));
    nat100(known, emptied<PriorEducationError>(data, "val00100"));
    nat70(known, emptied<ClassError>(data, "val00070"));
    nat130(known, extract, emptied<CompletionError>(data, "val00130"));
    // Waits for nat120 and rethrows here whatever it threw.
    enrolments.get();
    return Validation::ran_through;
}

}  // namespace quendra::exporting
