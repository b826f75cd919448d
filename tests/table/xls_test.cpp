// Spreadsheet files, read back by xlrd.
#include "table/xls.h"

#include "platform/new_file.h"
#include "support/faulty_disk.h"
#include "support/files.h"
#include "support/outside_readers.h"

namespace quendra {
namespace {

// clang-format off
struct Result {
    QUENDRA_FIELDS(
        (code, Text<20>),
        (hours, Number<6>),
        (share, Number<7, 2>),
        (passed, Logical))
};
// clang-format on

struct Xls : testing::Test {
    // Numbers and logicals come back with a "#" in front, so the text "0040" can be told from the
    // number "#40".
    Cells written(const Listing& listing) const {
        write_xls(real_disk(), file, listing);
        return read_xls_outside(file);
    }

    ScratchFolder scratch;
    const Path file = scratch.path() / "results.xls";
    const std::vector<std::string> header{"code", "hours", "share", "passed"};
};

TEST_F(Xls, TextStaysTextAndNumbersAreNumbers) {
    // A share is given in hundredths: 1250 is read back as 12.5 and -5 as -0.05. Fields left out
    // come back as zero or false.
    const List<Result> results{std::vector<Result>{
        {"0040", 40, 1250, true}, {"=1+2", -7, -5, false}, {""}, {" Zo\xEB O\x92Neil \x80"}, {"0040"}}};
    EXPECT_EQ(written(results), (Cells{header,
                                       {"0040", "#40", "#12.5", "#T"},
                                       {"=1+2", "#-7", "#-0.05", "#F"},
                                       {"", "#0", "#0", "#F"},
                                       {" Zo\xEB O\x92Neil \x80", "#0", "#0", "#F"},
                                       {"0040", "#0", "#0", "#F"}}));
}

TEST_F(Xls, NoRowsLeaveTheHeaderOfTheChosenColumns) {
    EXPECT_EQ(written(List<Result>{}.only({"share", "code"})), (Cells{{"share", "code"}}));
}

TEST_F(Xls, RowsBeyondAWorksheetGoOnBelowAnotherHeader) {
    std::vector<Result> results;
    Cells expected;
    for (int number = 0; number < 65'537; ++number) {
        // A worksheet has 65,536 rows and the header takes one, which leaves 65,535 for records.
        // Numbers 65,535 and 65,536 therefore go below the second header.
        if (number == 0 || number == 65'535) expected.push_back(header);
        // More different texts than the writer remembers, and each comes again.
        const std::string code = (number % 2 == 0 ? "Unit " : "Unit \x96 ") + std::to_string(number % 40'000);
        // As 40,000 is even, numbers 40,000 apart agree in both prefix and remainder: 0 and 40,000
        // both give "Unit 0".
        results.push_back({code, number});
        expected.push_back({code, "#" + std::to_string(number), "#0", "#F"});
    }
    // Compared inside EXPECT_TRUE so that a failure does not print tens of thousands of rows.
    EXPECT_TRUE(written(List<Result>{results}) == expected);
}

TEST_F(Xls, AFailureAtAnyStepIsReportedAndLeavesTheOldFileOrTheWholeNewOne) {
    const List<Result> results{std::vector<Result>(20'000, {"0040"})};
    FaultyDisk disk;
    write_xls(disk, file, results);
    const std::string whole = disk.read_all(file);

    // Each round puts the fault one step later, and the loop ends after the first round in which
    // none struck, so the number of steps need not be known.
    for (int step = 0, struck = true; struck; ++step) {
        write_file(disk, file, "old");
        disk.arrange(Fault::tears, step);
        try {
            write_xls(disk, file, results);
            EXPECT_TRUE(real_disk().read_all(file) == whole) << step;
        } catch (const FileError&) {
            // Read through the real disk, because the fault is still arranged on the other one. A
            // failure may come after the new file is in place, so both contents are allowed, but
            // no mixture.
            const std::string left = real_disk().read_all(file);
            EXPECT_TRUE(left == "old" || left == whole) << step;
        }
        struck = disk.struck();
        disk.repair();
        // Whatever the outcome, no second file may stay behind in the folder.
        EXPECT_THAT(names_in(scratch.path()), testing::ElementsAre("results.xls"));
    }
}

}  // namespace
}  // namespace quendra
