// The numbering of new clients.
#pragma once

#include "records/database.h"

namespace quendra::clients {

/// Ten digits: one above the organisation's `client_seq` and above every number that its clients, enrolments
/// and completions name, marked ones included. Nothing is reserved.
Text<10> newclnt(const Database& data, const Text<10>& systrog);

/// Builds the tags that newclnt() uses, so that it answers at once.
void prepare_numbering(const Database& data);

}  // namespace quendra::clients
