// How each place keeps the course commencement date. They differ on purpose:
//
//     place          date taken                 collections   what is written
//     entry          commencement else start    all           later dates are lowered
//     amendment      start only                 all           nothing: a default is shown
//     save           the edited start           all           lowered, if the start moved earlier
//     delete         start only                 all           overwritten, if the first enrolment went
//     global update  the new start              current       blanks filled; lowered, if it moved earlier
//     class copy     earlier of both            all           later dates are lowered
//     by hand        the typed date             all           overwritten
#pragma once

#include "records/commencement.h"

namespace quendra::enrolments {

/// For a client who has just been entered in the class, or was in it already.
void commence_on_entry(Database& data, const Class& entered, const Text<10>& client);

/// The enrolment's date or, when it has none, the default that a Save would store.
Date commencement_shown(const Database& data, const Enrolment& enrolment);

/// Writes an amended enrolment into its row. A start that has moved earlier takes the dates with it, in
/// the buffer too.
void save_with_commencement(Database& data, const Enrolment& row, Enrolment& hh, const Date& start_as_loaded);

void commence_on_delete(Database& data, const Enrolment& deleted);

/// After the class's enrolments have been given that start.
void commence_on_global_update(Database& data, const Class& updated, const Date& start);

/// The date with which a copy of the enrolment enters the destination class.
Date commencement_of_copy(const Enrolment& original, const Class& source, const Class& destination);
/// For each client of the source class, once all are copied.
void commence_on_class_copy(Database& data, const Class& destination, const Text<10>& client);

/// A module or a course of any organisation.
struct Subject {
    CourseGroup group;
    std::string name;
};

/// The module with that code, else the course, else a subject without any class.
Subject subject_of(const Database& data, const Text<12>& code);

void commence_by_hand(Database& data, const Text<10>& client, const Text<12>& code, const Date& date);

}  // namespace quendra::enrolments
