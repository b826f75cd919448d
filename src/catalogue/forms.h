// The forms that keep the organisation and its catalogue. Each returns when its form has closed.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra::catalogue {

/// Courses.
void nat030(Desk& desk, Database& data);
/// Local funding codes.
void l_fund(Desk& desk, Database& data);

}  // namespace quendra::catalogue
