// The frame in which every report runs.
#pragma once

#include "forms/desk.h"
#include "platform/clock.h"
#include "reports/catalogue.h"

namespace quendra::reports {

/// Erases the files of the same names, works the result out, keeps it as a table, shows it and, once the
/// user has closed it, writes the spreadsheet. A report folder that is missing or cannot be written ends the
/// run with a message. `start` goes into the name of a dated spreadsheet.
void run_report(Desk& desk, const Database& data, const Report& report, const Moment& start);

}  // namespace quendra::reports
