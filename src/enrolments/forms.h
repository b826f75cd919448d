// The forms for enrolments and completions. Each returns when its form has closed.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra::enrolments {

/// The enrolment template. What the user saves is in `data.layout12` afterwards.
void lay120(Desk& desk, Database& data);

}  // namespace quendra::enrolments
