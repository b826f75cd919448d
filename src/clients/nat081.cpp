// The contact details dialog.
#include "clients/code_boxes.h"
#include "clients/details.h"

namespace quendra::clients {
namespace {

class ContactDialog {
public:
    ContactDialog(Desk& desk, const Database& data, Client& ff, ClientComments& rr, bool& pvret)
        : desk(desk), data(data), ff(ff), rr(rr), pvret(pvret) {}

    // clang-format off
    Form form() {
        return {
            .caption = "Client's contact details for Trog " + data.collection().systrog,
            .buffers = {ff, rr},
            .body = {
                Line{Label{"Client Id"}, Box{ff.client}.locked(),
                     Label{"Surname"}, Box{ff.surname}.locked(),
                     Label{"First name"}, Box{ff.firstname}.locked()},
                Columns{
                    Group{"Postal address", {
                        Line{Label{"Title"}, Box{ff.title}},
                        Line{Label{"Street"}, Box{ff.street}.columns(44)},
                        Line{Button{"Suburb"}.tip("Australia suburb ").on_click([this] { pick_suburb(); }),
                             Box{ff.suburb}.columns(44).on_leave([this] { check_suburb(); })},
                        Line{Button{"Postcode"}
                                 .tip("Lclick by Postcode (or char_type), Rclick by Name  - Postcode for NAT00085 file")
                                 .on_click([this] {
                                     pick_postcode("Client's Postcode of Postal Address selection", Order::as_typed);
                                 })
                                 .on_right_click([this] {
                                     pick_postcode("Client's Postcodeof the Postal Address selection", Order::name);
                                 }),
                             Box{ff.postcode2}.upper()
                                 .on_enter([this] { pvret = false; })
                                 .on_leave([this] { check_postcode(); }),
                             Description{[this] { return state(); }},
                             Button{"State_id"}.tip("Display of State_id").on_click([this] { list_states(); })},
                    }},
                    Group{"Telephone and e-mail", {
                        Line{Label{"Home phone"}, Box{ff.tele_home}},
                        Line{Label{"Work phone (office)"}, Box{ff.tele_work}},
                        Line{Label{"Mobile no."}, Box{ff.mobile}},
                        Line{Label{"Fax no."}, Box{ff.fax}},
                        Line{Label{"E-mail"}, Box{ff.email}.columns(36)},
                    }},
                },
                Group{"Comments", {
                    Line{Box{rr.comment1}},
                    Line{Box{rr.comment2}},
                    Line{Box{rr.comment3}},
                }},
                Columns{
                    Group{"Apprent Contract information :", {
                        Line{Label{"Contract Id (COT)"}, Box{ff.contractid}},
                        Line{Label{"Client id (DELTA id)"}, Box{ff.client_app}},
                    }},
                    Group{"SkillsVIC Contract information :", {
                        Line{Label{"PurchaseID"}, Box{ff.pci}},
                        Line{Label{"Purch Sched ID"}, Box{ff.pcsi}},
                    }},
                },
            },
            // Return is not held up by the postcode list.
            .buttons = {Button{"Return"}.primary()
                            .on_press([this] { pvret = true; })
                            .on_enter([this] { pvret = false; })
                            .on_click([this] { pvret = false; desk.close(); })},
            .close_box = false,
        };
    }
    // clang-format on

private:
    std::string_view state() const {
        return states.has(ff.state_id) ? states.describe(ff.state_id) : " Undfine ?";
    }

    void list_states() { browsen(desk, states.by_code(), "State Identifier listing"); }

    void take(const Postcode* row) {
        if (row != nullptr) take_postal(ff, *row);
    }

    void pick_suburb() {
        take(browseyn(desk, data.postcode.by_detail.near(name_key(ff.suburb)),
                      "Client's Suburb selection (NAT00085)"));
    }

    void check_suburb() {
        const Postcode* first = ff.suburb.blank() ? nullptr : data.postcode.by_detail.find(ff.suburb);
        if (first == nullptr) return pick_suburb();
        // Many names recur in several states: passing through the box must not move the client to another.
        const Postcode* present = find_suburb(data, ff.postcode2, ff.suburb);
        take(present ? present : first);
    }

    void pick_postcode(std::string_view title, Order order) {
        const Lookup postcodes{desk, ff.postcode2, codes_of(data.postcode)};
        take(row_at<Postcode>(postcodes.choose(title, Pick::with_cancel, order)));
    }

    void check_postcode() {
        if (ff.postcode2.blank() || std::exchange(pvret, false)) return;
        const auto suburbs = data.postcode.by_code.equal_to(ff.postcode2);
        if (suburbs.count() == 1) return take(suburbs.first());
        pick_postcode("Client's Postcode of the Postal Address selection", Order::code);
        pvret = true;
    }

    Desk& desk;
    const Database& data;
    Client& ff;
    ClientComments& rr;
    bool& pvret;
    const CodeList states = family(data.classif2, "STATE_ID");
};

}  // namespace

void nat081(Desk& desk, const Database& data, Client& ff, ClientComments& rr, bool& pvret) {
    desk.show(ContactDialog{desk, data, ff, rr, pvret}.form());
}

}  // namespace quendra::clients
