// Any bytes as a DBF file: they are read as a table, or refused with a FileError.
#include <cstdlib>

#include "platform/paths.h"
#include "table/dbf.h"
#include "table/store.h"

namespace quendra {
namespace {

// clang-format off
struct Student {
    QUENDRA_FIELDS(
        (name, Text<8>),
        (fee, Number<6, 2>),
        (active, Logical))
};
// clang-format on

/// Every file holds the input.
struct InputDisk : Disk {
    std::uint64_t size(const Path&) override { return input.size(); }
    void read(const Path& file, std::uint64_t offset, std::span<char> bytes) override {
        if (offset + bytes.size() > input.size()) throw FileError(file, "ends too early");
        input.copy(bytes.data(), bytes.size(), offset);
    }

    std::string_view input;
};

void expect(bool holds) {
    if (!holds) std::abort();
}

void read_in_its_own_layout(Disk& disk) {
    const Listing listing = listing_of(read_dbf(disk, "students.dbf"));
    for (const char* row : listing.rows) {
        for (const Column& column : listing.columns) expect(column.shown(row).size() <= column.width);
    }
}

void read_as_students(Store& store) {
    Table<Student> students{store, "students"};
    const Tag<Student> by_name{students, [](const Student& student) { return upper(student.name); }};
    expect(by_name.count() == students.all().count());
    for (const Student& student : students.all()) {
        expect(by_name.contains(upper(student.name)));
        student.fee.units();
    }
    students.pack();
    expect(by_name.count() == students.size());
}

}  // namespace
}  // namespace quendra

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    using namespace quendra;
    static const ScratchFolder folder;
    static InputDisk disk;
    static Store store{folder.path(), disk};

    disk.input = {bytes, size};
    try {
        read_in_its_own_layout(disk);
        read_as_students(store);
    } catch (const FileError&) {
        // Refused, as a damaged table should be.
    }
    return 0;
}
