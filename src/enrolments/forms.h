// The forms for enrolments and completions. Each returns when its form has closed.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra::enrolments {

/// The enrolment template. What the user saves is in `data.layout12` afterwards.
void lay120(Desk& desk, Database& data);
/// Enrolment entry, class by class.
void nat120(Desk& desk, Database& data);
/// The global update of one class's enrolments.
void nat071g(Desk& desk, Database& data);
/// Class copy.
void classcop(Desk& desk, Database& data);
/// Course commencement dates set by hand.
void edcrscom(Desk& desk, Database& data);

/// Qualifications completed.
void nat130(Desk& desk, Database& data);
/// The award template.
void lay130(Desk& desk, Database& data);

/// The purge of the current collection.
void deletex(Desk& desk, Database& data);
/// Carries the continuing enrolments into the next collection year.
void carry(Desk& desk, Database& data);

}  // namespace quendra::enrolments
