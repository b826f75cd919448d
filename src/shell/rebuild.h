// The index rebuild: it packs the NAT tables and recreates the tags.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra {

/// "NAT" treats the NAT tables. "ALL" treats the code tables too, and corrects hobby programs and
/// module-only enrolments.
enum class RebuildMode { nat, all };

/// In the mode that control record 1 holds; any other value there selects no step.
void rebuild(Desk& desk, Database& data);

/// Stores the mode first. It stays for later rebuilds.
void rebuild(Desk& desk, Database& data, RebuildMode mode);

}  // namespace quendra
