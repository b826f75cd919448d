// The forms that keep the organisation and its catalogue. Each returns when its form has closed.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra::catalogue {

/// The default training organisation.
void nat010(Desk& desk, Database& data);
/// Delivery locations.
void nat020(Desk& desk, Database& data);
/// Courses.
void nat030(Desk& desk, Database& data);
/// Modules and units of competency.
void nat060(Desk& desk, Database& data);
/// Classes.
void nat070(Desk& desk, Database& data);
/// The class template.
void lay070(Desk& desk, Database& data);

/// Postcodes and their suburbs.
void postcode(Desk& desk, Database& data);
/// Local funding codes.
void l_fund(Desk& desk, Database& data);

/// The accredited courses, to look at.
void acc030(Desk& desk, Database& data);
/// The accredited modules, to look at.
void acc060(Desk& desk, Database& data);

}  // namespace quendra::catalogue
