// Names and folder settings on a file system that tells letter cases apart.
#include "platform/new_file.h"
#include "support/files.h"

namespace quendra {
namespace {

// The tests compare whole paths, so a result counts as right when it has the spelling stored on
// disk, not the one typed. The scratch folder is declared before root, which is built from its
// path.
struct Paths : testing::Test {
    ScratchFolder scratch;
    const Path root = scratch.path();
};

TEST_F(Paths, ASettingLeadsToItsFolder) {
    // "both" and "BOTH" stand side by side, so an exact spelling has to win over a match in
    // another letter case.
    for (const char* name :
         {"work/Export/2010", "work/both", "work/BOTH", "work/caf\xC3\xA9", "My Backups"}) {
        make_folder(root / name);
    }
    const std::pair<std::string, std::string> cases[] = {
        {"EXPORT\\", "work/Export"},
        {"  EXPORT/2010\\   ", "work/Export/2010"},
        {"BOTH\\", "work/BOTH"},
        {"both", "work/both"},
        {"CAF\xC9\\", "work/caf\xC3\xA9"},
        {"..\\MY BACKUPS\\", "work/../My Backups"},
        {"EXPORT\\NEW\\NEWER\\", "work/Export/NEW/NEWER"},
        {root.string() + "\\WORK\\\\EXPORT\\", "work/Export"},
    };
    for (const auto& [setting, folder] : cases)
        EXPECT_EQ(resolve_folder(root / "work", setting), root / folder);

    EXPECT_EQ(resolve_folder(root, "   "), std::nullopt);
    // A folder still to be made has a resolved path but is not an existing one.
    EXPECT_EQ(existing_folder(root, "WORK\\NEW\\"), std::nullopt);
    EXPECT_EQ(existing_folder(root, "WORK\\"), root / "work");
}

TEST_F(Paths, FilesAreFoundInAnyLetterCaseButNeverOutsideTheirFolder) {
    for (const char* name : {"nat2.dbf", "NAT1.DBF", "nat3.txt", "tmp.dbf"})
        write_file(real_disk(), root / name, "");
    // The name fits both prefix and ending, but a folder is not listed among the files.
    make_folder(root / "nat4.dbf");

    EXPECT_THAT(files_in(root, "Nat", ".dbf"), testing::ElementsAre(root / "NAT1.DBF", root / "nat2.dbf"));
    EXPECT_EQ(entry_in(root, "nat1.dbf"), root / "NAT1.DBF");
    for (const char* name : {"../nat1.dbf", "/etc/passwd", "..\\nat1.dbf"}) {
        EXPECT_THAT([&] { entry_in(root, name); }, IsRefused("is not a file name"));
    }
}

}  // namespace
}  // namespace quendra
