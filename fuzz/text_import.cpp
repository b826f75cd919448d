// Any bytes as a set of NAT files: they are refused, or else staged, checked and confirmed without a fault.
//
// The first byte chooses the release. The files follow in the order of their numbers, with form feeds
// between.
#include <cstdlib>
#include <map>

#include "import/confirmation.h"
#include "import/conversion.h"
#include "import/reader.h"
#include "import/staging.h"
#include "import/validation.h"
#include "platform/paths.h"

namespace quendra::importing {
namespace {

constexpr const char* file_names[] = {"NAT00010", "NAT00020", "NAT00030", "NAT00060", "NAT00080", "NAT00085",
                                      "NAT00090", "NAT00100", "NAT00120", "NAT00130", "OUT_SURV"};

/// The text files are empty on the disk, and read as parts of the input.
struct InputDisk : Disk {
    void take(std::string_view input) {
        for (const char* name : file_names) {
            parts[name] = input.substr(0, input.find('\f'));
            input.remove_prefix(std::min(parts[name].size() + 1, input.size()));
        }
        parts["OUT_SURV"] = parts["NAT00085"];
    }
    std::uint64_t size(const Path& file) override {
        return parts.contains(file.stem()) ? parts[file.stem()].size() : Disk::size(file);
    }
    void read(const Path& file, std::uint64_t offset, std::span<char> bytes) override {
        if (!parts.contains(file.stem())) return Disk::read(file, offset, bytes);
        parts[file.stem()].copy(bytes.data(), bytes.size(), offset);
    }

    std::map<std::string, std::string_view> parts;
};

/// Its code lists are empty, which makes a run short and gives every rule something to find.
struct Installation {
    Installation() {
        for (const auto& tables : {data.nat_tables(), data.national_tables(), data.state_tables()}) {
            for (TableFile* table : tables) table->clear();
        }
        data.nat00000.clear();
        for (int record = 1; record <= static_cast<int>(Setting::imports); ++record) {
            data.nat00000.append({"1234", "2010", "1", "", "TXT", "."});
        }
        data.commit();
        for (const char* name : file_names) disk.create(folder.path() / (std::string{name} + ".TXT"));
    }

    ScratchFolder folder;
    InputDisk disk;
    Database data{folder.path(), disk};
};

void expect(bool holds) {
    if (!holds) std::abort();
}

void import_and_confirm(Database& data, Release release) {
    if (read_nat_files(data, release)) return;
    convert(data, release);
    validate(data, Variant::integrit);
    validate(data, Variant::intgrit6);
    for (const TableFile* table : data.nat_tables()) expect(table->size() == 0);

    expect(!confirm(data, Origin::text_files));
    for (const Enrolment& row : data.nat00120.all()) {
        expect(data.nat00070.by_class_key.contains(row.class_key));
        expect(data.nat00080.by_trogclient.contains(row.trogclient));
    }
}

}  // namespace
}  // namespace quendra::importing

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    using namespace quendra;
    static importing::Installation installation;
    if (size == 0) return 0;

    installation.disk.take({bytes + 1, size - 1});
    importing::import_and_confirm(installation.data, bytes[0] == '4'   ? Release::four
                                                     : bytes[0] == '5' ? Release::five
                                                                       : Release::six);
    installation.data.roll_back();
    return 0;
}
