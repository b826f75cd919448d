// The enrolment amendment form.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra::enrolments {

/// Opens on that client's enrolment in the class, or on a blank one when there is none. It packs nothing.
void edit120(Desk& desk, Database& data, const Class& its_class, const Module& its_module,
             const Text<10>& sel_client);

}  // namespace quendra::enrolments
