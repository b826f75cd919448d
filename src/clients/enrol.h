// Enrolling clients into the classes of the current collection.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra::clients {

/// Offers the classes, and adds or updates an enrolment for each that the user marks. It never deletes one.
/// The client need not be saved as it is given.
void enrol(Desk& desk, Database& data, const Client& client);

/// The client's live enrolment in that class, else a marked one, else null.
const Enrolment* enrolment_of(const Database& data, const Text<20>& trogclient, const Text<27>& class_key);

inline Message no_class_chosen() {
    return error("Class code is empty !", "Error !! You can't select any students for empty class");
}

}  // namespace quendra::clients
