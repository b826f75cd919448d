// The rules that keep a course's recognition status, category, occupation and VET flag consistent.
#pragma once

#include "records/nat_rows.h"

namespace quendra::catalogue {

/// The occupation code of a course that is not VET.
inline constexpr std::string_view nonvet = "NONVET";

/// Whether a recognition status admits a qualification category. One that is not known admits any.
bool admits(const Text<2>& recognite, const Text<3>& qual);

/// A training package qualification or an accredited course.
bool is_accredited(const Course& course);
/// Such a course, or one of the organisation's own in a category below 900, cannot be other than VET.
bool must_be_vet(const Course& course);

void make_vet(Course& course);
void clear_category_unless_admitted(Course& course);
/// "NONVET" and the VET flag "N" each bring the other.
void pair_nonvet_with_flag(Course& course);
/// All of the above, as every redisplay applies them.
void make_consistent(Course& course);

/// What a category that was typed says about the status and the VET flag.
void follow_category(Course& course);

}  // namespace quendra::catalogue
