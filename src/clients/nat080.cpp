// The client form.
#include "clients/client_rules.h"
#include "clients/details.h"
#include "clients/enrol.h"
#include "clients/forms.h"
#include "clients/listings.h"
#include "clients/newclnt.h"
#include "clients/school_and_birth.h"
#include "records/commencement.h"
#include "records/standard.h"
#include "shell/buttons.h"
#include "shell/entry_form.h"
#include "shell/find.h"
#include "table/copy.h"

namespace quendra::clients {
namespace {

constexpr const char* client_title = "Client selection";
// Serves both as the button's caption and as the name that pick_english passes to desk.focus, so
// the two must stay the same.
constexpr const char* contact_caption = "Client contact details";

// Keeps the organisation's clients on top of EntryForm, which supplies the current row ff and the
// moves between rows. Loading a row also loads its comments into rr and the school and birth
// boxes; refresh then fills in what follows from other boxes. On saving, check runs the rules,
// brings the detail flags and the names in enrolments and awards into line, and store writes the
// client and then the comments. Rows are keyed by trogclient, which rebuild_key joins from systrog
// and client.
class ClientForm : public EntryForm<Client> {
public:
    // The base is built before this class's own members, so the systrog is read from the
    // collection here and not from the member below.
    ClientForm(Desk& desk, Database& data)
        : EntryForm(desk, data, data.nat00080, data.nat00080.by_trogclient, data.collection().systrog) {}

private:
    // clang-format off
    Form form() override {
        // The first postcode button offers these rows only; the second, for Australia post, offers
        // the whole table.
        const CodeList victoria = codes_of(data.postcode, [](const Postcode& row) { return row.state_id == "02"; });
        return {
            .caption = "Client Entry -- NAT00080 for Trog " + systrog,
            .buffers = {ff},
            .body = {Columns{
                Stack{
                    Group{"Client", {
                        Line{Button{"Client id"}.tip("List by Client Identifier").enabled(editing())
                                 .on_click([this] { list_by_id(); }),
                             Box{ff.client}.locked(),
                             Gap{},
                             template_button([this] { return hh().tmplate_on; }, [this] { lay080(desk, data); },
                                             "To edit the client template and setting "),
                             Button{"Client list"}.tip("Export client information into Excel file ")
                                 .on_click([this] { desk.busy(); mrg81080(data); })},
                        Line{Button{"Surname"}.tip("List by Student Surname").on_click([this] { list_by_surname(); }),
                             Box{ff.surname}.upper().on_leave([this] { check_surname(); })},
                        Line{Label{"First name"}, Box{ff.firstname}.upper().on_leave([this] { check_firstname(); })},
                        codes.sex.line(),
                        school.birth_line(),
                    }},
                    Group{"Home", {
                        Line{postcode_button("Postcode", victoria)
                                 .tip("Lclick by Postcode (or char_type), Rclick by Name  - Victoria only"),
                             codes.postcode_box(pvret),
                             codes.post_box_warning(),
                             postcode_button("Australia post", codes_of(data.postcode))
                                 .tip("Lclick by Postcode (or char type), Rclick by Name - Australia")},
                        Line{Label{"Suburb"}, Box{ff.suburbr}.locked()},
                    }},
                    Group{"Schooling", {
                        school.level_line(),
                        school.level_year_line(),
                        Line{Label{"Victorian student Number (VSN)"},
                             Box{ff.vsn}.on_leave([this] { return check_student_number(); })},
                    }},
                },
                Stack{
                    Group{"Background", {
                        codes.atsi.line(),
                        codes.language.line(),
                        school.labour_line(),
                        codes.country.line(
                            codes.country.button()
                                .on_click([this] { bypass = true; codes.country.pick(); })
                                .on_right_click([this] { bypass = true; codes.country.pick(Order::name); }),
                            codes.country.box().on_leave([this] { bypass = true; codes.country.check(); })),
                    }},
                    Group{"Learning needs", {
                        flag_line(codes.disab_flag, ff.disab_flag,
                                  Button{" Disability Type Selection"}
                                      .tip("Disablity code selection (11/12/13/14/15/16/17/18/19/99)"),
                                  [this] { nat090(desk, data, ff); recall_details(data.nat00090); },
                                  [this] { codes.list_disability_types(); }),
                        flag_line(codes.prior_edu, ff.prior_edu,
                                  Button{"Prior Ed Type Selection"}
                                      .tip("Prior education achiement code selection "
                                           "(008/410/420/511/514/521/524/990/992)"),
                                  [this] { nat100(desk, data, ff); recall_details(data.nat00100); },
                                  [this] { list_achievements(); }),
                        school.at_school_line([this] { bypass = false; }),
                        codes.english_line(codes.eng_spoken.button().on_click([this] { pick_english(); }),
                                           codes.eng_spoken.box().on_leave([this] { check_english(); })),
                    }},
                },
            }},
            .buttons = buttons({
                Button{Picture::find, "Find a client"}.visible(editing()).on_click([this] { find(); }),
                Button{contact_caption}.tip("Student's other contact detail").on_click([this] { edit_contact(); }),
                listing_button("Enrolments", list_enrolments)
                    .tip("Enrolment listing for this student- Lclick for current Trog+refer_year+stat_group, "
                         "Rclick for all"),
                listing_button("Award", list_awards)
                    .tip("Award listing for this client -Lclick for current , Rclick for all"),
                Button{"Enrol"}.tip("Enrol student in classes for Trog+refer_year+stat_groupl").visible(editing())
                    .enabled([this] { return !is_deleted(); }).on_click([this] { enrol(desk, data, ff); }),
            }),
            .fills_screen = true,
            .refresh = [this] { refresh(); },
        };
    }

    Button postcode_button(const char* caption, const CodeList& postcodes) {
        // The list is captured by value because form's local list is gone by the time the button
        // is clicked.
        return Button{caption}.on_click([this, postcodes] { codes.pick_postcode(postcodes, Order::as_typed); })
                              .on_right_click([this, postcodes] { codes.pick_postcode(postcodes, Order::name); });
    }

    Button listing_button(const char* caption, decltype(&list_awards) list) {
        // The client number is read at the click, so the same button serves whichever client is
        // then on screen. Both listing functions must keep the same signature to fit the
        // parameter.
        return Button{caption}.on_click([this, list] { list(desk, data, ff.client, Scope::current); })
                              .on_right_click([this, list] { list(desk, data, ff.client, Scope::all); });
    }

    /// A flag whose "Y" leads to a dialog of details.
    Line flag_line(const CodeBox& code, const Text<1>& flag, Button types, const Action& choose_types,
                   const Action& list_types) {
        // The code and flag are captured by reference, so callers must pass members that outlive
        // the form, as codes and ff do.
        return {code.button().on_right_click(list_types).on_click([&code, &flag, choose_types] {
                    // Picking opens the dialog only on a change to Y: N to Y opens it, Y to Y does
                    // not. The types button is there for reopening it.
                    const bool was_set = flag == "Y";
                    code.pick();
                    if (flag == "Y" && !was_set) choose_types();
                }),
                code.box().skipped([this] { return bypass; })
                    .read_only([this, &flag] { return bypass && flag == "Y"; })
                    .on_leave([&code, &flag, choose_types] {
                        // The check comes first because the dialog depends on the flag as it
                        // stands afterwards. Unlike the button, leaving the box with a Y opens the
                        // dialog even if it was Y before.
                        code.check();
                        if (flag == "Y") choose_types();
                    }),
                Description{code.description()},
                types.visible([&flag] { return flag == "Y"; }).on_click(choose_types)};
    }
    // clang-format on

    // Opening and moving.

    void open() override {
        desk.busy();
        prepare_numbering(data);
        prepare_commencement(data);
        data.nat00080.by_name.prepare();
        data.nat00080.by_surname.prepare();
        data.nat00090.by_trogclient.prepare();
        data.nat00100.by_trogclient.prepare();
        data.nat00120.by_trogclient.prepare();
        data.nat00130.by_trogclient.prepare();
        // The base opens last, once the indexes that this form searches have been prepared.
        EntryForm::open();
    }

    // Read anew at each call, so a template edited from this form applies to the next new client.
    const ClientTemplate& hh() const { return data.layout80.read(); }

    Client new_row() override {
        Client row = hh().tmplate_on ? copy_by_name<Client>(hh()) : Client{};
        // Set after the template is copied, so that the new number replaces whatever the copy
        // brought along.
        row.client = newclnt(data, systrog);
        return row;
    }

    void rebuild_key(Client& row) const override { row.trogclient = systrog + row.client; }

    void loaded(const Client* row) override {
        // The key comes first: the comments lookup and drop_leftover below both search by
        // ff.trogclient.
        rebuild_key(ff);
        school.loaded();
        const ClientComments* comments = data.nat00081.by_trogclient.find(ff.trogclient);
        // With no row on screen, or no comments for it, rr is emptied, so one client's comments
        // cannot be carried over to the next.
        rr = row && comments ? *comments : ClientComments{};
        if (newdata && stored() == nullptr) {
            drop_leftover(data.nat00090);
            drop_leftover(data.nat00100);
        }
    }

    /// What was ticked under this number, for a client who was never saved or is gone, is somebody else's.
    /// Marking the row is not enough, since the dialogs show a marked one.
    template <RowType Row>
    void drop_leftover(ClientDetails<Row>& details) {
        if (const Row* row = details_of(details, ff)) {
            details.mark(*row);
            details.pack();
        }
    }

    void refresh() {
        // The detail boxes may be passed over only for a stored client with both flags filled;
        // otherwise the user has to be able to stop at them.
        if (newdata || ff.disab_flag.blank() || ff.prior_edu.blank()) bypass = false;
        codes.follow_language();
        school.follow_level();
        // A postal postcode already present ends the step, so a postal address that differs from
        // the home one is not overwritten.
        if (!ff.postcode2.blank()) return;
        // Copies the home postcode once: with 3000 at home and no postal code, both become 3000
        // and the next refresh stops above. While the home postcode is blank too, each refresh
        // tries again.
        ff.postcode2 = ff.postcode;
        if (const Postcode* residence = codes.residence()) {
            take_postal(ff, *residence);
            ff.suburbr = residence->detail;
        }
    }

    void list_by_id() { pick_own(view().near(ff.trogclient), client_title, forced_if(ff.client.blank())); }

    void list_by_surname() {
        // The surname index is not ordered by organisation, so the rows are narrowed to this
        // systrog.
        const auto by_surname = data.nat00080.by_surname.within(&Client::trogclient, systrog);
        // A deleted row cannot serve as the place to start, so the list opens near its surname
        // instead, or at the beginning when there is no client number.
        pick_own(is_deleted() ? by_surname.near(ff.client.blank() ? "" : ff.surname.trimmed())
                              : by_surname.list_at(current()),
                 client_title, forced_if(ff.client.blank()));
    }

    void find() {
        // Null means that no client was chosen, and the row on screen stays.
        if (const Client* found = find_client(desk, data, ff)) load(found);
    }

    // The boxes.

    bool is_nameless() const { return newdata && ff.surname.blank() && ff.firstname.blank(); }

    View<Client> namesakes() const {
        return data.nat00080.by_name.equal_to(full_name(ff))
            .within(&Client::trogclient, systrog)
            .where([this](const Client& row) {
                // The index is searched by the joined name, so each part is compared again to keep
                // only rows that match in both.
                return row.surname == ff.surname && row.firstname == ff.firstname;
            });
    }

    void check_surname() {
        // A new client with neither name filled passes quietly, so the user can move about an
        // untouched form. Otherwise a blank surname brings a message, but the box does not hold
        // the user.
        if (is_nameless() || !ff.surname.blank()) return;
        desk.tell(error("must be a valid text of client's Surname", "Error (001) !! Blank Client's surname"));
    }

    void check_firstname() {
        if (is_nameless()) return;
        if (ff.firstname.blank()) {
            desk.tell(error("must be a valid text of client's first Name",
                            "Error (001) !! Blank client's First name"));
        } else if (newdata && !namesakes().empty()) {
            // This only shows the namesakes; whether to go on is asked when the client is saved.
            browsen(desk, namesakes().list(), "Client with same Surname+Firstname already in the system ! ");
        }
    }

    void check_english() {
        // A language that is exempt needs no answer on spoken English, so its box is not checked.
        if (!is_english_exempt(ff.language)) codes.eng_spoken.check();
        if (newdata) edit_contact();
    }

    void pick_english() {
        codes.eng_spoken.pick();
        // A new client is led straight on to the contact details, while for a stored one the
        // button is merely given the focus.
        newdata ? edit_contact() : desk.focus(contact_caption);
    }

    Focus check_student_number() {
        // Trimmed before the check, so that the number tested is the number kept. A refused number
        // keeps the user in the box.
        ff.vsn = ff.vsn.trimmed();
        return desk.refuses(check_vsn(ff.vsn)) ? Focus::stays : Focus::moves;
    }

    void edit_contact() { nat081(desk, data, ff, rr, pvret); }

    void list_achievements() {
        browsen(desk, family(data.classif3, "PRIOR_EDU", FamilyOrder::code).by_code(), achievements_title);
    }

    template <RowType Row>
    void recall_details(ClientDetails<Row>& details) {
        // The dialog also shows a marked row, so the row is made live again after it. If the user
        // ended with N, follow_flag marks it once more at the save.
        if (const Row* row = details_of(details, ff)) details.recall(*row);
    }

    // Save and Delete.

    bool check() override {
        // The date is edited in school's own boxes and must be brought into ff before the rules
        // below read it.
        ff.birthdate = school.birthdate();
        if (desk.refuses(check_completeness(ff))) return false;
        if (is_duplicate()) {
            desk.tell(error("client already defined !", "Error (005) !! Duplicate client "));
            return false;
        }
        if (desk.refuses(check_school_level(ff, data))) return false;
        if (stays_past_year_12(ff)) {  // Either answer ends the save.
            desk.ask({"Students complete year 12, still attending school !",
                      "Warning !! Atschool =Y vs HSLC=12 ", Icon::information});
            return false;
        }
        if (desk.refuses(check_person(ff, data))) return false;
        // The result is dropped on purpose of flow: a doubtful age is shown to the user, but the
        // save goes on.
        desk.refuses(doubt_age(ff, data));
        if (desk.refuses(check_background(ff, data))) return false;

        // The last question comes before the first write, so that a save is one commit.
        const bool wanted = goes_on_despite_namesakes();
        update_related_rows();
        return wanted;
    }

    bool goes_on_despite_namesakes() {
        // Marked clients count here as well, unlike in check_firstname, so a namesake who was
        // deleted also raises the question.
        const View<Client> others = namesakes().with_marked();
        // The tests run from left to right and the question comes last, so it is put only for a
        // new client not yet stored who has at least one namesake.
        return !newdata || stored() != nullptr || others.empty() ||
               browseyn(desk, others.list(),
                        "Client with same Surname+Firstname already in the system ! press [X] to abort the "
                        "action");
    }

    void update_related_rows() {
        // May set the flags in ff back to N, so it has to run before the client row is written.
        follow_flag(data.nat00090, ff.disab_flag, "no data found in NAT00090, Disability flag default to  N");
        follow_flag(data.nat00100, ff.prior_edu,
                    "no data found in NAT00100, Prior Education flag default to  N");
        // What has been reported keeps the name under which it was reported.
        rename_in(data.nat00120,
                  [this](const Enrolment& row) { return row.class_key.starts_with(sysclass); });
        // An award has no collection test: a blank report_in alone leaves it open to the new name.
        rename_in(data.nat00130, [](const Completion& row) { return row.report_in.blank(); });
    }

    template <RowType Row>
    void follow_flag(ClientDetails<Row>& details, Text<1>& flag, std::string_view missing) {
        if (const Row* row = details_of(details, ff)) {
            // The details are kept in step with the flag: N marks the row, and a later Y brings
            // the same ticks back. With no row at all, a Y has nothing behind it and is turned to
            // N below.
            flag == "N" ? details.mark(*row) : details.recall(*row);
        } else if (flag == "Y") {
            desk.notice(missing);
            flag = "N";
        }
    }

    void rename_in(auto& rows, auto is_open) {
        // Marked rows are renamed too, so one that is recalled later carries the present name. The
        // change leaves trogclient alone, the key by which the loop finds its rows.
        for (const auto& row : rows.by_trogclient.equal_to(ff.trogclient).with_marked().where(is_open)) {
            rows.change(row, [this](auto& renamed) {
                renamed.surname = ff.surname;
                renamed.firstname = ff.firstname;
            });
        }
    }

    void store() override {
        EntryForm::store();
        // Blank comments are written only over an existing row, so that clearing the text takes
        // effect without giving every client an empty row.
        if (has_text(rr) || data.nat00081.by_trogclient.contains(ff.trogclient))
            store_details(data.nat00081, ff, rr);
    }

    Deletion deletion(const Client& row) const override {
        return {"Confirmation for deleting the client", "Client Id :", row.client.str(),
                "Name : ", row.surname.str() + "  " + row.firstname.str()};
    }

    void remove(const Client& row) override {
        // The comments are found through the client's key and marked along with the client.
        // Enrolments, awards and detail rows are not touched here, which is why a reused number
        // has to go through drop_leftover.
        if (const ClientComments* comments = details_of(data.nat00081, row)) data.nat00081.mark(*comments);
        table.mark(row);
    }

    // Read once, when the form is built: the key, the searches and the caption all rely on it
    // staying the same while the form is open.
    const Text<10> systrog = data.collection().systrog;
    const std::string sysclass = data.collection().sysclass();
    const CodeBoxes codes{desk, data, ff, Purpose::client};
    // Takes codes and ff, so it must stay declared below codes, which is initialised first.
    SchoolAndBirth school{desk, codes, ff, data.collection().ref_yr};
    // Filled by loaded, handed to the contact dialog along with the client, and written by store.
    ClientComments rr;
    /// On the way from the country to the at-school box, a stored client's detail dialogs do not open again.
    bool bypass = false;
    bool pvret = false;
};

}  // namespace

void nat080(Desk& desk, Database& data) {
    ClientForm{desk, data}.run();
}

}  // namespace quendra::clients
