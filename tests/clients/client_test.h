// What the tests of the client forms share.
#pragma once

#include "clients/forms.h"
#include "support/scripted_user.h"
#include "table/copy.h"

namespace quendra::clients {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* tick = "Select the highlited data and Return";

/// A client whom Save has nothing against.
inline Client person(std::string_view id, std::string_view surname = "NGUYEN") {
    return {id,  surname, "MAI", "11",   "2002", "F", "05031985", "3121",
            "4", "1201",  "02",  "1101", "N",    "N", "N"};
}

struct ClientTest : UserTest {
    /// In the disability or the prior education dialog.
    void will_tick(std::vector<std::string> boxes) {
        user.will([boxes](OpenForm& dialog) {
            for (const std::string& box : boxes) dialog.tick(box);
            dialog.click("Save and return to previous screen");
        });
    }

    /// Expects a list with these cells in that column, and closes it.
    void will_see(std::string name, std::vector<std::string> cells) {
        user.will([name, cells](OpenForm& list) {
            EXPECT_EQ(list.column(name), cells) << list.caption();
            list.screen.escape();
        });
    }

    /// Switches the template on, so that a new client needs only a name.
    void prefill() { data.layout80.write(copy_by_name(person("", ""), ClientTemplate{.tmplate_on = true})); }
};

}  // namespace quendra::clients
