// The ten error tables of a check.
#include "shell/error_tables.h"

#include <algorithm>
#include <array>

#include "platform/paths.h"
#include "shell/browse.h"
#include "table/dbf.h"

namespace quendra {
namespace {

struct CheckedFile {
    std::string_view number;
    /// One that ends in a blank is completed by the viewer's own word.
    std::string_view caption;
    std::string_view tag;
    /// The columns that say which row was checked.
    std::array<std::string_view, 4> checked_row;
};

constexpr auto files = std::to_array<CheckedFile>({
    {"00010", "Training Organisation ", "/ Trog ", {"trog", "trog_name"}},
    {"00020", "Training Provider Location ", "/ Tpl ", {"trog", "tpl", "tpl_name"}},
    {"00030", "Course ", "/ Course ", {"course", "coursename"}},
    {"00060", "Module / Unit of Compentency ", "/ Module ", {"module", "modulename"}},
    {"00080", "Client ", "/ Client ", {"client", "surname", "firstname"}},
    {"00090", "Client's Disability file", "/ Disable ", {"client"}},
    {"00100", "Client's prior education achievement file", "/ Prior_edu ", {"client"}},
    {"00120", "Enrolment file", "/ Enrolment ", {"surname", "firstname", "client", "class"}},
    {"00130", "Award completed file", "/ Award ", {"course", "client", "surname", "firstname"}},
    {"00070", "Class file", "/ Class ", {"class", "classname"}},
});

/// The remarks are what the user opens an error table to read, and in the table's own order they can stand
/// beyond the right edge of the screen. So they follow the columns that say which row was checked, and the
/// other columns come after them in the table's order. The rows and the file are as they were.
Layout remarks_beside_the_row(const Layout& columns, const CheckedFile& file) {
    std::vector<std::string_view> order;
    for (const std::string_view name : file.checked_row) {
        if (!name.empty() && columns.find(name) != nullptr) order.push_back(name);
    }
    if (columns.find("remarks") != nullptr) order.emplace_back("remarks");
    for (const Column& column : columns) {
        if (std::ranges::find(order, column.name) == order.end()) order.emplace_back(column.name);
    }
    return columns.only(order);
}

}  // namespace

Options ErrorTables::options(int& chosen) const {
    std::vector<std::string> captions;
    captions.reserve(files.size());
    for (const CheckedFile& file : files) {
        captions.push_back(std::string{file.caption} +
                           (file.caption.ends_with(' ') ? wording_.file_word : ""));
    }
    return {chosen, std::move(captions)};
}

std::string_view ErrorTables::number_of(int chosen) {
    return files.at(chosen - 1).number;
}

std::string ErrorTables::summary() const {
    std::string tags;
    for (const CheckedFile& file : files) {
        const Path path = path_of(file.number);
        if (!file_exists(path)) return wording_.some_missing;
        if (read_dbf_header(data_.disk(), path).row_count > 0) tags += file.tag;
    }
    return tags.empty() ? wording_.all_empty : "ERROR / WARNING :  " + tags;
}

void ErrorTables::view(int chosen) const {
    const CheckedFile& file = files.at(chosen - 1);
    const Path path = path_of(file.number);
    if (!file_exists(path)) return desk_.tell({wording_.chosen_missing});
    Listing findings = listing_of(read_dbf(data_.disk(), path));
    findings.columns = remarks_beside_the_row(findings.columns, file);
    browse(desk_, std::move(findings), upper(wording_.prefix + std::string{file.number}));
}

Path ErrorTables::path_of(std::string_view number) const {
    return entry_in(data_.folder(), wording_.prefix + std::string{number} + ".dbf");
}

}  // namespace quendra
