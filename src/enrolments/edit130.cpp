// The amendment form for a qualification completed.
#include "enrolments/edit130.h"

#include "enrolments/completion_year.h"
#include "enrolments/lists.h"
#include "enrolments/place.h"
#include "records/dates.h"
#include "shell/buttons.h"
#include "shell/lookup.h"

namespace quendra::enrolments {
namespace {

// Amends the completions of one course, one client at a time. `load` copies a row into `hh`, the
// boxes edit that copy, and `save` writes it back over the same row. Each box has its own check on
// leaving, but `save` relies on `check`, which looks at the whole record and stops at the first
// rule broken. Deleting only marks a row, and saving a marked row brings it back.
Verdict check(const Completion& hh, const Collection& collection) {
    constexpr const char* invalid_entry = "Error (002) !! Invalid Entry";
    if (hh.compl_year.blank() || hh.issue_flag.blank()) {
        return error("Blank is not allowed !! ", "Error (001) !! All Qualificaion completed information");
    }
    if (!hh.issue_flag.one_of("Y", "N")) return error("Issue flag, only Y or N !!", invalid_entry);
    if (!hh.compl_year.all_digits()) return error("Completed year !! (must be 4 digits)", invalid_entry);
    // The years are compared as text, which agrees with their numeric order only for digits of
    // equal length, so the digit test has to come first. With a collection year of 2015, 2016 is
    // refused here and 2015 goes on to `is_reportable`.
    if (hh.compl_year > collection.ref_yr) {
        return error("Completed year can not excced the collection year !!",
                     "Error (008)  !! Completed year");
    }
    if (!is_reportable(hh.compl_year, collection)) {
        return error("Completed must be within 10 years of the collection year!!",
                     "Error (002) !! Invalid Entry (completed year)");
    }
    return {};
}

class CompletionForm {
public:
    CompletionForm(Desk& desk, Database& data, const Course& course, const Text<10>& client)
        : desk(desk), data(data), course(course) {
        // Searches only `completions`, the same view that Browse and the stepping buttons use, so
        // the opening row is always one that they can reach again.
        load(completions.within(&Completion::trogclient, collection.systrog + client).first());
    }

    // clang-format off
    Form form() {
        return {
            .caption = "Qualification Completed Amendment in : " + course.trogcourse,
            .buffers = {hh, course},
            .body = {
                Group{"", {
                    Line{Label{"Course"}, Box{course.course}.locked(), Description{course.coursename.str()}},
                    Line{Label{"Client Id"}, Box{hh.client}.locked()},
                    Line{Label{"Surname"}, Box{hh.surname}.locked()},
                    Line{Label{"Firstname"}, Box{hh.firstname}.locked()},
                }},
                Group{"Completion", {
                    Line{Label{"Completed year (yyyy)"},
                         Box{hh.compl_year}.digits().on_leave([this] { return check_year(); })},
                    Line{Label{"Issue flag (Y/N)"},
                         Box{hh.issue_flag}.upper().on_leave([this] { check_flag(); }),
                         Description{issue_flag.description()}},
                }},
            },
            .buttons = current.foot([this] { return completions; },
                                    [this](const Completion* row) { load(row); }, {
                Button{"Browse"}.on_click([this] { pick(); }),
                Gap{},
                current.status(),
                Button{"Save"}.primary().on_click([this] { save(); }),
                Button{"Delete"}.on_click([this] { erase(); }),
                return_button(desk),
            }),
        };
    }
    // clang-format on

private:
    void load(const Completion* row) {
        current = row;
        // Assigned in place: the boxes and `issue_flag` are bound to this one object, and go on to
        // show whichever row is loaded. Edits not yet saved are lost here.
        hh = current.value();
    }

    void pick() {
        const Completion* picked = browseyn(desk, sorted(completions, &Completion::trogclient),
                                            "Qualification completed selection " + course.trogcourse);
        if (picked) load(picked);
    }

    Focus check_year() {
        // The year is completed before it is tested, so a short entry is judged by its full form.
        // Text that is still not all digits is emptied, while a year out of range is left in the
        // box to be corrected; both keep the focus.
        complete_year(hh.compl_year);
        if (!hh.compl_year.all_digits()) {
            desk.tell(error("data must be 4 digit numeric code", "Error (004) !! Invalid completed years "));
            hh.compl_year.clear();
            return Focus::stays;
        }
        if (is_reportable(hh.compl_year, collection)) return Focus::moves;
        desk.tell(error("The Completed year is out of range !!", "Error (008) !! Completed year"));
        return Focus::stays;
    }

    void check_flag() {
        // An empty box is neither Y nor N, so it too leads to the forced choice.
        if (hh.issue_flag.one_of("Y", "N")) return;
        issue_flag.choose("Qualification isuue flag selection", Pick::forced);
    }

    /// Every row that the form can show is reported in the collection year already, changed or not.
    void save() {
        // Needed although the boxes have checks of their own: those run on leaving a box, and a
        // box never entered has not been through its check.
        if (desk.refuses(check(hh, collection))) return;
        if (const Completion* row = current.row()) {
            // The notice has to come before `recall`, which takes off the mark that it reads.
            desk.notice(current.is_marked() ? "Data is being recalled back " : "Data is being updated ");
            data.nat00130.recall(*row);
            data.nat00130.update(*row, hh);
        } else {
            desk.wait_for_key("No such client, must use the [Qualification] screen to award him first");
        }
    }

    void erase() {
        const Deletion deletion{"Confirmation for deleting the Qualification completed",
                                "Course: " + course.course, course.coursename.str(), "Client : " + hh.client,
                                hh.surname.str() + ' ' + hh.firstname.str()};
        // A marked row is reported without asking for confirmation. Otherwise the row is marked
        // only after a yes, and only if the form shows one.
        if (current.is_marked()) {
            desk.notice("Already deleted !");
        } else if (confirm1(desk, deletion) && current.row()) {
            data.nat00130.mark(*current.row());
        }
    }

    Desk& desk;
    Database& data;
    Course course;
    // Has to precede `completions`, `current` and `hh` in use, not in order: the constructor's
    // body reads it once all members are set. `hh` does have to stand ahead of `issue_flag`, which
    // is bound to it.
    const Collection collection = data.collection();
    const View<Completion> completions = completions_of(data, course.trogcourse);
    Place<Completion> current{data.nat00130};
    Completion hh;
    const Lookup issue_flag{desk, hh.issue_flag, family(data.classif8, "ISSUE_FLAG")};
};

}  // namespace

void edit130(Desk& desk, Database& data, const Course& course, const Text<10>& client) {
    desk.show(CompletionForm{desk, data, course, client}.form());
}

}  // namespace quendra::enrolments
