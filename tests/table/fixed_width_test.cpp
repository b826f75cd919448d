// Fixed-width text in both directions.
#include "table/fixed_width.h"

#include "support/files.h"

namespace quendra {
namespace {

// Writes awkward fields through LineWriter and compares the file byte for byte, then gives
// LineReader the same three lines in seven spellings and expects the same columns from each.
struct FixedWidth : testing::Test {
    ScratchFolder scratch;
    const Path file = scratch.path() / "lines.txt";
};

TEST_F(FixedWidth, EveryLineHasItsWidthWhateverTheFieldsHold) {
    LineWriter out{real_disk(), file};
    for (const char* name : {"Zo\xEB", "Annabella", "A\r\nB\x1A", ""}) {
        out.field(name, 5);
        out.field("1", 2);
        out.end_line();
    }
    out.finish();
    // A long field is cut and a short one filled with blanks. Each control byte becomes one blank,
    // so "A\r\nB\x1A" still takes 5 bytes.
    EXPECT_EQ(real_disk().read_all(file), "Zo\xEB  1 \r\nAnnab1 \r\nA  B 1 \r\n     1 \r\n");
}

TEST_F(FixedWidth, LinesAreReadHoweverAnotherProgramEndsAndEncodesThem) {
    for (const char* bytes :
         {"Zo\xEB 1\r\n\r\nAl\r\n", "Zo\xEB 1\n\nAl", "Zo\xEB 1\r\rAl\r", "Zo\xEB\t1\r\n\r\nAl",
          "Zo\xEB 1\r\n\r\nAl\r\n\x1A", "Zo\xC3\xAB 1\n\nAl\n", "\xEF\xBB\xBFZo\xC3\xAB 1\r\n\r\nAl\x1A"}) {
        write_file(real_disk(), file, bytes);
        LineReader in{real_disk(), file};
        std::vector<std::string_view> fields;
        for (std::string_view line; in.next(line);) {
            // The views are compared after the loop, so their text must outlast later calls of
            // next. The start is capped because substr throws beyond the end, and "Al" has only 2
            // bytes.
            fields.insert(fields.end(),
                          {line.substr(0, 4), line.substr(std::min<std::size_t>(4, line.size()), 2)});
        }
        EXPECT_THAT(fields, testing::ElementsAre("Zo\xEB ", "1", "", "", "Al", "")) << bytes;
    }
}

}  // namespace
}  // namespace quendra
