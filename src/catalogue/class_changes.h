// What a change to a class means for its enrolments and their course commencement dates.
#pragma once

#include "records/database.h"

namespace quendra::catalogue {

/// Gives the stored class's dates and hours to its enrolments, marked ones included, and lowers each client's
/// commencement dates in the class's course group to the earliest date there.
void carry_to_enrolments(Database& data, const Class& saved);

/// For a class that has left its table: a client who commenced with it now commences with the earliest class
/// that remains. A date that was set by hand stands.
void recommence_without(Database& data, const Class& deleted);

}  // namespace quendra::catalogue
