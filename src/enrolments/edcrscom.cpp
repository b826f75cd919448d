// The form on which a client's course commencement dates are set by hand.
#include "enrolments/commencement_rules.h"
#include "enrolments/forms.h"
#include "enrolments/lists.h"
#include "enrolments/place.h"
#include "shell/buttons.h"
#include "shell/find.h"

namespace quendra::enrolments {
namespace {

// Shows a client's course commencement dates, a line for each distinct code and date, and writes
// the edited ones back to the enrolments. load puts a client in the buffer and display fills the
// lines; open then unlocks one line and lists the classes behind it, check_date questions a late
// date, and save writes and reads again. Opening a line calls display first, so at most one line
// carries an unsaved date. Handlers and open_row hold addresses inside the form object, which must
// therefore stay in place while it is shown.
constexpr Colour course_grey = 0xC0C0C0, module_grey = 0xE0E0E0, list_grey = 0xE6E6E6;
constexpr Colour course_teal = 0x408080, module_green = 0x008040, white = 0xFFFFFF;

/// A course or a module, and a date that the client's enrolments in it carry.
struct Commencement {
    Text<12> code;
    Date crscomm;
    // True when the class has no course, so that code is its module's.
    bool module_only = false;
};

/// Of the current collection, by code and then by the date's text.
std::vector<Commencement> commencements_of(const Database& data, const Text<10>& client) {
    const View<Class> classes = classes_by_key(data);
    std::map<std::string, Commencement> distinct;
    for (const Enrolment& enrolment : data.nat00120.by_client.equal_to(client)) {
        const Class* its_class = classes.find(enrolment.class_key);
        // The index is searched by client alone; enrolments whose class is not among those listed
        // for the collection drop out here.
        if (its_class == nullptr) continue;
        const bool module_only = its_class->course.blank();
        const Text<12> code = module_only ? its_class->module.view() : its_class->course.view();
        // The joined key both removes duplicates and gives the order. Three enrolments in one
        // course, two dated 1 March and one undated, make two lines.
        distinct.try_emplace(code + enrolment.crscomm, Commencement{code, enrolment.crscomm, module_only});
    }
    std::vector<Commencement> all;
    all.reserve(distinct.size());
    for (const auto& [key, commencement] : distinct) all.push_back(commencement);
    return all;
}

/// The class of each of the client's enrolments in the group, by module and then by class.
List<Class> classes_taken(const Database& data, const CourseGroup& group, const Text<10>& client) {
    std::vector<Class> taken;
    for (const Enrolment* enrolment : enrolments_in(data, group, client)) {
        taken.push_back(*data.nat00070.by_class_key.find(enrolment->class_key));
    }
    std::ranges::stable_sort(taken, {}, [](const Class& row) { return row.module + row.class_; });
    return List<Class>{taken}.only({"class", "module", "enrl_start"});
}

class CommencementForm {
public:
    CommencementForm(Desk& desk, Database& data, const View<Client>& clients)
        : desk(desk), data(data), clients(clients) {
        // edcrscom opens the form only when there are clients, so there is a first one to load.
        load(clients.first());
    }

    // clang-format off
    Form form() {
        return {
            .caption = "Alter Client Course Commencement Dates for Trog " + systrog,
            .buffers = {ff},
            .body = {
                Group{"Client", {
                    Line{Button{"Client id"}.tip("List by Client Identifier")
                             .on_click([this] { pick(clients.near(ff.trogclient)); }),
                         Box{ff.client}.locked().enabled(false)},
                    Line{Button{"Surname"}.tip("List by Student Surname")
                             .on_click([this] { pick_by_surname(); }),
                         Box{ff.surname}.locked().enabled(false)},
                    Line{Label{"First name"}, Box{ff.firstname}.locked().enabled(false)},
                }},
                Label{"Click on 'Course' or 'Module' to enable change to  course commencement date"},
                Columns{
                    Group{"Commencement dates", date_lines()},
                    Group{"Enrolments", {
                        Description{[this] { return subject.name; }},
                        Grid{ctecc}.background(list_grey).visible([this] { return open_row != nullptr; }),
                    }},
                },
            },
            .buttons = current.foot([this] { return clients; }, [this](const Client* row) { load(row); }, {
                Button{Picture::find, "Find a client"}
                    .on_click([this] { load_or_stay(find_client(desk, data, ff)); }),
                Gap{},
                current.status(),
                Button{"Save "}.primary().on_click([this] { save(); })
                    .tip("Adjust all crscomm values for each course to lowest value displayed above for that "
                         "course"),
                return_button(desk),
            }),
            .fills_screen = true,
            .first_focus = "Client id",
        };
    }

private:
    // Builds a line for every slot of rows once, and visible hides those beyond rows_shown. That
    // lets another client be loaded without rebuilding the form, and the references to the slots
    // stay good because the array never moves its elements.
    std::vector<Control> date_lines() {
        std::vector<Control> lines{
            Line{Label{"Course/Module"}, Label{"Crscomm"}.tip("Course commencement date")}};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Commencement& row = rows[i];
            const std::string name = "crscomm" + std::to_string(i + 1);
            lines.push_back(Line{
                Button{[&row] { return row.code.view(); }}.named("code" + std::to_string(i + 1))
                    .colour([this, &row] { return &row == open_row ? white : Colour{}; })
                    .background([this, &row] { return background_of(row); })
                    .on_click([this, &row, name] { open(row, name); }),
                Box{row.crscomm}.named(name).digits().enabled([this, &row] { return &row == open_row; })
                    .on_leave([this, &row] { return check_date(row.crscomm); }),
            }.visible([this, i] { return i < rows_shown; }));
        }
        return lines;
    }
    // clang-format on

    Colour background_of(const Commencement& row) const {
        // The open line is coloured by what subject_of found, not by module_only. As modules are
        // searched first, a course code that is also a module's shows green.
        if (&row == open_row) return subject.group.module.blank() ? course_teal : module_green;
        return row.module_only ? module_grey : course_grey;
    }

    /// Shows the stored dates: one that was typed and not saved is lost.
    void display() {
        const std::vector<Commencement> all = commencements_of(data, ff.client);
        // At most eight lines fit: of ten pairs, the first eight in order are shown. save goes by
        // the same count.
        rows_shown = std::min(all.size(), rows.size());
        std::copy_n(all.begin(), rows_shown, rows.begin());
        // The slots have just been refilled, so no line may stay open with the subject of the
        // earlier contents.
        open_row = nullptr;
        subject = {};
    }

    void load(const Client* row) {
        // Set first, because the buffer is then copied from it.
        current = row;
        ff = current.value();
        display();
    }

    // With nothing chosen the current client is loaded again, which also drops a typed date that
    // was not saved.
    void load_or_stay(const Client* chosen) { load(chosen ? chosen : current.row()); }

    void pick(const List<Client>& list) {
        if (list.empty()) {
            desk.notice("No data in the file ");
        } else {
            load_or_stay(pick_row(desk, list, "Client selection", forced_if(ff.client.blank())));
        }
    }

    void pick_by_surname() {
        pick(data.nat00080.by_surname.within(&Client::trogclient, systrog).near(ff.surname.trimmed()));
    }

    void open(const Commencement& row, const std::string& box) {
        // Must come first: it closes the open line and restores the stored dates, so currentcc
        // below takes the stored date and not one typed earlier. It refills the slots in place, so
        // row stays valid.
        display();
        open_row = &row;
        currentcc = row.crscomm;
        subject = subject_of(data, row.code);
        ctecc.show(classes_taken(data, subject.group, ff.client));
        // Comes after open_row is set, since the box is enabled only while its line is open.
        desk.focus(box);
    }

    // Measures the date against the start of the class highlighted in the grid, or a blank date if
    // there is none. With a start of 1 March, 5 March brings up the question and 1 March passes. A
    // refusal puts back the last accepted date and keeps the user in the box.
    Focus check_date(Date& typed) {
        const Class* highlighted = ctecc.highlighted<Class>();
        const Date start = highlighted ? highlighted->enrl_start : Date{};
        const Message question{
            .text = "Date entered (" + typed + ")is LATER than current DATE(" + start + ")\nContinue?",
            .icon = Icon::stop};
        if (date_value(typed) > date_value(start) && !desk.ask(question)) {
            typed = currentcc;
            return Focus::stays;
        }
        // From now on a refusal returns to this date, not to the stored one.
        currentcc = typed;
        return Focus::moves;
    }

    void save() {
        for (const Commencement& row : std::span{rows}.first(rows_shown)) {
            // Every shown line with a date is written, not just the open one. Blank ones are
            // passed over, so emptying a box does not erase stored dates.
            if (!row.crscomm.blank()) commence_by_hand(data, ff.client, row.code, row.crscomm);
        }
        // Reads the lines again, since dates that have become equal now share one, and closes the
        // open line.
        display();
    }

    Desk& desk;
    Database& data;
    const View<Client> clients;
    // Initialised from data, which must stay declared above it.
    const Text<10> systrog = data.collection().systrog;
    Place<Client> current{data.nat00080};
    // A copy of the current client: the boxes show it, and the lists open near it.
    Client ff;

    // An array rather than a growing container, because open_row and the handlers keep the
    // addresses of its elements.
    std::array<Commencement, 8> rows;
    std::size_t rows_shown = 0;
    /// The one row whose date may be typed, with what its code names and what its box held before.
    const Commencement* open_row = nullptr;
    Subject subject;
    Date currentcc;
    GridState ctecc;
};

}  // namespace

void edcrscom(Desk& desk, Database& data) {
    const View<Client> clients = data.nat00080.by_trogclient.starting_with(data.collection().systrog);
    // The form's constructor loads the first client, so an empty view must be turned away here.
    if (clients.empty()) {
        desk.tell({"No Clients", "No Clients", Icon::stop});
    } else {
        desk.show(CommencementForm{desk, data, clients}.form());
    }
}

}  // namespace quendra::enrolments
