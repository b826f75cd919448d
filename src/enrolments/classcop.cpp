// The class copy form.
#include "enrolments/enrol.h"
#include "enrolments/forms.h"
#include "shell/browse.h"
#include "shell/buttons.h"

namespace quendra::enrolments {
namespace {

// Lets the user choose a source and a destination class, then copies the enrolments of the first
// into the second. pick stores the chosen row in source or destination, and locked boxes show it,
// so a class can be picked but not typed. copy needs both to be filled and the source to have
// enrolments; copy_class does the writing, and the form reports its count. The handlers keep
// `this`, so the form object must live as long as the window is shown.
class ClassCopyForm {
public:
    ClassCopyForm(Desk& desk, Database& data) : desk(desk), data(data) {}

    // clang-format off
    Form form() {
        const auto [sel_trog, sel_year, sel_group] = data.collection();
        return {
            .caption = "Class Copy",
            .body = {
                Heading{" Trog : " + sel_trog + "   Collection year : " + sel_year +
                        "    Statistical group : " + sel_group},
                Group{"Classes", {
                    class_line(source, "b1", "(source)"),
                    class_line(destination, "b2", "(destination)"),
                }},
                Group{"", {
                    Label{"This utility copies all the clients from the the source class to the "
                          "destination class"},
                    Label{" -- if client is already enrolled in the destination class,  the particular "
                          "client record will not be duplicated."},
                    Label{" -- after the copy, user must update the corresponding enrolment "
                          "information manually"},
                }},
            },
            .buttons = {
                Button{"Copy"}.tip("Copy the class record to the destination class").primary()
                    .on_click([this] { copy(); }),
                return_button(desk).tip("Return to the previous screen"),
            },
            .fills_screen = true,
            .first_focus = "Class (source)",
        };
    }

private:
    // The handlers take b by reference, so a click changes source or destination itself, but role
    // by value, for the caller's string is gone by then. The control names build on `name`: "b1"
    // gives b1, b1n and b1_students.
    Line class_line(Class& b, const std::string& name, const std::string& role) {
        return {
            Button{"Class " + role}.tip("Class listing - Lclick by ID, Rclick by name")
                .on_click([this, &b, role] { pick(b, classes_by_key(data), role); })
                .on_right_click([this, &b, role] { pick(b, classes_by_name(data), role); }),
            Box{b.class_}.named(name).locked(),
            Box{b.classname}.named(name + "n").locked(),
            Button{"class student listing"}.named(name + "_students")
                .tip("Class enrolment listing - Lclick by ID, Rclick by name")
                .on_click([this, &b, role] { list_students(b, &Enrolment::trogclient, role); })
                .on_right_click([this, &b, role] { list_students(b, full_name, role); }),
        };
    }
    // clang-format on

    void pick(Class& b, const View<Class>& classes, const std::string& role) {
        // A null pointer means that nothing was picked, and the class chosen before then stays.
        if (const Class* picked = browsey(desk, classes.list(), "Class Selection " + role)) b = *picked;
    }

    // key is what the list is sorted by: a field of Enrolment for the left click, the full_name
    // function for the right.
    void list_students(const Class& b, auto key, const std::string& role) {
        const View<Enrolment> enrolled = enrolments_of(data, data.collection().sysclass() + b.class_);
        browsen(desk, sorted(enrolled, key).only({"class", "client", "surname", "firstname"}),
                "Class student listing " + role);
    }

    void copy() {
        if (source.class_.blank() || destination.class_.blank()) {
            desk.wait_for_key(
                "Must specify both Source and Destination fields !! press [Enter] to terminate");
            return;
        }
        // Counted before the copy, so that an empty source stops here and the message gives the
        // source's size as it was beforehand.
        const std::int64_t enrolled = std::ssize(enrolments_of(data, source.class_key).rows());
        if (enrolled == 0) {
            desk.wait_for_key("No enrolment in this class !! press [Enter] to terminate");
            return;
        }
        const std::int64_t copied = copy_class(data, source, destination);
        desk.wait_for_key("Class copied ! data copied= " + right_aligned(copied, 6) + " out of " +
                          right_aligned(enrolled, 6));
    }

    Desk& desk;
    Database& data;
    // Copies of the picked rows. A blank class_ means that none has been picked yet, which is what
    // copy tests.
    Class source;
    Class destination;
};

}  // namespace

void classcop(Desk& desk, Database& data) {
    // The temporary form lives until show returns, as its handlers require.
    desk.show(ClassCopyForm{desk, data}.form());
}

}  // namespace quendra::enrolments
