// What the client form lists: one client's enrolments and awards, and all the clients.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra::clients {

/// Current enrolments are those of the collection; current awards are those not yet reported.
enum class Scope { current, all };

void list_enrolments(Desk& desk, const Database& data, const Text<10>& client, Scope scope);
void list_awards(Desk& desk, const Database& data, const Text<10>& client, Scope scope);

/// Opens the organisation's clients, each with its first comment line, in the spreadsheet program.
void mrg81080(Database& data);

}  // namespace quendra::clients
