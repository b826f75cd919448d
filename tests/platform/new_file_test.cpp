// An output file appears whole or not at all.
#include "platform/new_file.h"

#include "support/files.h"

namespace quendra {
namespace {

TEST(NewFiles, TheOldFileStaysUntilTheNewOneIsFinished) {
    const ScratchFolder folder;
    const Path file = folder.path() / "out.txt";
    const std::string more_than_a_buffer(3 << 20, 'x');
    write_file(real_disk(), file, "old");

    // Destroyed without `finish`, so the old file must survive and no partial file may stay beside
    // it.
    NewFile{real_disk(), file}.append(more_than_a_buffer);
    EXPECT_THAT(names_in(folder.path()), testing::ElementsAre("out.txt"));

    NewFile out{real_disk(), file};
    out.append("head");
    out.append(more_than_a_buffer);
    out.append("tail");
    // Changes the start after later text was appended; the "!" that follows must still go to the
    // end.
    out.write_at(0, "H");
    out.append("!");
    EXPECT_EQ(real_disk().read_all(file), "old");
    out.finish();
    // Compared inside `EXPECT_TRUE` so that a failure does not print three megabytes.
    EXPECT_TRUE(real_disk().read_all(file) == "Head" + more_than_a_buffer + "tail!");
}

}  // namespace
}  // namespace quendra
