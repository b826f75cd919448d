// The training organisation form. It edits the one row that the control table names.
#include "catalogue/checks.h"
#include "catalogue/forms.h"
#include "catalogue/places.h"
#include "shell/buttons.h"
#include "shell/lookup.h"

namespace quendra::catalogue {
namespace {

constexpr const char* type_title = "Training Organisation Type selection";
constexpr const char* place_title = "Australian Postcode selection";

class OrganisationForm {
public:
    // ff is a copy of the row, so nothing typed reaches the table until store() updates it.
    OrganisationForm(Desk& desk, Database& data, const Organisation& row) : desk(desk), data(data), ff(row) {}

    // clang-format off
    Form form() {
        // The trog box is locked because save() finds the row to update by that value. The state
        // is locked too: its code comes with the place that was taken, and each refresh turns it
        // into the name shown.
        return {
            .caption = "Training Organisation Entry - NAT00010 ",
            .buffers = {ff},
            .body = {
                Group{"Organisation", {
                    Line{Label{"Training Organisation"}, Box{ff.trog}.locked()},
                    Line{Label{"Name"},
                         required(ff.trog_name, "Error (001) !! Training Organisation (Trog) Name").upper()},
                    Line{Label{"Short name"}, Box{ff.trog_sname}.upper()},
                    Line{Button{"Organ type"}.tip("Organisation type listing")
                             .on_click([this] { pick_type(); }).on_leave(type.checker(type_title)),
                         Box{ff.organ_type}.digits().on_leave(type.checker(type_title)),
                         Description{[this] { return describe_type(); }}},
                }},
                Group{"Address", {
                    Line{Label{"Address"},
                         required(ff.address_12, "Error (001) !! Training Organisation Address")},
                    Line{place_button("Suburb", data.postcode.by_detail, ff.address_3)
                             .tip("Suburb listing, Lclick for Victoria only, Rclick for the Australia"),
                         Box{ff.address_3}.upper().on_leave([this] { check_suburb(); })},
                    Line{place_button("Postcode", data.postcode.by_code, ff.postcode)
                             .tip("Postcode listing, Lclick for Victoria only, Rclick for Australia"),
                         Box{ff.postcode}.digits().on_leave([this] { check_postcode(); })},
                    Line{Button{"State "}.tip("State ID listing").on_click(state.viewer("State id listing")),
                         Box{state_name}.named("state_name").locked()},
                }},
                Group{"Contact", {
                    Line{Label{"Contact"}, required(ff.contact, "Error (001) !! Contract Persons")},
                    Line{Label{"Phone"}, required(ff.phone, "Error (001) !! Contract Telephone number")},
                    Line{Label{"Fax"}, Box{ff.fax}},
                    Line{Label{"E-mail "},
                         Box{ff.email}.on_leave([this] { return hold_on(desk, check_email()); })},
                }},
            },
            .buttons = {Button{"Save"}.primary().on_click([this] { save(); }),
                        return_button(desk).tip("Exit and do file maintenance")},
            .fills_screen = true,
            .refresh = [this] { state_name = state.description()(); },
        };
    }
    // clang-format on

private:
    // The inner function keeps its own copies of the field reference and the title, since it runs
    // long after this call has returned. A blank field holds the focus.
    Box required(TextRef field, const char* title) {
        return Box{field}.on_leave([this, field, title] {
            return require_text(desk, field, error("Blank is not Permitted", title), Focus::stays);
        });
    }

    Button place_button(const char* caption, const View<Postcode>& order, TextRef box) {
        // Makes the action for either mouse button. The outer function may capture by reference
        // because it is used only within this call; the one it returns copies rows, box and title
        // because the button keeps it.
        const auto picker = [&](Scope scope, const char* title) {
            return [this, rows = places(order, scope), box, title] {
                // The list opens near what was typed, and a blank box forces a choice. A null
                // result is passed on, as take() ignores it.
                take(pick_row(desk, rows.near(name_key(box)), title, forced_if(box.blank())));
            };
        };
        return Button{caption}
            .on_click(picker(Scope::victoria, "Victoria Postcode selection"))
            .on_right_click(picker(Scope::australia, "Australia Postcode selection"));
    }

    std::string describe_type() const { return type.known() ? type.description()() : " * must enter * "; }

    void pick_type() {
        // The list can be cancelled, so the type is still demanded afterwards.
        type.choose(type_title, Pick::with_cancel);
        type.require(type_title);
    }

    // Suburb, postcode and state are replaced together, so that they describe one place. The
    // suburb is put in upper case as its box would do it. Null, from a list left without a choice,
    // keeps all three.
    void take(const Postcode* place) {
        if (place == nullptr) return;
        ff.address_3 = upper(place->detail);
        ff.postcode = place->postcode;
        ff.state_id = place->state_id;
    }

    const Postcode* chosen_place() const { return find_place(by_postcode, ff.postcode, ff.address_3); }

    /// Many suburbs share their name with one in another state; the postcode tells them apart.
    void check_suburb() {
        // The pair in the boxes is tried first. With Richmond and 3121 typed, the Victorian row is
        // matched and the Richmond in New South Wales does not displace it.
        if (const Postcode* place = chosen_place()) return take(place);
        const std::string suburb = name_key(ff.address_3);
        // The postcode did not fit, so the first place of that name is taken and its postcode
        // replaces the typed one.
        if (const Postcode* first = by_suburb.find(suburb)) return take(first);
        // No place has this name, so the list opens at the nearest one.
        take(browsey(desk, by_suburb.near(suburb), place_title));
    }

    void check_postcode() {
        // Four cases: no suburb opens the whole list near the postcode, a single one is taken at
        // once, several are settled by the suburb already typed, and failing that the user
        // chooses.
        const View<Postcode> suburbs = by_postcode.equal_to(ff.postcode);
        if (suburbs.empty()) return take(browsey(desk, by_postcode.near(ff.postcode), place_title));
        if (suburbs.count() == 1) return take(suburbs.first());
        if (const Postcode* place = chosen_place()) return take(place);
        // Only the suburbs of this postcode are listed, so the choice cannot change the postcode.
        take(browseyn(desk, suburbs.list(), "Australian Postcode selection : " + ff.postcode));
    }

    Verdict check_email() const {
        // The address is optional, and an @ anywhere in it is enough.
        if (ff.email.blank() || ff.email.contains("@")) return {};
        return error("Invalid email address", "Error  !! Invalid Email Address");
    }

    // Fax, short name and e-mail may stay empty. The type is only tested for blank here; save()
    // tests whether it is known.
    Verdict check_entry() const {
        if (any_blank(ff.trog, ff.trog_name, ff.organ_type, ff.address_12, ff.address_3, ff.postcode,
                      ff.state_id, ff.contact, ff.phone)) {
            return error("The Mandatory fields should be filled !", "Error (001) !! Blank Entry ");
        }
        // save() reads the postcode's row straight after this check without testing for null, so
        // this refusal has to stay ahead of it.
        if (!by_postcode.contains(ff.postcode)) return error("Not defined !", "Error (006) !! Postcode ");
        return {};
    }

    void save() {
        if (desk.refuses(check_entry())) return;
        // A post box is pointed out, but the save goes on.
        if (by_postcode.find(ff.postcode)->category == "BOX") {
            desk.tell({"This is a Post box number !", "Warning (016) !! Post code", Icon::information});
        }
        // An unknown type ends the save with the message alone, and the boxes keep what was typed.
        if (!type.known()) {
            desk.tell(error("Not defined !", "Error (006) !! Training Organisation Type "));
        } else if (const Organisation* row = data.nat00010.by_trog.find(ff.trog)) {
            // The row is looked up afresh by its trog and not remembered from the opening of the
            // form.
            store(*row);
        } else {
            desk.tell(error("Please consult the Developer ! Program terminated ! ",
                            "Error (006) !! Invalid Trog "));
            // The organisation's row can no longer be found, so there is nothing to update and the
            // whole program ends with the form.
            desk.close();
            desk.quit();
        }
    }

    void store(const Organisation& row) {
        // The control row keeps a copy of the identifier and the name, which must follow a change
        // made here. A control row that names another organisation is left alone.
        if (data.collection().systrog.one_of("", ff.trog)) {
            data.nat00000.set(Setting::collection, &ControlRecord::trog, ff.trog);
            data.nat00000.set(Setting::collection, &ControlRecord::detail2, ff.trog_name);
        }
        // Set before the update so that it is stored with the row. It comes from the control
        // table, and no box shows it.
        ff.systemname = data.nat00000[Setting::work_area].detail2;
        data.nat00010.update(row, ff);
        desk.notice("Data is being updated ");
    }

    Desk& desk;
    Database& data;
    // Members are initialised in the order of declaration: the views below read data, and the
    // lookups hold on to fields of ff, so they must stay after both.
    Organisation ff;
    Text<50> state_name;
    const View<Postcode> by_postcode = places(data.postcode.by_code);
    const View<Postcode> by_suburb = places(data.postcode.by_detail);
    const Lookup type{desk, ff.organ_type, family(data.classif2, "ORGAN_TYPE")};
    const Lookup state{desk, ff.state_id, family(data.classif2, "STATE_ID")};
};

}  // namespace

void nat010(Desk& desk, Database& data) {
    if (const Organisation* row = data.nat00010.by_trog.find(data.collection().systrog)) {
        // The form's actions point back to this temporary object. It lives until the end of the
        // statement, that is, until show returns, so the call must not be split with the form kept
        // for later.
        desk.show(OrganisationForm{desk, data, *row}.form());
    } else {
        desk.tell(
            error("No Trog defined. Program terminated ! ", "Error (006) !! No Trog defined in the System "));
    }
}

}  // namespace quendra::catalogue
