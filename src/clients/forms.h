// The forms that keep clients and enrol them. Each returns when its form has closed.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra::clients {

/// Clients.
void nat080(Desk& desk, Database& data);
/// The template from which new clients start.
void lay080(Desk& desk, Database& data);

// These two are on no menu.

/// Enrols several clients into one class.
void nat80enr(Desk& desk, Database& data);
/// Shows a client beside the classes, and writes nothing.
void nat80qen(Desk& desk, Database& data);

}  // namespace quendra::clients
