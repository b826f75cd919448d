// What a client and the client template must hold to be saved. Each check gives the first rule that is
// broken.
#pragma once

#include "forms/message.h"
#include "records/database.h"

namespace quendra::clients {

/// Neither blank nor "@@@@".
bool is_stated(const Text<4>& year);
/// Still at school, though Year 12 is completed.
bool stays_past_year_12(const Client& client);

// A client's checks, in the order in which Save runs them. It has questions of its own between them.

Verdict check_completeness(const Client& client);
Verdict check_school_level(const Client& client, const Database& data);
Verdict check_person(const Client& client, const Database& data);
/// Only a warning.
Verdict doubt_age(const Client& client, const Database& data);
Verdict check_background(const Client& client, const Database& data);

/// In a template every field may be blank.
Verdict check_template(const Client& values, const Database& data);

/// A Victorian student number, which may be blank.
Verdict check_vsn(const Text<9>& vsn);

}  // namespace quendra::clients
