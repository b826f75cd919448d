// The class template form: the values with which every new class begins while the template is on.
#include "catalogue/class_boxes.h"
#include "catalogue/forms.h"
#include "shell/buttons.h"
#include "table/copy.h"

namespace quendra::catalogue {

void lay070(Desk& desk, Database& data) {
    ClassTemplate gg = data.layout70.read();
    // The shared class boxes work on a Class, so the template's fields are copied into one. The
    // dates and the switch stay in gg.
    Class values = copy_by_name<Class>(gg);
    ClassBoxes boxes{desk, data, values, Keeping::the_template};
    boxes.show_dates(gg.enrl_start, gg.enrl_end);

    const auto save = [&] {
        // The dates must be taken from their boxes before the check, or it would judge the earlier
        // ones.
        boxes.take_dates();
        if (!boxes.check()) return;
        // gg goes along because the tick box writes tmplate_on there and not into values.
        data.layout70.write(copy_by_name(values, gg));
        desk.notice("Data is being Updated ");
    };
    const Control on_or_off = TickBox{"Template_on ", gg.tmplate_on}.tip(
        "Click for a Tick to turn it on, click again to turn it off before saving");
    desk.show(Form{
        .caption = "Class  Template entry ",
        .buffers = {gg, values},
        .body = boxes.body(on_or_off, true),
        .buttons = {Button{"Save"}.primary().on_click(save), return_button(desk)},
        .fills_screen = true,
        .close_box = false,
        .refresh = [&] { boxes.review_dates(); },
    });
}

}  // namespace quendra::catalogue
