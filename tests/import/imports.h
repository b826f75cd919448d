// What the tests of the import share: NAT files written column by column, and tables read back as text.
#pragma once

#include "import/programs.h"
#include "platform/new_file.h"
#include "support/scripted_user.h"
#include "table/dbf.h"

namespace quendra::importing {

using Strings = std::vector<std::string>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline constexpr char completed[] = "The IMPORT process is completed, please check the Error log";

/// Each text begins at its column, counted from 1. The line ends behind the last.
inline std::string line(const std::map<std::size_t, std::string>& texts) {
    std::string text;
    for (const auto& [column, part] : texts) text = padded(text, column - 1) + part;
    return text + "\r\n";
}

inline Records records_in(const Database& data, const std::string& table) {
    return read_dbf(real_disk(), entry_in(data.folder(), table + ".dbf"));
}

/// Some fields of each row that the table's file holds, with "|" between them and "*" before a marked row.
inline Strings stored(const Database& data, const std::string& table,
                      const std::vector<std::string_view>& fields) {
    const Records records = records_in(data, table);
    Strings rows;
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::string row = Records::is_marked(records[i]) ? "*" : "";
        for (const Column& column : records.layout().only(fields))
            row.append(column.shown(records[i])) += '|';
        row.pop_back();
        rows.push_back(row);
    }
    return rows;
}

struct ImportTest : UserTest {
    /// The organisation alone: all other files are empty.
    ImportTest() {
        make_folder(import_folder);
        write("NAT00010", line({{1, "0000001234"}, {11, "THEIR COLLEGE"}}));
        for (const char* name : {"NAT00020", "NAT00030", "NAT00060", "NAT00080", "NAT00085", "NAT00090",
                                 "NAT00100", "NAT00120", "NAT00130"}) {
            write(name, "");
        }
    }

    void write(const std::string& name, std::string_view text) const {
        write_file(real_disk(), import_folder / (name + ".TXT"), text);
    }
    bool has(const std::string& table) const { return file_exists(folder / (table + ".dbf")); }
    Strings rows(const std::string& table, const std::vector<std::string_view>& fields) const {
        return stored(data, table, fields);
    }
    std::size_t width_of(const std::string& table) const { return records_in(data, table).layout().size(); }

    /// Gives the message with which the program ended.
    std::string run(void (*program)(Desk&, Database&)) {
        user.run(program);
        return user.last_message();
    }

    const Path import_folder = folder / "IMPORT";
};

}  // namespace quendra::importing
