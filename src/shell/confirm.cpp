// The confirmation of a deletion.
#include "shell/confirm.h"

#include "shell/buttons.h"

namespace quendra {

// Shows what is to be deleted and returns true only when Accept is clicked with CONFIRM typed in.
// There is one try: a wrong word brings a notice and closes the form, like Cancel, with false.
// Nothing is deleted here; that is left to the caller.
bool confirm1(Desk& desk, const Deletion& deletion) {
    ConfirmBox word;
    bool confirmed = false;
    const auto accept = [&] {
        confirmed = word.confirmed();
        if (!confirmed) desk.notice("Program cancel, due to Non-confirm entry ", 2);
        desk.close();
    };
    desk.show(Form{
        .caption = deletion.sel_title,
        .body = {Group{"",
                       {Line{Label{deletion.sel_label2}, Note{deletion.sel_label3}},
                        Line{Label{deletion.sel_label4}, Note{deletion.sel_label5}}}},
                 word.line(
                     "To confirm the deletion, Please type in  \"CONFIRM\"  and click the Accept button")},
        .buttons = {Button{Picture::tick, "Accept "}.primary().on_click(accept), cancel_button(desk)},
    });
    return confirmed;
}

}  // namespace quendra
