// The client template form.
#include "clients/client_rules.h"
#include "clients/code_boxes.h"
#include "clients/forms.h"
#include "shell/buttons.h"
#include "table/copy.h"

namespace quendra::clients {
namespace {

// Edits the template as if it were a client: hh is filled from the stored template by field name,
// the boxes and code buttons work on hh, and save copies it back the same way. The on/off switch
// is kept beside hh in tmplate_on and joins the rest only at the write. Until save, changes live
// in this object alone and are lost with it.
class TemplateForm {
public:
    TemplateForm(Desk& desk, Database& data) : desk(desk), data(data) {}

    // clang-format off
    Form form() {
        const Action pick_postcode = [this] { codes.pick_postcode(codes_of(data.postcode), Order::as_typed); };
        return {
            .caption = "Client template setting",
            .buffers = {hh},
            .body = {
                TickBox{"Template_on ", tmplate_on}.named("tmplate_on")
                    .tip("Click for a Tick to turn it on, click again to turn it off before saving"),
                Columns{
                    Stack{
                        Group{"Client", {
                            codes.sex.line(),
                            Line{Label{"Date of Birth (DDMMYYYY)"}, Box{hh.birthdate}.upper()},
                            Line{Button{"Postcode"}.tip("Lclick by Postcode (or char type), Rclick by Suburb Name ")
                                     .on_click(pick_postcode).on_right_click(pick_postcode),
                                 codes.postcode_box(pvret),
                                 codes.post_box_warning()},
                            Line{Label{"Suburb"}, Box{hh.suburbr}.columns(30).locked()},
                        }},
                        Group{"Schooling", {
                            codes.hsl.line(),
                            Line{Label{"Year HSL completed"}, Box{hh.hsl_year}},
                        }},
                    },
                    Stack{
                        Group{"Background", {
                            codes.atsi.line(describing(codes.atsi, "Indigenous status "), codes.atsi.box()),
                            codes.language.line(),
                            codes.labour_fs.line(describing(codes.labour_fs, "Labour force status "),
                                                 codes.labour_fs.box()),
                            codes.country.line(),
                        }},
                        Group{"Learning needs", {
                            codes.disab_flag.line(describing(codes.disab_flag, "Disability status ")
                                                      .on_right_click([this] { codes.list_disability_types(); }),
                                                  codes.disab_flag.box()),
                            codes.prior_edu.line(codes.prior_edu.button().on_right_click([this] { list_achievements(); }),
                                                 codes.prior_edu.box()),
                            codes.atschool.line(describing(codes.atschool, "Still at school indicator "),
                                                codes.atschool.box()),
                            codes.english_line(codes.eng_spoken.button(), codes.eng_spoken.box()),
                        }},
                    },
                },
            },
            .buttons = {Button{"Save"}.primary().on_click([this] { save(); }), return_button(desk)},
            .close_box = false,
            .refresh = [this] { refresh(); },
        };
    }
    // clang-format on

private:
    /// A button whose tooltip says what the code means.
    static Button describing(const CodeBox& code, const char* otherwise) {
        // The description is a function, called again whenever the tip is wanted, so the text
        // follows the code now in the box. An empty description falls back to the fixed text.
        return code.button().tip([description = code.description(), otherwise] {
            return description().empty() ? otherwise : description();
        });
    }

    void list_achievements() { browsen(desk, data.prioredu.all().list(), achievements_title); }

    void refresh() {
        codes.follow_language();
        // The suburb box is locked and takes its text from the postcode. When no postcode row is
        // found the suburb keeps its former value.
        if (const Postcode* residence = codes.residence()) hh.suburbr = residence->detail;
    }

    void save() {
        // A refusal leaves before the notice and the write, so the stored template stays as it
        // was. After a successful write the form also stays open, since nothing here closes it.
        if (desk.refuses(check_template(hh, data))) return;
        desk.notice("Data is being updated ");
        // The switch is not part of hh, so it is set in the target row that the client fields are
        // then copied into.
        data.layout80.write(copy_by_name(hh, ClientTemplate{.tmplate_on = tmplate_on}));
    }

    Desk& desk;
    Database& data;
    Client hh = copy_by_name<Client>(data.layout80.read());
    Logical tmplate_on = data.layout80.read().tmplate_on;
    bool pvret = false;
    // Members are initialised in the order of their declaration, so this must stay below hh, which
    // it is given.
    const CodeBoxes codes{desk, data, hh, Purpose::client_template};
};

}  // namespace

void lay080(Desk& desk, Database& data) {
    // Without a systrog there is no organisation to work for, so the user gets a message and the
    // form is not built.
    if (data.collection().systrog.blank()) {
        desk.wait_for_key("System Error ! You must define the Training Organisation first !");
    } else {
        // The form's actions hold a pointer to this temporary object. It lives until the end of
        // the statement, so show must not return before the form has closed.
        desk.show(TemplateForm{desk, data}.form());
    }
}

}  // namespace quendra::clients
