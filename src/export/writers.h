// The writers, which put the extract into the export folder. They change no table.
#pragma once

#include "records/database.h"

namespace quendra::exporting {

/// How a run ended, and what the user is to be told.
struct Ending {
    /// "P" after a complete run, "F" after a failure.
    Text<1> ctl;
    std::string message;
    /// Only a complete run's message has one.
    std::string title = {};

    bool failed() const { return ctl == "F"; }
};

/// The ten NAT files of release 6, then the three AQTF activity files. A failure leaves the files of the
/// earlier steps written, and those of the later ones as they were. The disk is used by several threads.
Ending exportr6(Database& data);
/// The ten NAT files of release 5.
Ending exportr5(Database& data);
/// The tables QND00010 to QND00130 and QND00081 of the previous release.
Ending exporte5(Database& data);

}  // namespace quendra::exporting
