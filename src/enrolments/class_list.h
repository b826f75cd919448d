// The class list, for the spreadsheet program.
#pragma once

#include "records/database.h"

namespace quendra::enrolments {

/// The class's enrolments in stored order, each with the start of its client's comment. The contact columns
/// are empty, for an enrolment has none of those fields.
Listing mrg12080(const Database& data, const Class& listed);

}  // namespace quendra::enrolments
