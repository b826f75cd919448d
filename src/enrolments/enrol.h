// The two ways in which clients come into a class: by entry, and by a copy of another class.
#pragma once

#include "enrolments/lists.h"

namespace quendra::enrolments {

/// Builds each new enrolment from the client, the class and the template. A deleted enrolment comes back as
/// it was, and a live one is left alone. Returns how many were added or came back.
std::size_t enrol(Database& data, const Class& entered, const ClientSet& clients, const Text<4>& hourattend);

/// Enrols those of the source's clients who are not yet in the destination, and returns how many they were.
std::int64_t copy_class(Database& data, const Class& source, const Class& destination);

}  // namespace quendra::enrolments
