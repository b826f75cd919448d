// The amendment form for a qualification completed.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra::enrolments {

/// Opens on that client's completion of the course in the collection year. It packs nothing.
void edit130(Desk& desk, Database& data, const Course& course, const Text<10>& client);

}  // namespace quendra::enrolments
