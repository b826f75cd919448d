// The reference extract: which of the staged rows the current collection makes use of.
#pragma once

#include <unordered_set>

#include "checks/pairing.h"
#include "import/staging.h"

namespace quendra::importing {

// clang-format off

struct UsedCourse {
    QUENDRA_FIELDS(
        (course, Text<10>))
};

struct UsedClient {
    QUENDRA_FIELDS(
        (client, Text<10>))
};

// clang-format on

struct Reference {
    /// Replaces the three tables, and marks afresh the organisation's completions that cannot be awarded.
    Reference(Database& data, const Staging& staged);

    /// Each enrolment of the collection with each of its classes of that code.
    Table<checks::Pairing>& ime2002;
    /// The courses and the clients of those pairs and of the organisation's completions, each once.
    Table<UsedCourse>& ime2003;
    Table<UsedClient>& ime2008;

    std::unordered_set<const Completion*> marked;
};

}  // namespace quendra::importing
