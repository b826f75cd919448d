// The quick client enrolment screen.
#include "clients/enrol.h"
#include "clients/forms.h"
#include "shell/browse.h"
#include "shell/buttons.h"

namespace quendra::clients {

void nat80qen(Desk& desk, Database& data) {
    const Collection collection = data.collection();
    Client ff;
    GridState classes{
        data.nat00070.all().list().only({"class", "classname", "tpl", "course", "module", "class_key"})};

    const auto has_rows = [&](const TableFile& table) {
        if (table.size() == 0) desk.notice("No data in the file ");
        return table.size() > 0;
    };
    const auto choose_client = [&] {
        if (!has_rows(data.nat00080)) return;
        const auto clients =
            data.nat00080.by_trogclient.starting_with(collection.systrog).near(ff.trogclient);
        if (const Client* picked =
                pick_row(desk, clients, "Client selection", forced_if(ff.client.blank()))) {
            ff = *picked;
        }
    };
    const auto mark_classes = [&] {
        if (ff.client.blank()) return desk.tell(no_class_chosen());
        if (!has_rows(data.nat00070)) return;
        const auto offered = data.nat00070.by_class_key.starting_with(collection.sysclass());
        browsexl(desk, offered.list().only({"class", "classname", "tpl", "course", "module"}),
                 "CLASS selection");
    };

    constexpr const char* caption = "Quick Client Enrolment";
    // clang-format off
    desk.show(Form{
        .caption = caption,
        .buffers = {ff},
        .body = {
            Group{caption, {
                Line{Button{"Client id"}.tip("List by Client Identifier").on_click(choose_client),
                     Box{ff.client}.read_only().enabled(false)},
                Line{Label{"Surname:"}, Box{ff.surname}.read_only().enabled(false)},
                Line{Label{"Firstname:"}, Box{ff.firstname}.read_only().enabled(false)},
            }},
            Grid{classes}.headings({"Class", "Classname", "Tpl", "Course", "Module", "Class_key"}),
        },
        .buttons = {Button{"Class enrolment"}.tip("Selection by class id order").primary().on_click(mark_classes),
                    return_button(desk)},
    });
    // clang-format on
}

}  // namespace quendra::clients
