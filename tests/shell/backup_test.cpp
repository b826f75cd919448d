// Backup and restore, with the real archiver.
#include "shell/backup.h"

#include "platform/new_file.h"
#include "platform/programs.h"
#include "support/files.h"
#include "support/scripted_user.h"

namespace quendra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Drives backup and restore through their forms with a scripted user, then compares the tables in
// the files, the settings and the folder's names. back_up and restore_from each fill in and press
// one form; archive_by_hand makes archives that a backup would not, from an altered copy of the
// folder. The form helpers commit pending rows before the form opens, so added rows are on disk by
// then. An expected failure has to be fetched with take_failure, since one left over fails the
// test at its end.
struct Backup : UserTest {
    Backup() { make_folder(folder / "BACKUP"); }

    void back_up(std::string_view into) {
        user.open(backup, [&](OpenForm& form) {
            form.enter("sel_dir", into);
            form.click("Backup to the hard-disk");
        });
    }
    void restore_from(std::string_view from, std::string_view word = "confirm") {
        user.open(restore, [&](OpenForm& form) {
            form.enter("sel_dir", from);
            form.enter("confirmx", word);
            form.click("Restore backup file");
            form.screen.close_box();
        });
    }
    /// An archive made by hand from a copy of the working folder, after `alter` has been at the copy.
    void archive_by_hand(const std::function<void(const Path&)>& alter) {
        // The copy is made from the files, so rows still waiting in memory have to be written
        // first.
        data.commit();
        const ScratchFolder copy;
        // Without the recursive option only the files directly in the folder are copied, so BACKUP
        // and an older archive in it stay out.
        std::filesystem::copy(folder, copy.path());
        alter(copy.path());
        // 7z adds to an archive that is already there. A table that alter removed would otherwise
        // survive in it from an earlier call.
        real_disk().remove(folder / "BACKUP/NAT6c.BCF");
        ASSERT_TRUE(run_program({"7z", "a", "-tzip", folder / "BACKUP/NAT6c.BCF", "*"}, copy.path()));
    }
    std::vector<std::string> clients() const { return column(on_disk(data.nat00080), &Client::client); }
};

TEST_F(Backup, ARestoreBringsBackTheTablesAndTheSettings) {
    // "backup" is typed in small letters for a folder named BACKUP, and "." puts the archive among
    // the tables themselves.
    for (const char* place : {"backup", "."}) {
        SCOPED_TRACE(place);
        data.nat00080.clear();
        add(Client{"SAVED"});
        // A marked row still lies in the file when it is archived, yet only SAVED may be there
        // after the restore.
        data.nat00080.mark(add(Client{"MARKED"}));
        back_up(place);
        // The second run finds the archive of the first in its place and has to replace it without
        // a message.
        back_up(place);

        add(Client{"LATER"});
        data.nat00000.set(Setting::collection, &ControlRecord::ref_year, "2005");
        restore_from(place);
        EXPECT_THAT(clients(), ElementsAre("SAVED"));
        // The index has to follow the restored table; a stale one would still find LATER.
        EXPECT_FALSE(data.nat00080.by_trogclient.contains(systrog + "LATER"));
        EXPECT_EQ(data.collection().ref_yr, "2010");
        EXPECT_EQ(data.nat00000[Setting::collection].misc2, "NAT");
        EXPECT_EQ(data.nat00000[Setting::backup].detail2, upper(place));
        EXPECT_TRUE(file_exists(folder / upper(place) / "NAT6c.BCF"));
    }
    EXPECT_THAT(user.messages, testing::IsEmpty());
}

TEST_F(Backup, OnlyTheNatTablesAreTakenFromAnArchive) {
    add(Client{"SAVED"});
    archive_by_hand([](const Path& copy) {
        write_file(real_disk(), copy / "EXCEL.BAT", "rm -rf");
        // l_fund.dbf is a table of the program but not a NAT one, so its rubbish must not replace
        // the empty table.
        write_file(real_disk(), copy / "l_fund.dbf", "rubbish");
        // The entry's name in capitals must still be recognised, and the unchanged list of names
        // shows that it lands in nat00080.dbf.
        real_disk().rename(copy / "nat00080.dbf", copy / "NAT00080.DBF");
    });
    add(Client{"LATER"});
    const auto names = names_in(folder);
    restore_from("BACKUP");
    EXPECT_THAT(clients(), ElementsAre("SAVED"));
    EXPECT_EQ(names_in(folder), names);
    EXPECT_NE(real_disk().read_all(folder / "EXCEL.BAT"), "rm -rf");
    EXPECT_EQ(on_disk(data.l_fund).size(), 0);
}

TEST_F(Backup, ABadArchiveChangesNothing) {
    // Expects an empty table at the start. LATER must survive the refused restore both in the file
    // and in memory, and is then cleared for the next round.
    const auto refused = [&](std::string_view why) {
        add(Client{"LATER"});
        restore_from("BACKUP");
        EXPECT_THAT(user.take_failure(), HasSubstr(why));
        EXPECT_THAT(clients(), ElementsAre("LATER"));
        EXPECT_EQ(data.nat00080.size(), 1);
        data.nat00080.clear();
    };
    archive_by_hand([](const Path& copy) { real_disk().remove(copy / "nat00130.dbf"); });
    refused("nat00130.dbf");
    archive_by_hand([](const Path& copy) { real_disk().truncate(copy / "nat00000.dbf", 400); });
    refused("nat00000.dbf");
    // This is no archive at all, so the failure names the archive instead of a table in it.
    write_file(real_disk(), folder / "BACKUP/NAT6c.BCF", "no archive");
    refused("NAT6c.BCF");
}

TEST_F(Backup, DamagedTablesDoNotReplaceAGoodArchiveAndCanBeRestored) {
    add(Client{"SAVED"});
    back_up("BACKUP");
    // The file is cut behind the back of the open table. The next backup must name it and leave
    // the first archive alone, and the restore must work although the table it replaces is
    // damaged.
    real_disk().truncate(folder / "nat00080.dbf", 1200);
    back_up("BACKUP");
    EXPECT_THAT(user.take_failure(), HasSubstr("nat00080.dbf"));
    restore_from("BACKUP");
    EXPECT_THAT(clients(), ElementsAre("SAVED"));
}

TEST_F(Backup, AWrongEntryIsRefused) {
    back_up("b:\\");
    EXPECT_EQ(user.last_message(), "Hard-disk directory (must exclude A,B drive) !!");
    back_up("nowhere");
    EXPECT_EQ(user.last_notice(), "Error ! No such directory, please use Window Explorer to create it");
    restore_from("BACKUP", "");
    EXPECT_THAT(user.last_message(), HasSubstr("Non CONFIRM entry"));
    // BACKUP exists, but neither backup above was accepted, so it holds no archive to restore.
    restore_from("BACKUP");
    EXPECT_EQ(user.last_message(), "Invalid Directory entered !!");
}

TEST_F(Backup, ThePickerStoresItsFolderAndItsCancelChangesNothing) {
    make_folder(folder / "Elsewhere");
    user.open(backup, [&](OpenForm& form) {
        user.will_pick_folder(std::nullopt);
        form.click("Select backup folder");
        EXPECT_EQ(form.value("sel_dir"), "BACKUP\\");
        user.will_pick_folder(folder / "Elsewhere");
        form.click("Select backup folder");
        // Read while the form is still open, which shows that the pick itself stores the folder
        // and not the backup after it.
        EXPECT_THAT(on_disk(data.nat00000)[7].detail2.str(), testing::EndsWith("/ELSEWHERE\\"));
        form.click("Backup to the hard-disk");
    });
    // The setting holds the path in capitals, yet the archive has to reach the folder in its mixed
    // spelling.
    EXPECT_THAT(names_in(folder / "Elsewhere"), ElementsAre("NAT6c.BCF"));
}

}  // namespace
}  // namespace quendra
