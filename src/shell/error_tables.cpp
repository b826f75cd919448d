// The ten error tables of a check.
#include "shell/error_tables.h"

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
};

constexpr auto files = std::to_array<CheckedFile>({
    {"00010", "Training Organisation ", "/ Trog "},
    {"00020", "Training Provider Location ", "/ Tpl "},
    {"00030", "Course ", "/ Course "},
    {"00060", "Module / Unit of Compentency ", "/ Module "},
    {"00080", "Client ", "/ Client "},
    {"00090", "Client's Disability file", "/ Disable "},
    {"00100", "Client's prior education achievement file", "/ Prior_edu "},
    {"00120", "Enrolment file", "/ Enrolment "},
    {"00130", "Award completed file", "/ Award "},
    {"00070", "Class file", "/ Class "},
});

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
    const Path path = path_of(number_of(chosen));
    if (!file_exists(path)) return desk_.tell({wording_.chosen_missing});
    browse(desk_, listing_of(read_dbf(data_.disk(), path)),
           upper(wording_.prefix + std::string{number_of(chosen)}));
}

Path ErrorTables::path_of(std::string_view number) const {
    return entry_in(data_.folder(), wording_.prefix + std::string{number} + ".dbf");
}

}  // namespace quendra
