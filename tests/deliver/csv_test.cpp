// Code lists in CSV files.
#include "deliver/csv.h"

#include "platform/new_file.h"
#include "support/files.h"
#include "support/working_folder.h"

namespace quendra {
namespace {

// Loads small CSV texts into the tables of a working folder. load writes the text to list.csv and
// reads it back through load_csv, so the tests cover the file's bytes as well as its lines.
struct Csv : testing::Test, WorkingFolder {
    void load(TableFile& table, std::string_view text) {
        write_file(real_disk(), folder / "list.csv", text);
        load_csv(real_disk(), folder / "list.csv", table);
    }
};

// The text has a byte order mark, columns in another order and case, doubled quotation marks, a
// blank line, a space before 0040 and no final line end. Letters arrive in the Windows code page:
// ô as F4 and the curved apostrophe as 92. The three rows replace those that the table held
// before.
TEST_F(Csv, TakesWhatASpreadsheetProgramSaves) {
    load(data.country,
         "\xEF\xBB\xBF"
         "Detail,COUNTRY\r\n\"Korea, \"\"South\"\"\",6203\r\n\r\nCôte d’Ivoire, 0040\r\n\"\",1");
    EXPECT_THAT(column(data.country.all(), &Country::country), testing::ElementsAre("6203", "0040", "1"));
    EXPECT_THAT(column(data.country.all(), &Country::detail),
                testing::ElementsAre("Korea, \"South\"", "C\xF4te d\x92Ivoire", ""));
}

TEST_F(Csv, ABadLineIsRefusedWithItsFileAndNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "line 1: the names of the columns are missing"},
        {"postcode,share\n", "line 1: the table has no column \"share\""},
        {"postcode,postcode\n3000,3001\n", "line 1: the column postcode is named twice"},
        {"postcode,sla_code\n3000,1\n\n3001\n", "line 4: there are 1 values for 2 columns"},
        {"postcode\n30000\n", "line 2: postcode is longer than 4"},
        {"postcode\n\"3000\n", "line 2: a quotation mark is not closed"},
        {"postcode\n30\xE9\n", "line 2: a character is not UTF-8"},
        {"percentage\nhalf\n", "line 2: \"half\" in column percentage is no number"},
        {"percentage\n1000\n", "line 2: the number 1000.0000 is too wide"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { load(data.concorda, bad.first); }, IsRefused("list.csv", bad.second));
    }
}

}  // namespace
}  // namespace quendra
