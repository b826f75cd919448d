// The lines of the AVETMISS NAT text files, release by release.
#pragma once

#include <string>

#include "table/layout.h"

namespace quendra {

enum class Release { four = 4, five, six };

/// The files by their numbers.
enum class NatFile {
    organisation = 10,
    locations = 20,
    courses = 30,
    modules = 60,
    clients = 80,
    postal_details = 85,
    disabilities = 90,
    prior_education = 100,
    enrolments = 120,
    completions = 130,
};

/// "00080".
std::string file_number(NatFile file);
/// "NAT00080", without an extension. Release 4 has its postal details in "OUT_SURV".
std::string file_name(Release release, NatFile file);
/// An extension setting as it ends a file's name: trimmed, and with its dot. A blank one is ".TXT".
std::string file_extension(std::string_view setting);

/// A line as it is written: text columns, named after the fields that they carry. A client's `name` is
/// "surname, first name".
Layout line_layout(Release release, NatFile file);

/// A line as it is read. It differs from line_layout() in three ways: a client's name comes in the halves
/// `surname` and `firstname`; a location's suburb is called `address`; and the lines of locations and clients
/// go on with the columns that other programs add, which in release 6 puts `pci` and `pcsi` before `vsn`.
Layout layout_as_read(Release release, NatFile file);

}  // namespace quendra
