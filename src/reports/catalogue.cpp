// The catalogue of reports.
#include "reports/catalogue.h"

#include <array>
#include <stdexcept>

#include "reports/programs.h"

namespace quendra::reports {
namespace {

// Binds the name of each report to the function that computes it and to the file names, texts and
// writing mode of its run. An entry states only where it departs from the defaults in Report:
// without `.writing` the table is begun first, and without `.table` it is called TEMP.DBF. The
// designated initialisers have to follow the order of Report's members, or the array does not
// compile. all_reports gives out the whole array and report_named a single entry of it; both refer
// to the same constants, so neither copies an entry.
constexpr std::string_view no_data = "Error !! No data being reported ";
// Used by st_rpt5 and st_rpt6, which also set `brief_notice`, so their notice closes by itself.
// The entries that use `no_data` leave that switch off. An entry with neither text nor a notice of
// its own, such as qa_hrs or st_rpt10, has its empty result shown and written like a filled one;
// leaving out `.empty_notice` is therefore a choice of behaviour and not just of wording.
constexpr std::string_view no_awards = "No data being reported !! ";

// clang-format off
constexpr auto reports = std::to_array<Report>({
    {.name = "qa_acfen", .result = qa_acfen, .spreadsheet = "Quality- Execption VET flag report.XLS",
     .progress = "Please Wait !! procssing Exception report for ACFE, VET_FLAG and STATE_FUNDING: QA_ACFEN",
     .empty_notice = "All the VET_FLAG are Valid ! press [Enter] to terminate "},
    {.name = "qa_pcs1", .result = qa_pcs1, .spreadsheet = "Quality - Invalid student postcode_suburb.XLS",
     .progress = "Please Wait !! processing Invalid Post code report : QA_BOX ",
     .empty_notice = "All the Post code are Valid ! press [Enter] to terminate ",
     .writing = Writing::after_folder_test},
    {.name = "qa_empas", .result = qa_empas, .spreadsheet = "Quality - Labour force status.XLS",
     .progress = "Please Wait !! procssing LABOUR_FS, Age and Atschool Status report : QA_EMPAS ",
     .empty_notice = "LABOUR_FS, Age vs Atschool are Valid ! press [Enter] to continue"},
    {.name = "qa_exage", .result = qa_exage, .spreadsheet = "Quality - Age exeption.XLS",
     .progress = "Please Wait !! procssing Age Exception report : QAEXAGE ",
     .empty_notice = "All the AGE are within [15.. 85], press [Enter] to continue "},
    {.name = "qa_outc", .result = qa_outc, .spreadsheet = "Quality - Invalid outcome.XLS",
     .progress = "Please Wait !! procssing Invalid OUTCOME report : QA_OUTC",
     .empty_notice = "All the OUTCOME are Valid ! press [Enter] to continue",
     .writing = Writing::when_filled},
    {.name = "qa_fee", .result = qa_fee, .spreadsheet = "Quality- Invalid concession_fee type.XLS",
     .progress = "Please Wait !! procssing Invalid CONCESSION FEE report : QA_FEE",
     .empty_notice = "All the CONCESSION FEE are Valid ! press [Enter] to continue",
     .writing = Writing::when_filled},
    {.name = "qa_pcs2", .result = qa_pcs2, .spreadsheet = "Quality - Invalid postal postcode_suburb.XLS",
     .progress = "Please Wait !! processing Invalid Post code report : QA_PCS2 ",
     .empty_notice = "All the Post code are Valid ! press [Enter] to terminate ",
     .writing = Writing::after_folder_test},
    {.name = "qa_cont", .result = qa_cont, .spreadsheet = "Quality - invalid continuing enrolments.XLS",
     .progress = "Please Wait !! procssing Invalid CONTINUING OUTCOME report : QA_CONT",
     .empty_notice = "All the CONTINUING OUTCOMES are Valid ! press [Enter] to terminate ",
     .writing = Writing::when_filled},
    {.name = "qa_class", .result = qa_class, .spreadsheet = "Quality - Classes without enrolments.XLS",
     .progress = "Please Wait !! procssing Class without Enrolment report : QA_CLASS ",
     .empty_notice = "All the defined Class do have Enrolment ! press [Enter] to continue"},
    {.name = "qa_hrs", .result = qa_hrs, .spreadsheet = "Quality - Class hours vs Schedule hours.XLS",
     .progress = "Please Wait !! procssing Class nominal hours vs schedule hours report : QA_HRS "},
    {.name = "qa_vaf", .result = qa_vaf, .spreadsheet = "Quality - Govt funded hobby program.XLS",
     .progress = "Please Wait !! procssing Government funded hobby program: QA_VAF",
     .empty_notice = "No Government funded hobby program ! press [Enter] to terminate "},
    {.name = "qa_atsi", .result = qa_atsi,
     .spreadsheet = "Quality- Indigenous and not born in Australia.XLS",
     .progress = "Please Wait !! procssing Non-Australia Born report : QA_ATSI",
     .empty_notice = "All the Non-Australian Born ATSI are Valid ! press [Enter] to continue",
     .writing = Writing::when_filled},
    {.name = "qa_comm", .result = qa_comm, .spreadsheet = "Quality - Classes without enrolments.XLS",
     .progress = "Please Wait !! procssing Invalid COMMENCE 2 vs 1 report : QA_COMM",
     .empty_notice = "All the COMMENCING 2 are Valid ! press [Enter] to coninue"},
    {.name = "st_rpt1", .result = st_rpt1, .spreadsheet = "Quendra- Funding across ACE Programs ",
     .progress = "Please Wait !! processing Funding Source Summary Report : ST_RPT1 ",
     .writing = Writing::when_filled},
    {.name = "st_rpt12", .result = st_rpt12, .spreadsheet = "Quendra- Performance report ",
     .progress = "Please Wait !! procssing Performance Report : ST_RPT12"},
    {.name = "st_rpt09", .result = st_rpt09, .spreadsheet = "Quendra- Activity by postcode ",
     .progress = "Please Wait !! procssing Activity by Postcode Report : ST_RPT09",
     .table = "Activity by Postcode - ST_RPT09.DBF"},
    {.name = "st_rpt10", .result = st_rpt10, .spreadsheet = "Quendra- Activity by age groups ",
     .progress = "Please Wait !! procssing Activity by Age_groups Report : ST_RPT10"},
    {.name = "st_rpt11", .result = st_rpt11, .spreadsheet = "Quendra- Activity by SLA_LGA ",
     .progress = "Please Wait !! procssing Activity by SLA, LGA & SSD groups report : ST_RPT11"},
    {.name = "st_rpt2", .result = st_rpt2, .spreadsheet = "Quendra- Class summary ",
     .progress = "Please Wait !! procssing Classes Report : ST_RPT2 ",
     .empty_notice = no_data},
    {.name = "st_rpt3", .result = st_rpt3, .spreadsheet = "Quendra- Module summary ",
     .progress = "Please Wait !! procssing Module Summary Report : ST_RPT3",
     .empty_notice = no_data},
    {.name = "st_rpt41", .result = st_rpt41, .spreadsheet = "Quendra- Course summary ",
     .progress = "Please Wait !! processing Student course enrolments Report : ST_RPT41 ",
     .empty_notice = no_data, .writing = Writing::after_spreadsheet},
    {.name = "st_rpt5", .result = st_rpt5, .spreadsheet = "Quendra- Awards completed all ",
     .progress = "Please Wait !! procssing Awards Completed (Historical) : ST_RPT5",
     .empty_notice = no_awards, .writing = Writing::when_filled, .brief_notice = true},
    {.name = "st_rpt6", .result = st_rpt6, .spreadsheet = "Quendra- Awards completed current ",
     .progress = "Please Wait !! procssing Awards Completed (current) : ST_RPT6",
     .empty_notice = no_awards, .writing = Writing::when_filled, .brief_notice = true},
    {.name = "st_rpt8", .result = st_rpt8, .spreadsheet = "Quendra- Local fund summary ",
     .progress = "Please Wait !! procssing Local Funding Source Summary Report : ST_RPT8 ",
     .empty_notice = no_data},
    {.name = "st_rpt13", .result = st_rpt13, .spreadsheet = "Quendra- qualification completions ",
     .progress = "Please Wait !! processing Units of competency completions Report : ST_RPT13 ",
     .empty_notice = no_data, .writing = Writing::after_spreadsheet},
    {.name = "st_rpt14", .result = st_rpt14, .spreadsheet = "Quendra- Uoc_Module completions ",
     .progress = "Please Wait !! processing Units of competency completions Report : ST_RPT14 ",
     .empty_notice = no_data, .writing = Writing::after_spreadsheet},
    {.name = "st_rpt4", .result = st_rpt4, .spreadsheet = "Quendra- Course summary ",
     .progress = "Please Wait !! procssing Course Summary Report : ST_RPT4",
     .empty_notice = no_data},
    {.name = "st_rpt7", .result = st_rpt7, .spreadsheet = "Quendra- ACE program categories ",
     .progress = "Please Wait !! procssing ACFE program summary : ST_RPT7"},
    {.name = "mrg120", .result = enrolment_dump, .spreadsheet = "Quendra- ENROLMENT DUMP ",
     .progress = "Please Wait !! processing Enrolments Dump Report",
     .writing = Writing::in_working_folder, .table = "TMP.DBF"},
});
// clang-format on

}  // namespace

// The span covers the entries in the order in which they are written above, and its length follows
// the array, so a new entry needs no count to be changed. The array is a constant of static
// duration and its texts are string literals: the span, the entries and their string views stay
// valid for the whole run, and a caller may keep them without owning anything.
std::span<const Report> all_reports() {
    return reports;
}

// The name has to match exactly, case included: "st_rpt09" is found, but "ST_RPT09", as the
// progress text spells it, is not. It is the name of the entry that counts and not that of its
// function; the two differ for the enrolment dump, which is found as "mrg120" and computed by
// enrolment_dump. The reference returned points into the constant array and never dangles.
const Report& report_named(std::string_view name) {
    // A linear search that stops at the first match, so names must be unique: a second entry of
    // the same name could be reached through all_reports but not from here.
    const auto report = std::ranges::find(reports, name, &Report::name);
    // The test has to come before the dereference below, since the end iterator refers to no
    // entry. A logic_error marks an unknown name as a mistake in the calling program rather than
    // in the data. The name is made a std::string first, so that it can be appended to the
    // literal.
    if (report == reports.end()) throw std::logic_error("there is no report " + std::string{name});
    return *report;
}

}  // namespace quendra::reports
