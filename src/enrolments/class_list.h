// The class list, for the spreadsheet program.
#pragma once

#include "records/database.h"

namespace quendra::enrolments {

/// The class's enrolments in stored order, each with its client's contact details and the start of the
/// comment.
Listing mrg12080(const Database& data, const Class& listed);

}  // namespace quendra::enrolments
