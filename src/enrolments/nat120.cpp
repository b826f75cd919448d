// The class enrolment entry form.
#include "enrolments/class_list.h"
#include "enrolments/edit120.h"
#include "enrolments/enrol.h"
#include "enrolments/forms.h"
#include "enrolments/place.h"
#include "records/code_list.h"
#include "records/commencement.h"
#include "shell/buttons.h"
#include "shell/spreadsheet.h"

namespace quendra::enrolments {
namespace {

// Shows the enrolments of one class of the current collection and enrols marked clients into it.
// load sets the current class and its working copy ff together, and the boxes, descriptions and
// actions work from these. The grid is filled anew at a refresh, so actions such as sorting just
// change the state. Clients are marked on lists made once, and enrol adds the rows.
constexpr const char* class_title = "Class selection";

List<Client> pick_list(const View<Client>& clients) {
    return clients.list().only({"client", "surname", "firstname", "sex", "birthdate", "postcode",
                                "contractid", "client_app", "pci", "pcsi"});
}

class ClassEnrolmentForm {
public:
    ClassEnrolmentForm(Desk& desk, Database& data) : desk(desk), data(data) {
        prepare_commencement(data);
        // fill_grid reads enrolments by this tag at a refresh, so it is prepared before the form
        // opens.
        data.nat00120.by_class_key.prepare();
        load(classes.first());
    }

    // clang-format off
    Form form() {
        return {
            .caption = "Enrolment Entry -- NAT00120 for Trog " + systrog,
            .buffers = {ff},
            .body = {
                Columns{
                    Group{"Class", {
                        Line{Button{"Class "}.tip("Class listing (Lclick by Class, Rclick by Classname)")
                                 .on_click([this] { pick_class(one_per_id()); })
                                 .on_right_click([this] { pick_class(classes_by_name(data)); }),
                             Box{ff.class_}.upper().on_leave([this] { check_class(); }),
                             Description{[this] { return ff.classname.str(); }}},
                        Line{Label{"TPL :"}, named_code(ff.tpl, locations_of(data, systrog))},
                        Line{Label{"Course :"}, named_code(ff.course, courses_of(data, systrog))},
                        Line{Label{"Module :"}, named_code(ff.module, modules_of(data, systrog))},
                    }},
                    Group{"Delivery", {
                        detail([this] { return "State_funding: " + ff.st_fund; }),
                        detail([this] { return "Delivery: " + ff.dsi; }),
                        detail([this] { return "Scheduled hours: " + ff.sch_hr; }),
                        Line{detail([this] { return "Local funding: " + ff.local_fund; }),
                             Label{[this] { return "ACFE program : " + its_module().acfe; }}.visible(false)},
                        detail([this] {
                            return "Activity start: " + ff.enrl_start + "  Activity End: " + ff.enrl_end;
                        }),
                    }},
                },
                Grid{grid},
            },
            .buttons = current.foot([this] { return classes; }, [this](const Class* row) { load(row); }, {
                Button{"Sorting"}.tip("Lclick by Client id, Rclick by Surname")
                    .on_click([this] { sel_label1 = Sort::trogclient; })
                    .on_right_click([this] { sel_label1 = Sort::name; }),
                Button{"Class list"}.tip("Export current class enrolments into Excel file ")
                    .on_click([this] { open_as_spreadsheet(data, mrg12080(data, ff)); }),
                template_button([this] { return data.layout12.read().template_; },
                                [this] { lay120(desk, data); }),
                Gap{},
                Button{"Edit"}.on_click([this] { edit(); })
                    .tip("Highlight a particular Client, and press [Edit] to edit the client's "
                         "enrolment record"),
                Button{"Enrolment Entry"}.primary()
                    .tip("Enrol client(s) into the class, Lclick by ID, Rclick by Surname")
                    .on_click([this] { enter(clients_by_id, ""); })
                    .on_right_click([this] { enter(clients_by_surname, "0000"); }),
                tidying_return_button(desk, data, data.nat00120),
            }),
            .fills_screen = true,
            .refresh = [this] { fill_grid(); },
        };
    }
    // clang-format on

private:
    enum class Sort { trogclient, name };

    static Description named_code(TextRef code, const CodeList& codes) {
        // The reference still points at the field in ff, so the text follows when load assigns
        // another class. A code missing from the list shows as nothing.
        return Description{
            [=] { return codes.has(code) ? code + " - " + std::string{codes.describe(code)} : ""; }};
    }

    Description detail(const Live<std::string>& text) const {
        // Asks the current row and not ff, whose class_ may be typed over and not yet checked.
        return Description{[this, text] { return current.value().class_.blank() ? "" : text(); }};
    }

    Module its_module() const {
        // The key is systrog and the module code together. An unknown module gives a blank record,
        // so callers need no test for null.
        const Module* row = data.nat00060.by_trogmodule.find(systrog + ff.module);
        return row ? *row : Module{};
    }

    void load(const Class* row) {
        current = row;
        // Without a class, class_key is sysclass alone. check_class then finds its key equal for a
        // blank box, and returns without opening the list.
        ff = row ? *row : Class{.class_key = sysclass};
    }

    void fill_grid() {
        const View<Enrolment> enrolled = enrolments_of(data, ff.class_key);
        const auto name = [](const Enrolment& row) { return joined(row.surname, row.firstname); };
        // Rows with equal keys keep their order of entry, because sorted is stable.
        refill(grid, sel_label1 == Sort::name ? sorted(enrolled, name) : sorted(enrolled, &Enrolment::client),
               Enrolment::layout().only({"surname", "firstname", "client", "dsi", "outcome", "sch_hr",
                                         "commence", "st_fund", "fee_type", "enrl_start", "enrl_end",
                                         "pr_outcome", "local_fund", "crscomm", "eligexem", "vetfeeh",
                                         "anzsic", "class_key"}));
    }

    void edit() {
        const Enrolment* highlighted = grid.highlighted<Enrolment>();
        // Without a highlighted row, edit120 gets a blank client id.
        edit120(desk, data, ff, its_module(), highlighted ? highlighted->client : Text<10>{});
    }

    View<Class> one_per_id() const {
        // find gives one row for a key, so of several rows with the same class_key just that one
        // passes this test of addresses. Three rows of one class are listed once.
        return classes.where([this](const Class& row) { return classes.find(row.class_key) == &row; });
    }

    void check_class() {
        const std::string key = sysclass + ff.class_;
        // load sets class_key but typing changes class_ alone, so a difference shows that the id
        // was typed over. If there is none, the class isn't loaded again.
        if (ff.class_key == key) return;
        const Class* typed = classes.find(key);
        // An unknown id opens the list near it. Closing that without a choice loads no class,
        // whereas pick_class goes back to the current one.
        load(typed ? typed : browsey(desk, one_per_id().near(key).only({"class", "classname"}), class_title));
    }

    void pick_class(const View<Class>& listed) {
        const Class* picked =
            browseyn(desk, listed.list_at(current.row()).only({"class", "classname"}), class_title);
        // Loading the current row again also undoes an id that was typed over but not accepted.
        load(picked ? picked : current.row());
    }

    void enter(const List<Client>& tmp, const Text<4>& hourattend) {
        if (ff.class_.blank()) {
            desk.tell(
                error("Class code is empty !", "Error !! You can't select any students for empty class"));
            return;
        }
        // Cancel adds and reports nothing. enrol runs before the message, and its count can be
        // lower than the number marked.
        if (const auto chosen = select_students(desk, tmp, ff.class_, ff.classname)) {
            report_added(desk, enrol(data, ff, *chosen, hourattend), chosen->size());
        }
    }

    Desk& desk;
    Database& data;
    // The order of these members matters: the client lists below read systrog, so it has to be
    // initialised before them.
    const Text<10> systrog = data.collection().systrog;
    const std::string sysclass = data.collection().sysclass();
    const View<Class> classes = classes_by_key(data);
    // Listed once, so that each entry opens at once: no client changes while the form is open.
    const List<Client> clients_by_id = pick_list(data.nat00080.by_trogclient.starting_with(systrog));
    const List<Client> clients_by_surname =
        pick_list(data.nat00080.by_surname.within(&Client::trogclient, systrog));
    Place<Class> current{data.nat00070};
    Class ff;
    Sort sel_label1 = Sort::trogclient;
    GridState grid;
};

}  // namespace

void nat120(Desk& desk, Database& data) {
    // Set before the form object is built, because its members list the collection's clients
    // twice.
    desk.busy();
    desk.show(ClassEnrolmentForm{desk, data}.form());
}

}  // namespace quendra::enrolments
