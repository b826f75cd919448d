// The find dialog find1: a row by its identifier, by its name, or by a part of its name.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra {

// The dialog opens with the identifier and the name of the row shown, and searches the current organisation
// or collection. Each returns the row that was found or picked, or null.

const Course* find_course(Desk& desk, const Database& data, const Course& shown);
const Course* find_accredited_course(Desk& desk, const Database& data, const Course& shown);
const Module* find_module(Desk& desk, const Database& data, const Module& shown);
const Module* find_accredited_module(Desk& desk, const Database& data, const Module& shown);
const Class* find_class(Desk& desk, const Database& data, const Class& shown);
/// A client's name is an exact hit with or without the blank between surname and first name.
const Client* find_client(Desk& desk, const Database& data, const Client& shown);

}  // namespace quendra
