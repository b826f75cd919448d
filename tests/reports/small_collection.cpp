// The small collection.
#include "small_collection.h"

namespace quendra::reports {
namespace {

// clang-format off

void add_code_lists(Database& data) {
    // The delivered postcodes go, so that the checks of addresses depend on the four rows below.
    data.postcode.clear();
    data.postcode.append({"3000", "MELBOURNE", "02", ""});
    data.postcode.append({"3001", "MELBOURNE", "02", "POB"});
    // A second row for the same postcode and suburb: a check that goes through both reports its
    // client twice.
    data.postcode.append({"3001", "MELBOURNE", "02", "BOX"});
    // The row is marked but still in the table, which catches a search that does not look at the
    // mark.
    data.postcode.mark(data.postcode.append({"3000", "NOWHERE", "02", ""}));
    // Shares are in ten-thousandths of a percent, and the two make up 100 %. Odd hours and
    // students split unevenly between them, which brings out the rounding. 4602 gets no region
    // below and is reported as Non-Victoria.
    data.concorda.append({"3000", "4602", 75'0000});
    data.concorda.append({"3000", "4601", 25'0000});
    data.sla_regn.append({"4601", "Inner", "Melbourne and its surroundings", "Inner Melbourne"});
    data.l_fund.append({"L1", "COUNCIL"});
    // The number 611 differs from the 514 of the college's own VCE, so a report shows which of the
    // two rows it used.
    data.acc00030.append({.course = "VCE", .qual = "611"});
    data.acc00060.append({.module = "READ", .m_foe = "000000", .vet_flag = "Y"});
}

void add_catalogue(WorkingFolder& college) {
    // A foreign BAKE comes before the college's own. A search by code alone would stop here and
    // show THEIR BAKING.
    college.add(Course{"BAKE", "THEIR BAKING", "0900", "11", "611", "1101", "NON-VET", "Y",
                       "9999      BAKE"});
    college.add(Course{"VCE",  "SENIOR",       "0200", "12", "514", "1201", "2413-11", "Y"});
    college.add(Course{"BAKE", "BAKING",       "0100", "11", "514", "1101", "4512-11", "Y"});
    college.add(Course{"ART",  "PAINTING",     "0050", "14", "999", "1003", "2531-11", "N"});
    // Course and module IDLE are in no class; reports by class must leave them out.
    college.add(Course{"IDLE", "NO CLASSES",   "0010", "14", "999", "1003", "NON-VET", "N"});

    college.add(Module{"OVEN", "THEIR OVEN", "C", "110109", "Y", "0090", "0000", "F", "9999      OVEN"});
    college.add(Module{"READ", "READING",    "M", "120103", "Y", "0030", "0001", "E"});
    college.add(Module{"OVEN", "OVENS",      "C", "110109", "Y", "0020", "0002", "E"});
    college.add(Module{"OILS", "OIL PAINT",  "M", "100301", "N", "0010", "0003", "F"});
    college.add(Module{"JOBS", "JOB SEARCH", "M", "120501", "Y", "0040", "0004", "X"});
    college.add(Module{"IDLE", "NO CLASSES", "M", "120501", "Y", "0040", "0005", "E"});

    // The two columns before the dates are the location and the hours for each student, which
    // qa_hrs multiplies by the number of enrolments.
    college.add(Class{"K2", "OVEN DAY",  "T1", "BAKE", "OVEN", "P",   "10", "0020", "01022010", "30062010"});
    college.add(Class{"K1", "READ DAY",  "T1", "BAKE", "READ", "P",   "10", "0030", "02022010", "30062010"});
    college.add(Class{"K3", "VCE OILS",  "T2", "VCE",  "OILS", "S",   "20", "0010", "03022010", "30062010"});
    // The blank course is meant to be there: K4 has a module only, and reports must cope with
    // that.
    college.add(Class{"K4", "FUN OILS",  "T2", "",     "OILS", "Z20", "20", "0010", "04022010", "30062010"});
    college.add(Class{"K5", "ART JOBS",  "T2", "ART",  "JOBS", "S1",  "30", "0040", "05022010", "30062010"});
    // The code K5 is used again in group 2. Only the last digit before it in the key tells the two
    // classes apart.
    college.add(Class{.class_ = "K5", .classname = "GROUP TWO", .course = "BAKE", .module = "OVEN",
                      .class_key = "1234      20102K5"});
}

void add_clients(WorkingFolder& college) {
    // Has the same client number as ADAMS and comes first. The old birth date and the postcode
    // 9999 would stand out in a report that mixed the two up.
    college.add(Client{.client = "1", .surname = "THEIRS", .birthdate = "01011900", .postcode = "9999",
                       .atsi = "2", .labour_fs = "01", .country = "1201", .atschool = "Y",
                       .trogclient = "9999      1"});
    // The birth dates of ADAMS and BROWN lie on either side of the limit for turning 15 by 30 June
    // 2010. Moving one by a day changes the age groups and the checks on age.
    college.add(Client{.client = "1", .surname = "ADAMS", .firstname = "AMY", .hsl = "09", .hsl_year = "2009",
                       .sex = "F", .birthdate = "30061995", .postcode = "3000", .atsi = "1",
                       .language = "1201", .labour_fs = "01", .country = "1101", .disab_flag = "N",
                       .prior_edu = "@", .atschool = "Y", .eng_spoken = "2", .suburb = "MELBOURNE",
                       .postcode2 = "3001", .suburbr = "MELBOURNE"});
    college.add(Client{.client = "2", .surname = "BROWN", .firstname = "BEN", .birthdate = "01071995",
                       .postcode = "3000", .atsi = "4", .labour_fs = "06", .country = "2100", .atschool = "Y",
                       .postcode2 = "@@@@", .suburbr = "NOWHERE"});
    // Without a birth date and with a postcode that no area list has, CHAN fills the lines for
    // unknown age and for places outside Victoria.
    college.add(Client{.client = "3", .surname = "CHAN", .firstname = "CY", .postcode = "OSPC",
                       .labour_fs = "04", .atschool = "N", .suburb = "MELB", .postcode2 = "3000"});
    // Not enrolled; her only award was reported last year.
    college.add(Client{.client = "4", .surname = "DIAZ", .firstname = "DI", .birthdate = "01011998",
                       .postcode = "3001", .atsi = "3", .labour_fs = "01", .country = "2100", .atschool = "Y",
                       .postcode2 = "0000", .suburbr = "MELBOURNE"});

    // The two years are that of the award and that of its report. They differ for BROWN's BAKE,
    // and are needed apart by st_rpt5 and st_rpt6.
    college.add(Completion{"BAKE", "4", "DIAZ",  "DI",  "2009", "Y", "2009"});
    college.add(Completion{"BAKE", "1", "ADAMS", "AMY", "2010", "Y", "2010"});
    college.add(Completion{"LOST", "2", "BROWN", "BEN", "2010", "N", "2010"});
    college.add(Completion{"ART",  "1", "ADAMS", "AMY", "2008", "Y", ""});
    college.add(Completion{"BAKE", "2", "BROWN", "BEN", "2009", "Y", "2010"});
    // Course and client number are those of DIAZ, so only the two keys at the end show that the
    // award is of another organisation.
    college.add(Completion{"BAKE", "4", "THEIRS", "",   "2010", "Y", "2010",
                           "9999      BAKE", "9999      4"});
}

void add_enrolments(WorkingFolder& college) {
    // The row comes in by value, so one row can be added again under other keys. The key is the
    // organisation padded to ten places, then year and group, then the class; the default is group
    // 1 of 2010 for organisation 1234. The address goes back for a row that is to be marked.
    const auto enrol = [&](Text<12> class_, Enrolment row, std::string_view collection = "1234      20101") {
        row.class_ = class_;
        row.class_key = std::string{collection} + class_;
        return &college.add(row);
    };
    //                                  dsi outcome hours commence fund  fee   start       end      local_fund
    enrol("K2",   {"ADAMS", "AMY", "1", "", "20", "0020", "1", "P",   "Z", "01032010", "30062010", "", "L1"});
    enrol("K2",   {"BROWN", "BEN", "2", "", "30", "0020", "2", "P",   "Z", "01022010", "30062010", "", "L1"});
    // Five hours less than the class has, which gives K2 its difference in qa_hrs. Outcome 60
    // keeps the hours out of the activity reports.
    enrol("K2",   {"CHAN",  "CY",  "3", "", "60", "0015", "3", "P",   "",  "01022010", "30062010", "", "L1"});
    enrol("K1",   {"ADAMS", "AMY", "1", "", "81", "0030", "2", "P",   "X", "01042010", "30012011", "", "L1"});
    enrol("K3",   {"BROWN", "BEN", "2", "", "70", "0010", "0", "S",   "Z", "01022010", "31122010", "", ""});
    // The one blank outcome of the collection, for qa_outc to find.
    enrol("K4",   {"ADAMS", "AMY", "1", "", "",   "0010", "8", "Z20", "Z", "01022010", "30062010", "", "L9"});
    enrol("K4",   {"CHAN",  "CY",  "3", "", "70", "0010", "8", "Z70", "Z", "01022010", "01012011", "", "L9"});
    // No class GONE is added, so reports have to do without its name, module and hours.
    enrol("GONE", {"CHAN",  "CY",  "3", "", "51", "0007", "8", "S",   "Z", "01022010", "30062010", "", ""});

    // Its values differ from those of the other rows, so a single stray row that got into a report
    // would change a figure or add a line. Fields beyond the dates are set by name below.
    Enrolment stray{"DIAZ", "DI", "4", "", "99", "0040", "2", "Q", "Y", "06022010", "07022012"};
    stray.st_reason = "03";
    stray.crscomm = "05012010";
    stray.vetfeeh = "N";
    stray.eligexem = "Y";
    stray.anzsic = "45";
    // Group 2 of the same year: it belongs in the dump but not in the reports on group 1.
    enrol("K5", stray, "1234      20102");
    // Last year, another organisation and a marked row follow, none of which may appear. K5 of
    // group 1 must stay without a live enrolment, as qa_class expects.
    enrol("K5", stray, "1234      20091");
    enrol("K5", stray, "9999      20101");
    college.data.nat00120.mark(*enrol("K5", stray));
}

// clang-format on

}  // namespace

void fill_small_collection(WorkingFolder& college) {
    add_code_lists(college.data);
    add_catalogue(college);
    add_clients(college);
    add_enrolments(college);
    // Committed once, when the marks are set as well as the rows.
    college.data.commit();
}

std::vector<std::string> lines_of(const Listing& listing) {
    std::vector<std::string> lines;
    for (const char* row : listing.rows) {
        std::string& line = lines.emplace_back();
        // Each cell gets a bar after it and the last bar is taken off again, so blank cells at the
        // end still show: a row of six cells with only the first filled gives "3|||||". The
        // listing needs at least one column, or there would be no bar to remove.
        for (const Column& column : listing.columns) line.append(column.shown(row)).append("|");
        line.pop_back();
    }
    return lines;
}

}  // namespace quendra::reports
