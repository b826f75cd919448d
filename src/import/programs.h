// The steps of an import as the user meets them, with their wait windows and their closing messages.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra::importing {

// The temporary import: it reads, stages and checks, and changes no NAT table.

/// NAT text files of releases 6, 5 and 4.
void importr6(Desk& desk, Database& data);
void importr5(Desk& desk, Database& data);
void importr4(Desk& desk, Database& data);
/// The tables of an installation of release 5, and of release 4.
void importe6(Desk& desk, Database& data);
void importe4(Desk& desk, Database& data);

// The check alone, in its two variants.
void integrit(Desk& desk, Database& data);
void intgrit6(Desk& desk, Database& data);

// The confirmation, of text files and of a previous release's tables. Each is one commit.
void impupdat(Desk& desk, Database& data);
void impupde6(Desk& desk, Database& data);

}  // namespace quendra::importing
