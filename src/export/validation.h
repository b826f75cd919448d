// The validation run, with which every export begins.
#pragma once

#include "platform/clock.h"
#include "records/database.h"

namespace quendra::exporting {

enum class Validation { no_enrolment, ran_through };

/// Builds the extract and checks it into the error tables val00010 to val00130. Findings are rows there and
/// never stop it. When the export group has no enrolment, it touches no table.
Validation extegrit(Database& data, const Moment& today);

}  // namespace quendra::exporting
