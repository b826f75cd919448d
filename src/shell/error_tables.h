// The ten error tables that a check of the export or of the import leaves, as a viewer offers them.
#pragma once

#include "forms/desk.h"
#include "table/store.h"

namespace quendra {

/// The tables are read from their files, in whatever layout, and so as the last commit left them.
class ErrorTables {
public:
    /// What the two viewers word differently.
    struct Wording {
        std::string prefix;     ///< Of the tables' names: "val" or "err".
        std::string file_word;  ///< How the first five captions end: "file" or "File".
        std::string all_empty;
        std::string some_missing;
        std::string chosen_missing;
    };

    ErrorTables(Desk& desk, const Store& data, Wording wording)
        : desk_(desk), data_(data), wording_(std::move(wording)) {}

    /// An option group of the ten files.
    Options options(int& chosen) const;
    /// The number of the file that an option stands for: "00080".
    static std::string_view number_of(int chosen);

    /// Names the tables that hold a row.
    std::string summary() const;
    /// Browses the table of that option, with its remarks beside the columns that say which row was checked.
    void view(int chosen) const;

private:
    Path path_of(std::string_view number) const;

    Desk& desk_;
    const Store& data_;
    Wording wording_;
};

}  // namespace quendra
