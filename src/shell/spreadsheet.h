// The lists that open in the user's spreadsheet program.
#pragma once

#include "platform/paths.h"
#include "platform/programs.h"
#include "table/store.h"
#include "table/xls.h"

namespace quendra {

/// Writes tmpfile.xls in the working folder and hands it to EXCEL.BAT, spelt as `argument`, without waiting.
inline void open_as_spreadsheet(const Store& store, const Listing& rows,
                                const std::string& argument = "tmpfile.XLS") {
    write_xls(store.disk(), entry_in(store.folder(), "tmpfile.xls"), rows);
    try {
        start_program({std::filesystem::absolute(entry_in(store.folder(), "EXCEL.BAT")), argument},
                      store.folder());
    } catch (const FileError&) {
        // The batch file is the user's own, who may have removed it to open the list by hand.
    }
}

}  // namespace quendra
