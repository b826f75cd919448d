// The checks on an enrolment: one catalogue, from which each action takes its own sequence.
#pragma once

#include "enrolments/amendment.h"
#include "forms/desk.h"

namespace quendra::enrolments {

// Each runs its sequence up to the first check that fails, tells the user of that one, and returns whether
// all passed. What a check changes in the buffer stays there, whatever follows.

bool passes_save(Desk& desk, Amendment& amendment);
bool passes_return(Desk& desk, Amendment& amendment);
/// The global update's hours and dates, where they are filled.
bool passes_global_update(Desk& desk, Amendment& entries);

// Single rules, which a box or the redisplay applies as well.

bool passes_vet_fee_help(Desk& desk, Amendment& amendment);
bool passes_outcome_year(Desk& desk, Amendment& amendment);
bool passes_span(Desk& desk, Amendment& amendment);

}  // namespace quendra::enrolments
