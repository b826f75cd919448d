// The class enrolment screen.
#include "clients/enrol.h"
#include "clients/forms.h"
#include "enrolments/forms.h"
#include "shell/browse.h"
#include "shell/buttons.h"
#include "shell/tidy.h"
#include "table/copy.h"

namespace quendra::clients {
namespace {

enum class Sorting { by_id, by_name };

class ClassScreen {
public:
    ClassScreen(Desk& desk, Database& data) : desk(desk), data(data) {
        if (const Class* first = classes().first()) ff = *first;
    }

    // clang-format off
    Form form() {
        return {
            .caption = "Enrolment Entry -- NAT00120 for Trog " + systrog,
            .buffers = {ff},
            .body = {
                Columns{
                    Group{"Class", {
                        Line{either(Button{"Client_Id"}, &ClassScreen::choose_class)
                                 .tip("Class listing (Lclick by Class, Rclick by Classname)"),
                             Box{ff.class_}.locked(),
                             Description{[this] { return ff.classname.str(); }}},
                        Line{Label{"Location"}, Description{[this] { return location(); }}},
                        Line{Label{"Course"}, Description{[this] { return course(); }}},
                        Line{Label{"Module"}, Description{[this] { return module(); }}},
                        Line{Description{[this] { return acfe_program(); }}},
                    }},
                    Group{"Delivery", {
                        detail([this] { return "State_funding: " + ff.st_fund; }),
                        detail([this] { return "Delivery: " + ff.dsi; }),
                        detail([this] { return "Scheduled hours: " + ff.sch_hr; }),
                        detail([this] { return "Local funding: " + ff.local_fund; }),
                        detail([this] { return "Activity start: " + ff.enrl_start + "  Activity End: " + ff.enrl_end; }),
                    }},
                },
                Grid{enrolled}.headings({"Surname", "Firstname", "Client"}),
            },
            .buttons = {
                either(Button{"Sorting"}, &ClassScreen::sort).tip("Lclick by Client id, Rclick by Surname"),
                template_button([this] { return hh().template_; }, [this] { enrolments::lay120(desk, data); }),
                Gap{},
                either(Button{"Enrolment Entry"}, &ClassScreen::enrol_clients).primary()
                    .tip("Enrol client(s) into the class, Lclick by ID, Rclick by Surname"),
                Button{"Return"}.on_click([this] { tidy_after(desk, data, data.nat00120); desk.close(); }),
            },
            .fills_screen = true,
            .refresh = [this] { list_enrolled(); },
        };
    }
    // clang-format on

private:
    Button either(Button button, void (ClassScreen::*action)(Sorting)) {
        return button.on_click([this, action] { (this->*action)(Sorting::by_id); })
            .on_right_click([this, action] { (this->*action)(Sorting::by_name); });
    }

    Line detail(const Live<std::string>& text) const {
        return {Description{[this, text] { return ff.class_.blank() ? "" : text(); }}};
    }

    std::string location() const {
        const Location* row = data.nat00020.by_trogtpl.find(systrog + ff.tpl);
        return row ? row->tpl + " - " + row->tpl_name.str() : "";
    }

    std::string course() const {
        const Course* row = data.nat00030.by_trogcourse.find(systrog + ff.course);
        return row ? row->course + " - " + row->coursename.str() : "";
    }

    const Module* taught() const { return data.nat00060.by_trogmodule.find(systrog + ff.module); }
    std::string module() const {
        return taught() ? taught()->module + " - " + taught()->modulename.str() : "";
    }
    std::string acfe_program() const { return taught() ? "ACFE program : " + taught()->acfe : ""; }

    const EnrolmentTemplate& hh() const { return data.layout12.read(); }
    View<Class> classes() const { return data.nat00070.by_class_key.starting_with(sysclass); }

    void choose_class(Sorting order) {
        List<Class> tmpx =
            order == Sorting::by_id
                ? classes().near(ff.class_key)
                : data.nat00070.by_classname.within(&Class::class_key, sysclass).near(name_key(ff.classname));
        if (const Class* picked =
                browseyn(desk, std::move(tmpx).only({"class", "classname"}), "CLASS selection")) {
            ff = *picked;
        }
    }

    void sort(Sorting order) { sorting = order; }

    void list_enrolled() {
        auto rows = data.nat00120.by_class_key.equal_to(ff.class_key).rows();
        std::ranges::stable_sort(rows, {}, [this](const Enrolment* row) {
            return sorting == Sorting::by_name ? full_name(*row) : std::string{row->trogclient.view()};
        });
        enrolled.show(
            List{rows}.only({"surname", "firstname", "client", "dsi", "outcome", "sch_hr", "commence",
                             "st_fund", "fee_type", "enrl_start", "enrl_end", "pr_outcome", "local_fund"}));
    }

    void enrol_clients(Sorting order) {
        if (ff.class_.blank()) return desk.tell(no_class_chosen());
        const View<Client> own = order == Sorting::by_id
                                     ? data.nat00080.by_trogclient.starting_with(systrog)
                                     : data.nat00080.by_name.within(&Client::trogclient, systrog);
        const List<Client> clients = own.list().only(
            {"client", "surname", "firstname", "sex", "birthdate", "postcode", "contractid", "client_app"});
        const auto marked =
            browsexl(desk, clients, "Select students for " + ff.class_ + " : " + ff.classname);
        if (!marked) return;

        std::int64_t added = 0;
        for (const std::size_t row : *marked) added += add(clients[row]) ? 1 : 0;
        desk.notice("total records added =" + right_aligned(added, 4) + " out of " +
                    right_aligned(std::ssize(*marked), 4) + " records");
    }

    /// Returns false for a client who is in the class already.
    bool add(const Client& client) {
        const Enrolment* stored = enrolment_of(data, client.trogclient, ff.class_key);
        if (stored == nullptr) {
            data.nat00120.append(new_enrolment(client));
        } else if (data.nat00120.is_marked(*stored)) {
            data.nat00120.recall(*stored);
        } else {
            return false;
        }
        return true;
    }

    Enrolment new_enrolment(const Client& client) const {
        Enrolment row = copy_by_name(ff, copy_by_name<Enrolment>(hh()));
        row.surname = client.surname;
        row.firstname = client.firstname;
        row.client = client.client;
        row.trogclient = client.trogclient;
        row.contractid = client.contractid;
        row.client_app = client.client_app;
        row.tution_fee.clear();
        if (!hh().template_) {  // The switch governs these four alone.
            row.outcome.clear();
            row.commence.clear();
            row.fee_type.clear();
            row.pr_outcome.clear();
        }
        return row;
    }

    Desk& desk;
    Database& data;
    const Text<10> systrog = data.collection().systrog;
    const std::string sysclass = data.collection().sysclass();
    Class ff;
    Sorting sorting = Sorting::by_id;
    GridState enrolled;
};

}  // namespace

void nat80enr(Desk& desk, Database& data) {
    desk.show(ClassScreen{desk, data}.form());
}

}  // namespace quendra::clients
