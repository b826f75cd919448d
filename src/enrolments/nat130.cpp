// The form for qualifications completed.
#include <unordered_set>

#include "enrolments/edit130.h"
#include "enrolments/forms.h"
#include "enrolments/lists.h"
#include "enrolments/place.h"
#include "shell/buttons.h"
#include "shell/spreadsheet.h"

namespace quendra::enrolments {
namespace {

// Shows who has been awarded a course in the collection year and awards it to more clients. load
// moves the current course and its copy ff together, and the grid and exports look up completions
// by the key made from ff. The predicates decide which courses can be reached by stepping, from
// the lists and by typing. award adds the rows, filling year and issue flag from the template when
// it is on.
constexpr const char* course_title = "Course selection";

// Each way of reaching a course admits its own set.

bool is_stepped_through(const Course& course) {
    return !course.qual.one_of("912", "999");
}

bool is_vet(const Course& course) {
    return course.vet_flag == "Y";
}

bool is_listed(const Course& course) {
    // Stricter than stepping: a course also needs the VET flag and a qualification code.
    return is_vet(course) && is_stepped_through(course) && !course.qual.blank();
}

bool may_be_typed(const Course& course) {
    // Compared as text, so 524 is admitted and 912 is not, and a blank code passes because spaces
    // sort before digits. The VET flag isn't asked, while a VET course with code 950 can be picked
    // from the list but not typed.
    return course.qual < "900";
}

bool is_template_on(const Database& data) {
    return data.nat00000[Setting::award_template].misc1.starts_with("Y");
}

/// A client who holds the course already, from whichever year and even if deleted, is passed over. Returns
/// how many were awarded it.
std::size_t award(Database& data, const Course& course, const ClientSet& clients) {
    std::unordered_set<Text<20>> holders;
    // Looks at the course's rows of all years, so a client can be passed over who isn't in the
    // grid, which shows the collection year alone.
    for (const Completion& row : data.nat00130.by_trogcourse.equal_to(course.trogcourse).with_marked()) {
        holders.insert(row.trogclient);
    }
    // With the template off a blank record stands in, so year and flag are stored blank.
    const ControlRecord defaults =
        is_template_on(data) ? data.nat00000[Setting::award_template] : ControlRecord{};
    std::size_t awarded = 0;
    for (const Client* client : clients) {
        // insert fails for a client who is in the set already and adds the others, so a client
        // marked twice is awarded once. With five marked and two of them holders, three rows are
        // added.
        if (!holders.insert(client->trogclient).second) continue;
        // report_in must be the collection year and trogcourse the course's key, or completions_of
        // wouldn't find the new row for the grid.
        data.nat00130.append({.course = course.course,
                              .client = client->client,
                              .surname = client->surname,
                              .firstname = client->firstname,
                              .compl_year = defaults.ref_year,
                              .issue_flag = defaults.stat_group,
                              .report_in = data.collection().ref_yr,
                              .trogcourse = course.trogcourse,
                              .trogclient = client->trogclient});
        ++awarded;
    }
    return awarded;
}

class QualificationForm {
public:
    QualificationForm(Desk& desk, Database& data) : desk(desk), data(data) {
        // Opens on the first VET course, whatever its qualification code. Without one, load gets
        // null and there is no current course.
        load(courses.where(is_vet).first());
    }

    // clang-format off
    Form form() {
        return {
            .caption = "Qualification Entry -- NAT00130 for Trog " + systrog,
            .buffers = {ff},
            .body = {
                Group{"Course", {
                    Line{Button{"Course id"}
                             .tip("Course listing  -- Lclick by Course id,  Rclick by  Coursename ")
                             .on_click([this] { pick_course(courses); })
                             .on_right_click([this] { pick_course(courses_by_name); }),
                         Box{ff.course}.upper().on_leave([this] { check_course(); }),
                         detail([this] { return ff.coursename.str(); })},
                    detail([this] {
                        return "Nominal hours (supervised) : " + ff.curr_hr + ",   Recognite status : " +
                               ff.recognite + ",   Qualification status : " + ff.qual;
                    }),
                    detail([this] {
                        return "Qualification field of education : " + ff.q_foe + ",   ANZSCO : " +
                               ff.anzsco + ",   VET flag : " + ff.vet_flag;
                    }),
                }},
                Grid{grid}.headings({"Client", "Surname", "Firstname", "Comp_year", "issue_flag"}),
            },
            .buttons = current.foot([this] { return courses.where(is_stepped_through); },
                                    [this](const Course* row) { load(row); }, {
                Button{"Sorting"}.tip("Lclick by Client id, Rclick by Name")
                    .on_click([this] { sel_label1 = &data.nat00130.by_trogclient; })
                    .on_right_click([this] { sel_label1 = &data.nat00130.by_name; }),
                Button{"Award list"}
                    .tip("Export  awarded clients for this course into Excel file: Lclick for data based on "
                         "reference year, Rclick for all data")
                    .on_click([this] { list_awards(completions_of(data, trogcourse())); })
                    .on_right_click([this] {
                        list_awards(data.nat00130.by_trogcourse.equal_to(trogcourse()));
                    }),
                template_button([this] { return is_template_on(data); }, [this] { lay130(desk, data); }),
                Gap{},
                Button{"Edit"}.on_click([this] { edit(); })
                    .tip("Highlite a particular Client, and press [Edit] to edit the client's awarded  "
                         "information"),
                Button{"Award"}.tip("Batch assign the awarded clients to this course").primary()
                    .on_click([this] { award_marked(); }),
                tidying_return_button(desk, data, data.nat00130),
            }),
            .fills_screen = true,
            .refresh = [this] { fill_grid(); },
        };
    }
    // clang-format on

private:
    Description detail(const Live<std::string>& text) const {
        return Description{[this, text] { return current.row() ? text() : ""; }};
    }

    std::string trogcourse() const { return systrog + ff.course; }

    void load(const Course* row) {
        current = row;
        ff = current.value();
    }

    /// Without a choice the current course stays, whatever was typed over its id.
    void load_or_stay(const Course* chosen) { load(chosen ? chosen : current.row()); }

    void fill_grid() {
        // The tag supplies the key alone. The few rows of the course are sorted by it, and the
        // whole table isn't walked in its order.
        const auto key = [this](const Completion& row) { return sel_label1->key_of(row); };
        refill(grid, sorted(completions_of(data, trogcourse()), key),
               Completion::layout().only({"client", "surname", "firstname", "compl_year", "issue_flag"}));
    }

    void check_course() {
        const View<Course> admitted = courses.where(may_be_typed);
        // With no course to offer and nothing typed, a list would be empty, so the current course
        // is simply loaded again.
        if (admitted.empty() && ff.course.blank()) return load(current.row());
        const Course* typed = admitted.find(trogcourse());
        // A course refused by may_be_typed counts as unknown here, even if it exists, and opens
        // the list near its key.
        load_or_stay(typed ? typed : browsey(desk, admitted.near(trogcourse()), course_title));
    }

    void pick_course(const View<Course>& order) {
        load_or_stay(browseyn(desk, order.where(is_listed).list(), course_title));
    }

    void award_marked() {
        if (ff.course.blank()) {
            desk.wait_for_key("Course not yet defined !! press [Enter] to continue");
            return;
        }
        // select_students returns pointers into this list, so it must stay alive until award has
        // run.
        const List<Client> tmp =
            data.nat00080.by_name.within(&Client::trogclient, systrog)
                .list()
                .only({"client", "surname", "firstname", "sex", "birthdate", "postcode"});
        if (const auto chosen = select_students(desk, tmp, ff.course, ff.coursename)) {
            report_added(desk, award(data, ff, *chosen), chosen->size());
        }
    }

    void edit() {
        const Completion* highlighted = grid.highlighted<Completion>();
        // Does nothing without a highlighted row or when that row has a blank client.
        if (highlighted && !highlighted->client.blank()) edit130(desk, data, ff, highlighted->client);
    }

    void list_awards(const View<Completion>& completions) const {
        // The right click lists the years together, and report_in tells them apart.
        open_as_spreadsheet(data,
                            completions.list().only({"course", "client", "surname", "firstname", "compl_year",
                                                     "issue_flag", "report_in", "trogcourse"}),
                            "tmpfile.xls");
    }

    Desk& desk;
    Database& data;
    const Text<10> systrog = data.collection().systrog;
    const View<Course> courses = data.nat00030.by_trogcourse.starting_with(systrog);
    const View<Course> courses_by_name = data.nat00030.by_coursename.within(&Course::trogcourse, systrog);
    Place<Course> current{data.nat00030};
    Course ff;
    // Points at one of the table's own tags. The Sorting button swaps it, and fill_grid uses it at
    // the next refresh.
    const Tag<Completion>* sel_label1 = &data.nat00130.by_trogclient;
    GridState grid;
};

}  // namespace

void nat130(Desk& desk, Database& data) {
    // The form's actions refer to the temporary object, which lasts until show has returned.
    desk.show(QualificationForm{desk, data}.form());
}

}  // namespace quendra::enrolments
