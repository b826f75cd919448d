// The purge of the current collection's classes and enrolments.
#include "enrolments/collection_boxes.h"
#include "enrolments/forms.h"
#include "shell/buttons.h"
#include "shell/confirm.h"
#include "shell/rebuild.h"

namespace quendra::enrolments {
namespace {

// Deletes the current collection's enrolments and classes once the user has confirmed. The
// button's handler checks the organisation and the confirmation, purges the two tables by the
// collection's sysclass and then calls rebuild. purge marks the rows during the walk and packs the
// table only after it, so the table is not packed while it is being read.
template <RowType Row>
void purge(Table<Row>& table, std::string_view stdx) {
    for (const Row& row : table.all().within(&Row::class_key, stdx)) table.mark(row);
    table.pack();
}

}  // namespace

void deletex(Desk& desk, Database& data) {
    // The boxes and the handler refer to this copy and to sel_1, which both last until show
    // returns.
    Collection collection = data.collection();
    ConfirmBox sel_1;
    const auto delete_it = [&] {
        // Checked first, since the purge selects its rows by a key taken from the collection.
        if (collection.systrog.blank()) return desk.notice("Error !! Blank Trog", 2);
        if (!sel_1.confirmed()) return desk.notice("Error !! You must confirm your entry", 2);
        desk.busy();
        purge(data.nat00120, collection.sysclass());
        purge(data.nat00070, collection.sysclass());
        rebuild(desk, data);
    };

    // clang-format off
    desk.show(Form{
        .caption = "Data Deletion  -- based  on the specified Training Organisation ",
        .body = {
            collection_boxes("Collection", collection, "Collection Year"),
            Label{"Warning ! all the associated Enrolment and Class information will be ereased  permanently"}
                .colour(red),
            sel_1.line("Please enter CONFIRM and  select the Delete button"),
        },
        .buttons = {
            Button{"Delete it"}.tip("Delete the matching data ").primary().on_click(delete_it),
            return_button(desk).tip("Return to  previous screen"),
        },
    });
    // clang-format on
}

}  // namespace quendra::enrolments
