// Reading and converting NAT text files.
#include <bit>
#include <random>

#include "import/imports.h"
#include "import/reader.h"

namespace quendra::importing {
namespace {

using TextFiles = ImportTest;

// Builds one enrolment line from a map of column to text, with columns counted from 1. Entries in
// `more` win over the defaults, because `merge` leaves keys that are already there alone; a caller
// could replace even the client in column 11.
std::string enrolment(const std::string& client, const std::string& module, const std::string& hours,
                      std::map<std::size_t, std::string> more = {}) {
    more.merge(std::map<std::size_t, std::string>{{1, "MAIN"}, {11, client}, {21, module}, {63, hours}});
    return line(more);
}

TEST_F(TextFiles, AFailureStagesNothingAndLeavesTheEarlierImport) {
    ASSERT_EQ(run(importr6), completed);
    EXPECT_EQ(user.messages.back().title, "Congratulation  !");
    EXPECT_THAT(user.notices, ElementsAre("Step 1A : processing Release 6 import !",
                                          "Step 1C : processing Quendra conversion !",
                                          "Processing System Integrity check !"));

    // The failure names OUT_SURV.TXT, which the Release 6 run just before did not need. A missing
    // file is noticed before the staged tables are touched, so ime00010 from that run is still
    // there.
    EXPECT_EQ(run(importr4), "Data missing or Invalid Directory specified ! IMPORT\\OUT_SURV.TXT");
    EXPECT_EQ(user.messages.back().title, "Error, Import Fail !!");
    EXPECT_TRUE(has("ime00010"));

    // NAT00010 must hold exactly one organisation, so no line and two lines end in the same
    // message. Leading zeros do not count in the comparison: 0000001234 would match the selected
    // 1234, but 0000012340 is 12340 and does not.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Not A Single Training Organisation in the Input File ! "},
        {"1234\n1234\n", "Not A Single Training Organisation in the Input File ! "},
        {"0000012340", "Trog in  0000012340 (NAT file) vs  1234       (selected) "},
    };
    for (const auto& [file, failure] : cases) {
        write("NAT00010", file);
        EXPECT_EQ(run(importr6), failure);
        // These failures come later than a missing file, once NAT00010 has been read: ime00010 is
        // gone, while ime00020 of the first import and the findings in err00010 remain. The cases
        // share one database, so each starts from what the one before it left.
        EXPECT_FALSE(has("im500010") || has("im500120") || has("ime00010"));
        EXPECT_TRUE(has("ime00020") && has("err00010"));
    }
}

TEST(TextFilesOnABadDisk, AFileThatCannotBeReadFailsTheImport) {
    // Fails when the size is asked for, so the file exists but cannot be read. The comparison is
    // case-sensitive: writing nat00120.txt through this disk does not match, and only the rename
    // to capitals below, which goes past the disk, arms the failure.
    struct BadDisk : Disk {
        std::uint64_t size(const Path& file) override {
            if (file.stem() == "NAT00120") throw FileError(file, "cannot be read");
            return Disk::size(file);
        }
    } disk;
    const ScratchFolder folder;
    for (const char* number : {"010", "020", "030", "060", "080", "085", "090", "100", "120", "130"}) {
        write_file(disk, folder.path() / (std::string{"nat00"} + number + ".txt"), "1234");
    }
    std::filesystem::rename(folder.path() / "nat00120.txt", folder.path() / "NAT00120.TXT");
    Database data{folder.path(), disk};
    data.nat00000.clear();
    // The four rows are equal, so whichever one the reader takes for its release gives the
    // extension TXT and the folder "." that the failure text is built from.
    for (int record = 1; record <= 4; ++record) data.nat00000.append({"1234", "2010", "1", "", "TXT", "."});

    const Verdict failure = read_nat_files(data, Release::six);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->text, "Data missing or Invalid Directory specified ! .\\NAT00120.TXT");
    // NAT00080 itself could be read, yet nothing of it is staged: one unreadable file stops the
    // whole set.
    EXPECT_EQ(data.find_work_table("im500080"), nullptr);
}

TEST_F(TextFiles, ClientsGetTheirIdentifiersNamesAndStudentNumbers) {
    // The first name runs over the border at column 41, so both name halves must be joined before
    // the comma is looked for; the second has a surname cut to its first 30 characters. Without a
    // comma the halves stay as they are. Blanks before or inside an identifier become zeros, so
    // "12 4" ending in column 10 gives 0000001204 and "A B" gives A0B. The last line has no
    // identifier and is dropped.
    write("NAT00080", line({{7, "12 4"},
                            {11, "VAN DER MERWE-FITZGERALD, CHRISTOPHER JO"},
                            {91, "1201"},
                            {105, "Carlton"},
                            {155, "123456789"}}) +
                          line({{1, "A B"},
                                {11, "A SURNAME THAT IS OVER 30 LONG X, KIM"},
                                {91, "9700"},
                                {155, "CONTRACT"},
                                {167, "S01987654321 and more"}}) +
                          line({{1, "C"}, {11, "NO COMMA"}, {41, "HERE"}, {104, "2"}}) +
                          line({{11, "NO, IDENTIFIER"}}));
    // Both lines belong to client A0B, since the blank in "A B" is filled before the lookup, and
    // the first one wins. 310102 is postcode 3101 followed by state 02. The suburb is put into
    // capitals, the e-mail address is not.
    write("NAT00085", line({{1, "A B"},
                            {11, "MS"},
                            {15, "OTHER"},
                            {95, "1 HIGH ST"},
                            {195, "Kew"},
                            {245, "310102"},
                            {311, "k@x.example"}}) +
                          line({{1, "A0B"}, {95, "SECOND LINE"}}));
    run(importr6);

    // Nine digits alone in the columns of `pci` are taken as `vsn`, as in the first row. In the
    // second those columns hold CONTRACT, and S01987654321 is divided into S01 and 987654321.
    EXPECT_THAT(
        rows("ime00080",
             {"trogclient", "surname", "firstname", "eng_spoken", "suburbr", "pci", "pcsi", "vsn"}),
        ElementsAre("1234      0000001204|VAN DER MERWE-FITZGERALD|CHRISTOPHER JO||CARLTON|||123456789",
                    "1234      A0B|A SURNAME THAT IS OVER 30 LONG|KIM|@||CONTRACT|S01|987654321",
                    "1234      C|NO COMMA|HERE|2||||"));
    EXPECT_THAT(rows("ime00080", {"title", "street", "suburb", "postcode2", "state_id", "email"}),
                ElementsAre("|||||", "MS|1 HIGH ST|KEW|3101|02|k@x.example", "|||||"));
}

TEST_F(TextFiles, OtherProgramsLineEndsAndEncodingsShiftNoColumn) {
    // Ten characters of identifier, ten of name and these 50 blanks put "12" in columns 71 and 72,
    // where `hsl` is read.
    const std::string rest = std::string(50, ' ') + "12";
    // The first line is three bytes longer than its characters, on top of the three-byte mark in
    // front, so counting bytes would miss `hsl`. The literal is broken after \xBF because a hex
    // escape would swallow the digit 1 that follows.
    write("NAT00080",
          "\xEF\xBB\xBF"
          "1         L\xC3\x89, \xE4\xB8\xAD     " +
              rest + "\n2         O, A      " + rest + "\x1A");
    run(importr6);
    EXPECT_THAT(rows("ime00080", {"client", "surname", "firstname", "hsl"}),
                ElementsAre("1|L\xC9|?|12", "2|O|A|12"));
}

TEST_F(TextFiles, CarriageReturnsLineFeedsAndBothEachEndALine) {
    const std::string clients[] = {"1         ONE, ANN", "2         TWO, BEN", "3         THREE, CY"};
    std::string enrolments[3];
    for (int i = 0; i < 3; ++i) {
        enrolments[i] = enrolment(clients[i].substr(0, 1), "M1", "0020");
        // Takes off the two-byte line end that `line` adds, so that each case can supply its own.
        enrolments[i].resize(enrolments[i].size() - 2);
    }
    // What follows each of the three lines.
    const std::array<std::string, 3> cases[] = {
        {"\r", "\r", "\r"},            // as some older programs end them
        {"\n", "\n", ""},              // the last line without an end
        {"\r\n", "\r\n", "\r\n"},      // as we write them
        {"\r\n", "\r", "\n"},          // each kind in one file
        {"\n\r", "\r\r\n\n", "\x1A"},  // blank lines between, and an end-of-file byte
    };
    // Every case must give the same three rows: a blank line makes no record, and a last line
    // without an end still counts. The surnames in ime00120 come from NAT00080, so they also show
    // that both files were divided alike.
    for (const auto& endings : cases) {
        write("NAT00080", clients[0] + endings[0] + clients[1] + endings[1] + clients[2] + endings[2]);
        write("NAT00120",
              enrolments[0] + endings[0] + enrolments[1] + endings[1] + enrolments[2] + endings[2]);
        EXPECT_EQ(run(importr6), completed);
        EXPECT_THAT(rows("ime00080", {"client", "surname", "firstname"}),
                    ElementsAre("1|ONE|ANN", "2|TWO|BEN", "3|THREE|CY"))
            << testing::PrintToString(endings);
        EXPECT_THAT(rows("ime00120", {"client", "surname", "sch_hr"}),
                    ElementsAre("1|ONE|0020", "2|TWO|0020", "3|THREE|0020"))
            << testing::PrintToString(endings);
    }
}

/// As a spreadsheet program saves "Unicode text": UTF-16 behind a byte-order mark.
std::string utf16(std::u16string_view text, std::endian order) {
    std::string bytes;
    // The mark goes through the same byte swap as the text, giving FF FE for little-endian and FE
    // FF for big-endian. A character beyond sixteen bits arrives here as two units, each swapped
    // by itself.
    for (const char16_t unit : u"\uFEFF" + std::u16string{text}) {
        const char high = static_cast<char>(unit >> 8U), low = static_cast<char>(unit & 0xFFU);
        bytes += order == std::endian::big ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

TEST_F(TextFiles, Utf16IsReadByCharactersInEitherByteOrder) {
    // The names below fill columns 11 to 17, so 53 blanks put "12" in column 71. In the second
    // line the emoji takes two units but must count as one character, or "12" would slip to column
    // 72.
    const std::u16string hsl = std::u16string(53, u' ') + u"12\r\n";
    for (const std::endian order : {std::endian::little, std::endian::big}) {
        write("NAT00010", utf16(u"0000001234THEIR COLLEGE\r\n", order));
        // An accented letter is one character, and so is one outside Windows-1252, even outside the
        // sixteen bits.
        write("NAT00080", utf16(u"1         L\u00C9, ZO\u00CB" + hsl + u"2         O, \U0001F600\u4E2D  " +
                                    hsl + u"3         \u2018O\u2019N, \u20AC\x1A",
                                order));
        ASSERT_EQ(run(importr6), completed);
        EXPECT_THAT(rows("ime00010", {"trog", "trog_name"}), ElementsAre("1234|THEIR COLLEGE"));
        EXPECT_THAT(rows("ime00080", {"client", "surname", "firstname", "hsl"}),
                    ElementsAre("1|L\xC9|ZO\xCB|12", "2|O|??|12", "3|\x91O\x92N|\x80|"))
            << (order == std::endian::big ? "big-endian" : "little-endian");
    }
}

TEST_F(TextFiles, ControlCharactersAreReadAsBlanksAndReachNoTable) {
    using namespace std::string_literals;
    // Fields filled up with NULs, as some programs do, and other control characters inside a line.
    const std::string nuls(60, '\0');
    // The \x1A after KEW stands inside a line and must not end the file, or client 2 would be
    // lost. Blanks made from control characters are trimmed at the end of a field but kept in
    // front, hence " CARLTON".
    write("NAT00080",
          line({{1, "1" + nuls}, {11, "SMITH, ANN" + nuls}, {77, "F"}, {105, "KEW\x1A"s + nuls}}) +
              line({{1, "2\t"}, {11, "O\x01NEIL,\x0BJO\x7F\x81"}, {77, "M\x1B"}, {105, "\fCARLTON"}}));
    // The `s` suffix keeps the NULs, which a plain literal would lose at the first one. Columns 59
    // and 60 become an empty `dsi`, and 20 and 0040 must stay in the columns after it.
    write("NAT00120",
          line({{1, "MAIN" + nuls}, {11, "1" + nuls}, {21, "M1\0\0"s}, {59, "\0\0"s + "200040"}}));
    EXPECT_EQ(run(importr6), completed);
    EXPECT_THAT(rows("im500080", {"client", "surname", "firstname", "sex", "suburbr"}),
                ElementsAre("1|SMITH|ANN|F|KEW", "2|O NEIL|JO|M| CARLTON"));
    EXPECT_THAT(rows("ime00120", {"trogclient", "class_key", "dsi", "outcome", "sch_hr"}),
                ElementsAre("1234      1|1234      20101M10000000001||20|0040"));

    EXPECT_EQ(run(impupdat), "Update to the existing NAT file successfully !");
    EXPECT_THAT(rows("nat00080", {"trogclient", "surname", "firstname", "sex", "suburbr"}),
                ElementsAre("1234      1|SMITH|ANN|F|KEW", "1234      2|O NEIL|JO|M| CARLTON"));
    EXPECT_THAT(rows("nat00120", {"trogclient", "outcome", "sch_hr"}), ElementsAre("1234      1|20|0040"));
}

TEST_F(TextFiles, ANameIsSplitAtItsCommaOnlyWhereWhatStandsBeforeItIsOneName) {
    struct Case {
        const char* surname_half;
        const char* firstname_half;
        const char* staged;
    };
    // A comma divides the name only if no run of blanks stands before it. In the first case SMITH
    // is padded up to column 41, so the comma after JOHN belongs to the first name. One blank, as
    // in MAC DONALD, is allowed; two, as in SMITH  JONES, leave the whole text in the surname.
    const Case cases[] = {
        {"SMITH", "JOHN, JR", "SMITH|JOHN, JR"},
        {"SMITH,", "JOHN", "SMITH|JOHN"},
        {"MAC DONALD, ANN", "", "MAC DONALD|ANN"},
        {"SMITH  JONES, ANN", "", "SMITH  JONES, ANN|"},
    };
    std::string clients;
    // Each client needs an identifier of its own, as a line without one is dropped; counting up
    // also keeps the rows in the order of `cases`.
    for (int number = 1; const Case& name : cases) {
        clients += line({{1, std::to_string(number++)}, {11, name.surname_half}, {41, name.firstname_half}});
    }
    write("NAT00080", clients);
    run(importr6);
    EXPECT_THAT(rows("ime00080", {"surname", "firstname"}),
                ElementsAre(cases[0].staged, cases[1].staged, cases[2].staged, cases[3].staged));
}

TEST_F(TextFiles, RubbishEndsInFindingsAndChangesNoNatTable) {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random{1};
    for (const char* name : {"NAT00020", "NAT00030", "NAT00060", "NAT00080", "NAT00085", "NAT00090",
                             "NAT00100", "NAT00120", "NAT00130"}) {
        std::string bytes(5000, ' ');
        for (char& byte : bytes) byte = static_cast<char>(random());
        write(name, bytes);
    }
    // NAT00010 is left valid, since a bad one would stop the import before the other files were
    // judged. Rubbish elsewhere does not fail the run: it completes, with remarks in err00080 and
    // nat00080 still empty.
    for (const auto program : {importr6, importr5}) {
        EXPECT_EQ(run(program), completed);
        EXPECT_FALSE(rows("err00080", {"remarks"}).empty());
        EXPECT_THAT(on_disk(data.nat00080), IsEmpty());
    }
}

TEST_F(TextFiles, TheCatalogueBecomesTheDefaultOrganisations) {
    // 305302CARLTON is postcode 3053, state 02 and the suburb, which also serves as the address
    // when none is given. HOME gets country 1101 by default; with OSPC as postcode the country is
    // the one in the line, or blank.
    write("NAT00020", line({{1, "0000001234"}, {11, "HOME"}, {121, "305302CARLTON"}, {181, "4601"}}) +
                          line({{1, "0000001234"}, {11, "NZ"}, {121, "OSPC99"}, {177, "1201"}}) +
                          line({{1, "0000001234"}, {11, "AWAY"}, {121, "OSPC99"}}));
    write("NAT00030", line({{1, "C1"}, {111, "0350115210101111111Y"}}));
    // Column 1 holds a flag and the module starts in column 2, so CM1 is module M1. A line with a
    // blank flag is dropped.
    write("NAT00060", line({{1, "CM1"}, {114, "010101Y0020"}}) + line({{2, "NO FLAG"}}));
    run(importr6);

    EXPECT_THAT(rows("ime00010", {"trog", "trog_name", "client_seq"}), ElementsAre("1234|THEIR COLLEGE|0"));
    EXPECT_THAT(rows("ime00020", {"trog", "tpl", "address", "suburb", "st_local", "country"}),
                ElementsAre("1234|HOME|CARLTON|CARLTON|4601|1101", "1234|NZ||||1201", "1234|AWAY||||"));
    EXPECT_THAT(rows("ime00030", {"trogcourse", "qual", "asco", "anzsco", "vet_flag"}),
                ElementsAre("1234      C1|521||111111|Y"));
    EXPECT_THAT(rows("ime00060", {"trogmodule", "curr_hr", "unsup_hr", "acfe"}),
                ElementsAre("1234      M1|0020||E"));
}

TEST_F(TextFiles, ClassesAreMadeFromTheEnrolments) {
    write("NAT00060",
          line({{1, "MAB 123"}, {14, "FIRST NAME"}}) + line({{1, "MAB 123"}, {14, "SECOND NAME"}}));
    write("NAT00080", line({{1, "1"}, {11, "ONE, ANN"}}) + line({{1, "2"}, {11, "TWO, BEN"}}));
    // Module, hours and column 96 decide the class here, so five enrolments make three classes.
    // They are numbered in sorted order, not file order: 0020 hours comes before 0040. A shared
    // class keeps the first `dsi`, 20 and not 30. NOBODY still makes a class, but its enrolment is
    // not staged.
    write("NAT00120",
          enrolment("1", "AB 123", "0040", {{59, "20"}, {70, "NOT THIS"}, {96, "P"}}) +
              enrolment("2", "AB 123", "0040", {{59, "30"}, {96, "P"}}) +
              enrolment("1", "AB 123", "0020", {{70, "CONTRACT"}, {80, "APPRENTICE"}, {96, "Z65"}}) +
              enrolment("1", "AB 123", "0020", {{70, "LATER"}, {96, "Z65"}}) +
              enrolment("NOBODY", "AAAAAAAAAZZZ", "0010"));
    run(importr6);

    EXPECT_THAT(
        rows("ime00070", {"class_key", "classname", "dsi", "sch_hr"}),
        ElementsAre("1234      20101AAAAAAAA0001|||0010", "1234      20101AB0123000002|FIRST NAME||0020",
                    "1234      20101AB0123000003|FIRST NAME|20|0040"));
    EXPECT_THAT(rows("ime00120", {"trogclient", "surname", "class_key"}),
                ElementsAre("1234      1|ONE|1234      20101AB0123000003",
                            "1234      2|TWO|1234      20101AB0123000003",
                            "1234      1|ONE|1234      20101AB0123000002",
                            "1234      1|ONE|1234      20101AB0123000002"));
    // The contract comes from the first enrolment with Z65 in column 96: NOT THIS stands beside a
    // P, and LATER comes second.
    EXPECT_THAT(rows("ime00080", {"contractid", "client_app"}), ElementsAre("CONTRACT|APPRENTICE", "|"));
}

TEST_F(TextFiles, EveryCounterWidensBeyond9999Classes) {
    std::string lines;
    // Different hours make different classes, so this gives 10,000 of one module, one more than
    // four digits can number.
    for (int hours = 0; hours <= 9999; ++hours) lines += enrolment("1", "ABCDEFGH", zero_filled(hours, 4));
    write("NAT00120", lines);
    run(importr6);
    const Strings classes = rows("ime00070", {"class"});
    ASSERT_EQ(classes.size(), 10000);
    // The class has twelve characters, usually eight of the module and four of the counter. Here
    // even the first class gives up the module's H for a fifth digit, so that all numbers have the
    // same width.
    EXPECT_EQ(classes.front(), "ABCDEFG00001");
    EXPECT_EQ(classes.back(), "ABCDEFG10000");
}

TEST_F(TextFiles, CodeLinesBecomeFlagsAndOnlyAwardCoursesKeepTheirCompletions) {
    // Client 1 has only code 77, which sets none of the flags checked, yet still gets a row. The
    // repeated 12 of client 2 changes nothing.
    write("NAT00090", "2         12\n1         77\n2         99\n2         12\n");
    write("NAT00100", "1         008\n1         990\n");
    write("NAT00030", line({{1, "AWARD"}, {117, "521"}, {130, "Y"}}) +
                          line({{1, "OTHER"}, {117, "912"}, {130, "Y"}}) +
                          line({{1, "HOBBY"}, {117, "521"}, {130, "N"}}));
    write("NAT00080", line({{1, "1"}, {11, "ONE, ANN"}}));
    std::string completions = line({{1, "0000001234AWARD"}, {21, "9"}, {31, "2010N"}});
    // OTHER fails by its qualification, HOBBY by its flag N, and UNKNOWN has no course line; only
    // AWARD is kept.
    for (const char* course : {"OTHER", "HOBBY", "UNKNOWN", "AWARD"}) {
        completions += line({{1, "0000001234"}, {11, course}, {21, "1"}, {31, "2009Y"}});
    }
    write("NAT00130", completions);
    run(importr6);

    EXPECT_THAT(rows("ime00090", {"trogclient", "hear_deaf", "physical", "unspecify"}),
                ElementsAre("1234      1|F|F|F", "1234      2|F|T|T"));
    EXPECT_THAT(rows("ime00100", {"client", "hgh_diplom", "diploma", "miscellane"}), ElementsAre("1|T|F|T"));
    EXPECT_THAT(
        rows("ime00130", {"trogcourse", "trogclient", "surname", "compl_year", "report_in"}),
        ElementsAre("*1234      AWARD|1234      9||2010|2010", "1234      AWARD|1234      1|ONE|2009|2010"));
}

TEST_F(TextFiles, Release4IsReadInItsOwnColumns) {
    write("NAT00020", line({{1, "MAIN"}, {11, "01CAMPUS"}, {113, "305302"}}));
    write("NAT00030", line({{1, "C1"}, {117, "521"}, {124, "6111-11Y"}}));
    write("NAT00060", line({{1, "MM1"}, {125, "0005F"}}));
    write("NAT00080",
          line({{1, "1"}, {11, "ONE, ANN"}, {77, "F"}, {86, "3053Y1201"}, {104, "1"}, {109, "OLD ST"}}) +
              line({{1, "2"}, {77, "M"}, {86, "3053N7101"}, {105, "DR"}, {259, "2000"}}));
    // Client 1 takes street, postcode and fax from here, so NEW ST replaces OLD ST. Client 2 has
    // no line in this file and keeps the details of NAT00080.
    write("OUT_SURV", line({{1, "1"}, {11, "OTHER"}, {71, "NEW ST"}, {171, "OSPC99"}, {238, "FAX"}}));
    write("NAT00120", enrolment("1", "M1", "0020", {{59, "01"}, {73, "L"}, {77, "LOCDELTA"}}));
    write("NAT00130", line({{1, "C1"}, {11, "1"}, {21, "2009Y"}}));
    EXPECT_EQ(run(importr4), completed);

    EXPECT_THAT(rows("ime00010", {"organ_type"}), ElementsAre("15"));
    EXPECT_THAT(rows("ime00020", {"trog", "tpl_name", "postcode"}), ElementsAre("1234|CAMPUS|3053"));
    EXPECT_THAT(rows("ime00060", {"unsup_hr", "acfe"}), ElementsAre("0005|F"));
    EXPECT_THAT(rows("ime00080", {"firstname", "atsi", "eng_spoken", "title", "street", "postcode2",
                                  "state_id", "fax", "contractid"}),
                ElementsAre("ANN|3||Ms|NEW ST|OSPC|02|FAX|", "|4|@|DR||2000|01||"));
    EXPECT_THAT(rows("ime00070", {"dsi", "local_fund"}), ElementsAre("01|LOC"));
    EXPECT_THAT(rows("ime00120", {"local_fund", "contractid", "st_reason"}), ElementsAre("LOC|DELTA|@@"));
    EXPECT_THAT(rows("ime00130", {"course", "compl_year"}), ElementsAre("C1|2009"));
    // `Each` also accepts an empty table, so this holds whether or not err00030 has remarks.
    EXPECT_THAT(rows("err00030", {"remarks"}), testing::Each(testing::Not(HasSubstr("ANZSCO"))));
    // Only the first pair names its type; the braces after it take theirs from it.
    for (const auto& [table, fields] :
         {std::pair{"ime00010", 13}, {"ime00020", 8}, {"ime00030", 9}, {"ime00080", 29}, {"ime00120", 23}}) {
        EXPECT_EQ(width_of(table), fields) << table;
    }
}

}  // namespace
}  // namespace quendra::importing
