// What the control table says about an export.
#include "export/settings.h"

#include "platform/paths.h"
#include "records/nat_lines.h"

namespace quendra::exporting {

// Reads the export's settings from the control table into a copy that later changes there do not
// reach. The folder is looked up as stored, before a backslash is added. enrolment_prefix follows
// from the collection and group given here.
Settings Settings::of(const Database& data) {
    const ControlRecord& record = data.nat00000[Setting::exports];
    const std::string folder = record.detail2.str();
    return {.collection = data.collection(),
            .group = record.stat_group,
            .folder_name = folder.ends_with('\\') ? folder : folder + '\\',
            .folder = existing_folder(data.folder(), folder),
            .extension = file_extension(record.misc2),
            .version = data.nat00000[Setting::work_area].detail2.str()};
}

}  // namespace quendra::exporting
