// The ways into the reports. Each returns when its form, or the dump, has closed.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra::reports {

/// Quality Reports.
void qareport(Desk& desk, Database& data);
/// Standard Reports.
void streport(Desk& desk, Database& data);
/// The dump of the year's enrolments, which runs at once.
void mrg120(Desk& desk, Database& data);

}  // namespace quendra::reports
