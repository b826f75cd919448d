// The delivery location form.
#include "catalogue/checks.h"
#include "catalogue/forms.h"
#include "catalogue/places.h"
#include "shell/entry_form.h"
#include "shell/lookup.h"

namespace quendra::catalogue {
namespace {

constexpr const char* place_title = "TPL's Postcode selection";
constexpr const char* area_title = "Statistical Location Area selection";
constexpr const char* country_title = "Country of Birth selection";
constexpr const char* bad_postcode = "Error (006) !! TPL's Postcode ";
constexpr const char* bad_country = "Error (006) !! Country Identifier ";

constexpr std::string_view overseas = "OSPC";
constexpr std::string_view australia = "1101";

// These count neither as the mainland code 1101 nor as overseas: follow_postcode gives them state
// 09, and check_region refuses them beside an overseas postcode.
bool is_external_territory(const Text<4>& country) {
    return country.one_of("1100", "1102", "1199");
}

/// What leaving the postcode box says about the state and the country, before the postcode is looked up.
void follow_postcode(Location& gg) {
    // The order matters, as later lines override earlier ones. With OSPC typed over a Victorian
    // location, this line first sets the country to 1101, then the overseas case clears it and
    // sets the state to 99.
    if (is_state_or_territory(gg.state_id)) gg.country = australia;
    // Applies only if the line above has not just replaced the country with Australia.
    if (is_external_territory(gg.country)) gg.state_id = "09";
    if (gg.postcode == overseas) {
        gg.country.clear();
        gg.state_id = "99";
    }
    // A postcode that begins with 9, or with a letter, says nothing about the country here.
    if (gg.postcode.front() >= '0' && gg.postcode.front() <= '8') gg.country = australia;
}

CodeList areas(const Database& data) {
    const Selection& rows = data.sla_regn.by_sla_code.selection();
    return CodeList{{rows, rows, "sla_code", "sla_name"}}.briefly({"sla_code", "sla_name"});
}

class LocationForm : public EntryForm<Location> {
public:
    // Only the current organisation's locations are in view, as its identifier is handed to the
    // frame along with the order.
    LocationForm(Desk& desk, Database& data)
        : EntryForm(desk, data, data.nat00020, data.nat00020.by_trogtpl, data.collection().systrog) {}

private:
    // clang-format off
    Form form() override {
        // The suburb and the state are locked because they come with the postcode. The identifier
        // box stays open in an existing record, where typing another identifier moves to that
        // location. The two clicks on the postcode button differ in more than order: the left one
        // uses the shortened list, the right one the full list.
        return {
            .caption = "Training Provider Location for Training organisation: " + systrog,
            .buffers = {gg},
            .body = {
                Group{"Delivery location", {
                    Line{Button{"Location Id"}.tip("Training organisation delivery location")
                             .on_click([this] { list_locations(); }),
                         Box{gg.tpl}.upper().no_spaces().on_leave([this] { return check_id(); })},
                    Line{Label{"Name"}, Box{gg.tpl_name}.upper().on_leave([this] { return check_name(); })},
                }},
                Group{"Address", {
                    Line{Label{"Address"}, Box{gg.address}.upper().on_leave([this] { check_address(); })},
                    Line{Button{"Post code"}
                             .tip("Lclick by Postcode (or char type), Rclick by Name - Australia")
                             .on_click([this] { pick_place(listed_place, Order::as_typed); })
                             .on_right_click([this] { pick_place(place, Order::name); }),
                         Box{gg.postcode}.upper().on_leave([this] { check_postcode(); }),
                         Box{gg.suburb}.locked(),
                         Description{[this] { return post_box_warning(); }}.colour(red)},
                    Line{Button{"State"}.tip("State identification listing")
                             .on_click(state.viewer("State identifier listing")),
                         Box{state_name}.named("state_name").locked()},
                    Line{Button{"SLA code"}.tip("Statistical Area Location selection")
                             .on_click([this] { pick_area(); }),
                         Box{gg.st_local}.upper().on_leave([this] { return check_area(); }),
                         Label{"(optional)"}, Description{area.description()}},
                    Line{Button{"Country"}
                             .tip("Lclick by Country code or (char_type), "
                                  "Rclick by Name  (Country of  birth)")
                             .on_click(country.picker(country_title, Order::as_typed))
                             .on_right_click(country.picker(country_title, Order::name)),
                         Box{gg.country}.upper().on_leave(country.checker(country_title, Order::as_typed)),
                         Description{country.description()}},
                }},
            },
            .buttons = buttons(),
            .fills_screen = true,
            .refresh = [this] { state_name = state.description()(); },
        };
    }
    // clang-format on

    void list_locations() {
        // Picking from an empty list would lead nowhere, so the form says so and stops.
        if (view().empty()) return desk.notice("No TPL defined for this Trog " + systrog);
        pick_own(view().near(systrog + gg.tpl),
                 "Training organisation delivery location selection (Location_ID)",
                 forced_if(gg.tpl.blank()));
    }

    // Clearing the box as well as holding the focus means the refused value cannot be left behind
    // and saved.
    Focus refuse_as_taken(TextRef box, const Message& complaint) {
        desk.tell(complaint);
        box.clear();
        return Focus::stays;
    }

    // In a new record the identifier must not exist yet; otherwise it names the location to go to.
    // A blank one is let through in a new record, since check_entry() refuses it at Save.
    Focus check_id() {
        if (!newdata) {
            go_to_typed_id();
        } else if (!gg.tpl.blank() && stored() != nullptr) {
            return refuse_as_taken(gg.tpl,
                                   error("must be a unique TPL_ID",
                                         "Error !! Training organisation delivery location already exists"));
        }
        return Focus::moves;
    }

    // A blank identifier only gets the message and the record stays. An unknown one gets the
    // message and then the list, whose choice is loaded.
    void go_to_typed_id() {
        if (gg.tpl.blank()) {
            desk.tell(error("must be a valid TPL id ",
                            "Error (001) !! Blank Training organisation delivery location"));
        } else if (const Location* row = stored()) {
            load(row);
        } else {
            desk.tell(error("must be a valid TPL_ID",
                            "Error (002) !! Invalid Training organisation delivery location"));
            load(browsey(desk, view().list(), "Training organisation delivery location selection (TPL_ID)"));
        }
    }

    Focus check_name() {
        // Names are compared exactly, and only within this organisation's view.
        const auto same_name = [this](const Location& row) { return row.tpl_name == gg.tpl_name; };
        if (gg.tpl_name.blank()) {
            // The message does not hold the focus. It is check_entry() that keeps a blank name
            // from being saved.
            desk.tell(error("must be a valid TPL Name ",
                            "Error (001) !! Blank Training organisation delivery location name"));
        } else if (newdata && !view().with_marked().where(same_name).empty()) {
            // Marked locations count too, so the name of a deleted one cannot be used again. An
            // existing record is not tested, as it would find itself.
            return refuse_as_taken(
                gg.tpl_name, error("must be a unique TPL_NAME",
                                   "Error !! Training organisation delivery location name already exists"));
        }
        return Focus::moves;
    }

    // Only a reminder on leaving the box; Save refuses the blank address.
    void check_address() {
        if (!gg.address.blank()) return;
        desk.tell(
            error("must be a valid Address ", "Error (001) !! Blank Address/ Suburb / Town / Locality "));
    }

    // Null unless one row has both this postcode and this suburb.
    const Postcode* chosen_place() const { return find_place(data.postcode.by_code, gg.postcode, gg.suburb); }

    const char* post_box_warning() const {
        const Postcode* row = chosen_place();
        // Tested for null first, because the text is asked for at times when the boxes match no
        // place. The warning here becomes a refusal at Save.
        return row != nullptr && row->category == "POB" ? "Warning !! Post box number" : "";
    }

    // The postcode itself is not copied, because the lookups already write to that box. An
    // overseas row gets state 99 whatever state it carries.
    void take(const Postcode* row) {
        if (row == nullptr) return;
        gg.suburb = row->detail;
        gg.state_id = row->postcode == overseas ? "99" : row->state_id;
    }

    void check_postcode() {
        // Runs before the lookup so that the state of the row found has the last word. For a
        // postcode in Victoria, a 99 left from an overseas address is replaced when take() runs.
        follow_postcode(gg);
        // An unknown postcode must be replaced by one from the list.
        if (!place.known()) {
            take(row_at<Postcode>(place.choose(place_title, Pick::forced, Order::as_typed)));
        } else {
            // The suburb box is locked, so its value came from an earlier choice. Trying the pair
            // first keeps that choice each time the box is left; going straight to the first row
            // of the postcode would reset it.
            take(chosen_place() ? chosen_place() : data.postcode.by_code.find(gg.postcode));
        }
    }

    void pick_place(const Lookup& list, Order order) {
        const Postcode* row = row_at<Postcode>(list.pick(place_title, order));
        // A cancelled list leaves the suburb, the state and the country as they were.
        if (row == nullptr) return;
        take(row);
        // For an overseas place the country is left blank so that the user has to name it:
        // check_region() refuses a blank one.
        gg.country = gg.postcode == overseas ? "" : australia;
    }

    Focus check_area() {
        // 0000 is made of digits but lies outside the range 0001 to 9999, so it is ruled out by
        // name.
        const bool well_formed = gg.st_local.all_digits() && gg.st_local != "0000";
        if (gg.st_local.blank() || (well_formed && area.known())) return Focus::moves;
        desk.tell(
            error("Must follow ASGO guideline (0001...9999) !", "Error !! Statistical Local Area Entry "));
        // A malformed code has to be corrected in the box. One with the right form that is not in
        // the table gets the list instead, and the focus may then move on.
        if (!well_formed) return Focus::stays;
        area.choose(area_title, Pick::forced);
        return Focus::moves;
    }

    void pick_area() {
        area.choose(area_title, Pick::with_cancel);
        // The list was cancelled with nothing in the box, so the focus goes there for typing.
        if (gg.st_local.blank()) desk.focus("st_local");
    }

    Verdict check_entry() const {
        if (any_blank(gg.trog, gg.tpl, gg.tpl_name, gg.postcode, gg.state_id, gg.address))
            return blank_entry();
        // Comes after the blank test, so the duplicate test has an identifier to work with.
        if (is_duplicate()) return error("TPL_ID already defined !", "Error (005) !! Duplicate TPL_ID ");
        // Marked rows are included, so a location may keep a postcode that has since been deleted.
        const Postcode* first = data.postcode.by_code.with_marked().find(gg.postcode);
        // The two codes are refused by name, even if the table has rows for them.
        if (first == nullptr || gg.postcode.one_of("@@@@", "0000")) {
            return error("Postcode not defined !", bad_postcode);
        }
        // Judged by the first row of the postcode, whichever suburb was chosen, while the warning
        // beside the box looks at the chosen suburb's row.
        if (first->category == "POB") return error("Postcode is a Post Office Box !", bad_postcode);
        return {};
    }

    Verdict check_region() const {
        // A blank country with a postcode in Australia is already refused here, so the blank test
        // further down concerns overseas postcodes only.
        if (gg.postcode != overseas && gg.country != australia) {
            return error("Country must be Australia !", "Error (006) !! Country ");
        }
        if (gg.suburb.blank()) return error("Suburb not defined !", bad_postcode);
        if (!state.known()) return error("State id not defined !", "Error (006) !! State identifier ");
        if (gg.country.blank()) return error("Country not defined !", bad_country);
        // The reverse of the first test: an overseas postcode needs a foreign country, and the
        // external territories do not count as one.
        if (gg.postcode == overseas && (gg.country == australia || is_external_territory(gg.country))) {
            return error("Country cannot be Australia !", bad_country);
        }
        return {};
    }

    bool check() override {
        if (desk.refuses(check_entry())) return false;
        // Stands between the two checks because check_region() looks the state up. An overseas
        // location still showing a Victorian state becomes 99 here, while 09 is kept.
        if (gg.postcode == overseas && gg.state_id != "09") gg.state_id = "99";
        return !desk.refuses(check_region());
    }

    // No box shows the organisation, so it is filled in here. Without it a new location would
    // belong to none, and check_entry() would find trog blank.
    void rebuild_key(Location& row) const override { row.trog = systrog; }

    Deletion deletion(const Location& /*row*/) const override {
        return {"Confirmation for deleting the TPL", "TPL Id :", gg.tpl.str(), "Name : ", gg.tpl_name.str()};
    }

    // A new location begins in Victoria; the other fields keep their defaults until a postcode
    // brings its own state.
    Location new_row() override { return {.state_id = victoria}; }
    /// Only New sends the focus to the area's button.
    void open() override { view().empty() ? EntryForm::start_new() : load(view().first()); }
    void start_new() override {
        // The frame starts the record first and the focus is set afterwards, so that this choice
        // is the one that holds.
        EntryForm::start_new();
        desk.focus("SLA code");
    }
    void cancel() override {
        load(view().first());
        // With no location to go back to, the form remains in a new record. It is set after the
        // load so that the load cannot undo it.
        newdata = view().empty();
    }
    /// From a location that is gone, Prev goes to the last one unless none sorts before it.
    const Location* previous() const override {
        // With A and C left after B was deleted, B sorts after A, so Prev goes to C. After
        // deleting A with B and C left, nothing sorts before it and there is no previous one.
        if (!is_deleted()) return EntryForm::previous();
        return !view().empty() && gg.tpl > view().first()->tpl ? view().last() : nullptr;
    }

    // Another name for the frame's own buffer, not a copy. The lookups below bind to its fields,
    // so it must be declared before them.
    Location& gg = ff;
    Text<50> state_name;
    const Text<10> systrog = data.collection().systrog;
    // Knows every postcode row, so it decides whether a typed code is valid. It also serves the
    // right click.
    const Lookup place{desk, gg.postcode, codes_of(data.postcode)};
    // Leaves out the rows for @@@@ and those starting with VIC, but only for the left click's
    // list. Typing such a code is still checked against the full one.
    const Lookup listed_place{desk, gg.postcode, codes_of(data.postcode, [](const Postcode& row) {
                                  return row.postcode != "@@@@" && !row.postcode.starts_with("VIC");
                              })};
    const Lookup state{desk, gg.state_id, family(data.classif2, "STATE_ID")};
    const Lookup area{desk, gg.st_local, areas(data)};
    const Lookup country{desk, gg.country, codes_of(data.country)};
};

}  // namespace

void nat020(Desk& desk, Database& data) {
    // The organisation is part of each location's key, so without one there would be nothing to
    // file a location under.
    if (data.collection().systrog.blank()) {
        return desk.wait_for_key("Error ! You must define/save the Training Organisation first !");
    }
    // The form lives only for this statement, and run returns once it has closed.
    LocationForm{desk, data}.run();
}

}  // namespace quendra::catalogue
