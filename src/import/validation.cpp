// The run of the import check.
#include "import/validation.h"

#include "checks/catalogue.h"
#include "checks/clients.h"
#include "import/error_rows.h"
#include "import/rules.h"

namespace quendra::importing {
namespace {

using namespace checks;

// Runs the checks over the staged rows and writes their findings to the error tables. validate
// builds the staged rows, the reference extract and the context once, and the checks share them.
// ErrorWriter either makes a table anew with the columns of the variant, or empties one for a
// check to fill itself.
constexpr auto nat90 = check_disabilities;
constexpr auto nat100 = check_prior_education;

Files files_of(const Staging& staged) {
    return {staged.organisations.rows, staged.locations.rows,       staged.courses.rows,
            staged.modules.rows,       staged.classes.rows,         staged.clients.rows,
            staged.disabilities.rows,  staged.prior_education.rows, staged.enrolments.rows,
            staged.completions.rows};
}

/// The columns that only one variant's error table has.
struct OwnColumns {
    Variant variant;
    std::vector<std::string_view> names;
};

class ErrorWriter {
public:
    ErrorWriter(Database& data, Variant variant) : data_(data), variant_(variant) {}

    template <RowType Error, RowType Row>
    Table<Error>& emptied() const {
        Table<Error>& table = data_.work_table<Error>(name<Row>());
        table.clear();
        return table;
    }

    template <RowType Error, RowType Row>
    void write(const Findings<Row>& findings, const OwnColumns& own = {}) const {
        // The course errors of integrit keep anzsco, for example, and those of intgrit6 lose it.
        // Without own columns the list is empty, and nothing is dropped.
        const Layout columns = own.variant == variant_ ? Error::layout() : Error::layout().without(own.names);
        RowWriter<Error> table{data_, name<Row>(), columns};
        for (const auto& [row, remark] : findings) table.append(error_row<Error>(*row, remark));
    }

private:
    template <RowType Row>
    static std::string name() {
        // The number is the one that the staging table bears, so findings on ime00080 go to
        // err00080.
        return std::string{"err"} + table_number<Row>;
    }

    Database& data_;
    Variant variant_;
};

}  // namespace

void validate(Database& data, Variant variant) {
    using enum Variant;
    const Staging staged{data};
    // This changes the marks on the completions, so it must be finished before the enrolment check
    // starts on its own thread.
    const Reference reference{data, staged};
    const Context known{data, files_of(staged)};
    const Run run{variant, staged, reference, known};
    const ErrorWriter errors{data, variant};

    // The enrolments take longer than all the other files together.
    auto enrolments = std::async(std::launch::async, nat120, std::cref(run));
    // Two sources add to this table, so it is emptied once here and not written by errors.write,
    // which would make it anew.
    auto& err00010 = errors.emptied<OrganisationError, Organisation>();
    report(err00010, nat10(run));
    report_missing_organisation(known, err00010);
    errors.write<LocationError>(nat20(run), {intgrit6, {"country"}});
    errors.write<CourseError>(nat30(run), {integrit, {"anzsco"}});
    errors.write<ModuleError>(nat60(run), {integrit, {"unsup_hr", "acfe"}});
    errors.write<ClientError>(nat80(run), {intgrit6, {"a", "suburbr", "pci", "pcsi", "vsn"}});
    nat90(known, errors.emptied<DisabilityError, Disabilities>());
    nat100(known, errors.emptied<PriorEducationError, PriorEducation>());
    errors.write<ClassError>(nat70(run));
    // get waits for the thread and passes on any exception from it. Should an earlier check throw,
    // the future's destructor still waits, so the thread never outlives the run that it reads.
    errors.write<EnrolmentError>(enrolments.get(), {intgrit6,
                                                    {"tution_fee", "pci", "pcsi", "hourattend", "vetis",
                                                     "crscomm", "eligexem", "vetfeeh", "anzsic"}});
    errors.write<CompletionError>(nat130(run));
}

}  // namespace quendra::importing
