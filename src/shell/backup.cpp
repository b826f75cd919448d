// The Backup and Restore forms.
#include "shell/backup.h"

#include "platform/paths.h"
#include "shell/archive.h"
#include "shell/buttons.h"
#include "shell/confirm.h"
#include "shell/folder_setting.h"
#include "shell/rebuild.h"

namespace quendra {
namespace {

// Runs the two forms that write and restore the archive in a folder of the user's choice. Both
// start from the folder found here: the stored setting, else the working folder. Backup stores the
// chosen folder first and then archives; Restore reads the archive in and leaves the rebuild until
// the form is left. A control table that cannot be read does not stop either form from opening.
std::string backup_folder(const Database& data) {
    try {
        if (const auto& stored = data.nat00000[Setting::backup].detail2; !stored.blank()) return stored.str();
    } catch (const FileError&) {
        // A damaged control table is just what a restore is for.
    }
    const std::string working_folder = std::filesystem::absolute(data.folder());
    // A path that Windows-1252 cannot express is replaced by ".", the working folder itself.
    return fits_windows_1252(working_folder) ? from_utf8(working_folder) : ".";
}

bool is_floppy_drive(std::string_view folder) {
    // Two characters hold just the drive, so a folder such as "A:\DATA" is judged by its "A:".
    const Text<2> drive = name_key(folder);
    return drive.one_of("A:", "B:");
}

}  // namespace

void backup(Desk& desk, Database& data) {
    FolderSetting folder{desk, data, Setting::backup, backup_folder(data)};
    // The drive is tested before the folder is looked up, and both before anything is stored, so a
    // refused folder does not become the setting.
    const auto back_up = [&] {
        if (is_floppy_drive(folder.sel_dir)) {
            return desk.tell(
                error("Hard-disk directory (must exclude A,B drive) !!", "Invalid directory selected !!"));
        }
        const auto target = folder.existing();
        // The folder is not created here; the form stays open for another choice.
        if (!target)
            return desk.wait_for_key("Error ! No such directory, please use Window Explorer to create it");
        // An action of its own, because the archiver must find the setting in the file.
        if (!desk.attempt([&] { folder.store(); })) return;
        desk.busy();
        write_archive(data, entry_in(*target, archive_name));
    };
    desk.show(Form{
        .caption = "Backup ",
        .body = {Group{
            "",
            {Label{"Directory (for backup on your hard-disk, default is current Quendra directory)"},
             Line{folder.box(), folder.picker("Select backup folder")},
             Note{"will replace your existing data"}}}},
        .buttons = {Button{"Backup to the hard-disk"}.primary().on_click(back_up), return_button(desk)},
    });
}

void restore(Desk& desk, Database& data) {
    FolderSetting folder{desk, data, Setting::backup, backup_folder(data)};
    ConfirmBox word;
    // Carries the outcome from bring_back to leave. Both hold it by reference, which works because
    // the form is shown within this function.
    bool restored = false;

    const auto bring_back = [&] {
        const std::string cannot_find = "Can't find the file !!";
        // One message serves both a blank folder and a missing CONFIRM; the archive is not looked
        // for until both are in order.
        if (folder.sel_dir.blank() || !word.confirmed()) {
            return desk.tell(
                error("Invalid Directory entered or Non CONFIRM entry or No NAT.BCF in the directory !!",
                      cannot_find));
        }
        const Path archive = entry_in(*resolve_folder(data.folder(), folder.sel_dir), archive_name);
        // Tested apart from reading, so that a wrong folder is answered with the path that was
        // tried and not with a failure to unpack.
        if (!file_exists(archive)) {
            return desk.tell(
                error("Invalid Directory entered !!", cannot_find + from_utf8(archive.string())));
        }
        desk.busy();
        read_archive(data, archive);
        // Reached only if read_archive did not throw. A failed attempt after a successful one
        // leaves the flag set, so the rebuild still takes place.
        restored = true;
    };
    const auto leave = [&] {
        // The flag is cleared before the rebuild starts, so leaving a second time does not repeat
        // it. Return and the close box both come through here, and neither can skip the rebuild.
        if (std::exchange(restored, false)) rebuild(desk, data, RebuildMode::nat);
        desk.close();
    };
    desk.show(Form{
        .caption = "Restore ",
        .body =
            {Heading{"Restore previous backup data"},
             Group{"",
                   {Status{"Warning !!"}.colour(red), Label{"This [Restore]  option"},
                    Label{"will replace your existing data"}, Label{"with the backup data  created  earlier"},
                    Label{"Please ensure that you are restoring the correct backup files"}}},
             Group{
                 "",
                 {Label{"Disk and Directory (where the backup file stored  in your hard-disk, must specify)"},
                  Line{folder.box(), folder.picker("Select backup folder")}}},
             word.line("Type \"CONFIRM\" and click on restore backup file")},
        .buttons = {Button{"Restore backup file"}.primary().on_click(bring_back),
                    Button{"Return"}.on_click(leave)},
        .on_close_box = leave,
    });
}

}  // namespace quendra
