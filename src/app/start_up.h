// What brings the data into a usable state at every start.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra {

/// The first-run set-up: makes the folders that the control table names, clears the flag and rebuilds.
void fincalchk(Desk& desk, Database& data);

/// Gives every enrolment its course commencement date, provided that none has one yet.
void popcrscom(Database& data);

/// Stamps the version text into the control table and the organisation table.
void versionupdate(Database& data, std::string_view version);

}  // namespace quendra
