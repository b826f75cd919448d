// The small table on which the engine is tested.
#pragma once

#include "platform/new_file.h"
#include "support/faulty_disk.h"
#include "support/files.h"
#include "table/store.h"

namespace quendra {

// clang-format off
struct Student {
    QUENDRA_FIELDS(
        (name, Text<8>),
        (fee, Number<6, 2>),
        (active, Logical))
};
// clang-format on

using Names = std::vector<std::string>;

/// In stored order, a marked one behind a "*".
inline Names names_of(const Table<Student>& table) {
    Names names;
    for (const Student& row : table.all().with_marked()) {
        names.push_back((table.is_marked(row) ? "*" : "") + row.name.str());
    }
    return names;
}

inline void fill(Table<Student>& table, const Names& names) {
    table.clear();
    for (const std::string& name : names) table.append({name});
}

struct StudentFolder {
    /// The file as a program that starts now would see it.
    Names stored() { return names_of(Table<Student>{store, "students"}); }

    ScratchFolder scratch;
    FaultyDisk disk;
    Store store{scratch.path(), disk};
    Table<Student> students{store, "students"};
    const Path file = scratch.path() / "students.dbf";
};

}  // namespace quendra
