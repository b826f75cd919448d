// The lists that open in the user's spreadsheet program.
#pragma once

#include "platform/paths.h"
#include "platform/programs.h"
#include "table/store.h"
#include "table/xls.h"

namespace quendra {

/// Writes tmpfile.xls in the working folder and hands it to EXCEL.BAT, without waiting for that.
inline void open_as_spreadsheet(const Store& store, const Listing& rows) {
    write_xls(store.disk(), entry_in(store.folder(), "tmpfile.xls"), rows);
    start_program({std::filesystem::absolute(entry_in(store.folder(), "EXCEL.BAT")), "tmpfile.XLS"},
                  store.folder());
}

}  // namespace quendra
