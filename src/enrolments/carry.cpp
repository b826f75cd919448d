// The carry forward: continuing enrolments, and their classes, go on into the next collection year.
#include "enrolments/collection_boxes.h"
#include "enrolments/forms.h"
#include "shell/browse.h"
#include "shell/buttons.h"
#include "shell/confirm.h"
#include "table/copy.h"
#include "table/row_map.h"

namespace quendra::enrolments {
namespace {

// clang-format off
/// cont_sum: what all that is carried of one class shares. It is that of its first continuing enrolment.
struct ClassSummary {
    // copy_by_name() matches fields by name, so these names must stay those of Enrolment and
    // Class. A field added here is shared by all that is carried of the class; one left out keeps
    // each row's own value.
    QUENDRA_FIELDS(
        (class_, Text<12>),
        (dsi, Text<2>),
        (outcome, Text<2>),
        (sch_hr, Text<4>),
        (commence, Text<1>),
        (st_fund, Text<3>),
        (fee_type, Text<1>),
        (enrl_start, Text<8>),
        (enrl_end, Text<8>),
        (pr_outcome, Text<3>),
        (local_fund, Text<3>),
        (class_key, Text<27>))
};
// clang-format on

constexpr const char* completed = "Processing completed  sucessfully !! ";
constexpr const char* report_first = "You must run the [Report] first !! ";

Collection year_after(Collection collection) {
    // The year is padded to four digits to fit the key: "2024" becomes "2025". The collection came
    // by value, so the caller's own is unchanged.
    collection.ref_yr = zero_filled(collection.year() + 1, 4);
    return collection;
}

class CarryForward {
public:
    CarryForward(Desk& desk, Database& data) : desk(desk), data(data) {}

    /// Extracts the continuing enrolments and their summary, and shows the former.
    void view() {
        desk.progress("Please wait ! processing report on continues outcome ");
        // Both tables are emptied first, so that rows of an earlier report cannot mix with the new
        // ones and be carried by update().
        cont_dtl.clear();
        cont_sum.clear();
        // The keys and pointers refer to the enrolments themselves, so nat00120 must not change
        // until the summary is written.
        std::map<std::string_view, const Enrolment*> first_of_class;
        for (const Enrolment& enrolment : continuing()) {
            cont_dtl.append(enrolment);
            // try_emplace() leaves an existing entry alone, so the first enrolment met stands for
            // its class and later ones change nothing.
            first_of_class.try_emplace(enrolment.class_, &enrolment);
        }
        for (const auto& [id, first] : first_of_class) cont_sum.append(copy_by_name<ClassSummary>(*first));
        desk.notice(completed);

        if (cont_dtl.exists()) {
            browse(desk, cont_dtl.all().list(), "CONT_DTL");
        } else {
            desk.wait_for_key("Error, can't find the report file ! You must run the Report first");
        }
    }

    /// Carries the classes of the summary that view() has left, in this run of the program or an earlier one.
    void update() {
        // Three states are told apart: no summary at all, an empty one, and one that belongs to
        // another collection. None of them changes any data.
        if (!cont_sum.exists()) return desk.notice(report_first);
        const ClassSummary* first = cont_sum.all().first();
        if (first == nullptr) {
            return desk.notice("No record found in the admended file, no data being carry forward ! ");
        }
        // Testing the first row is enough, because view() fills the table from enrolments of a
        // single collection.
        if (!first->class_key.starts_with(this_year)) {
            desk.notice("Error !! The existing file doesn't tie to the system file ");
            return desk.notice(report_first);
        }
        desk.progress("Please wait ! System update in progress ");
        carry_enrolments();
        carry_classes();
        desk.notice(completed);
    }

private:
    View<Enrolment> continuing() const {
        return data.nat00120.all().where([this](const Enrolment& row) {
            // Outcome "70" marks a continuing enrolment, and the start of class_key tells its
            // collection.
            return row.outcome == "70" && row.class_key.starts_with(this_year);
        });
    }

    View<Class> classes_in(std::string_view collection) const {
        return data.nat00070.all().within(&Class::class_key, collection);
    }

    /// Not those of a module-only class, nor of a class that has any enrolment in the next year.
    void carry_enrolments() {
        // The three lookups are built once, before the first append. If `begun` took in the rows
        // added below, the first enrolment carried of a class would shut out the rest of that
        // class.
        const RowMap summaries{cont_sum.all(), &ClassSummary::class_key};
        const RowMap classes{classes_in(this_year), &Class::class_key};
        const RowMap begun{data.nat00120.all().within(&Enrolment::class_key, next_year), &Enrolment::class_};
        for (const Enrolment* enrolment : continuing().rows()) {
            // This year's rows share the full class_key, but next year's key starts differently,
            // so `begun` is asked by the bare class. That also means a repeated update adds no
            // enrolments to a class already carried.
            const ClassSummary* summary = summaries.find(enrolment->class_key);
            const Class* its_class = classes.find(enrolment->class_key);
            if (summary && its_class && !its_class->course.blank() && !begun.contains(enrolment->class_)) {
                data.nat00120.append(carried(*enrolment, *summary));
            }
        }
    }

    Enrolment carried(const Enrolment& enrolment, const ClassSummary& summary) const {
        // The row starts from the enrolment, with the fields that the class shares taken from the
        // summary.
        Enrolment row = copy_by_name(summary, enrolment);
        // Clearing must follow the copy: the summary also holds outcome, sch_hr and fee_type, and
        // would bring back the old "70".
        for (const TextRef& field : std::initializer_list<TextRef>{
                 row.outcome, row.sch_hr, row.fee_type, row.crscomm, row.eligexem, row.vetfeeh, row.anzsic}) {
            field.clear();
        }
        row.commence = "4";
        // The copy brought this year's key, so it is replaced last by next year's collection and
        // the same class.
        row.class_key = next_year + row.class_;
        return row;
    }

    void carry_classes() {
        const RowMap current{classes_in(this_year), &Class::class_};
        const RowMap next{classes_in(next_year), &Class::class_};
        for (const ClassSummary& summary : cont_sum.all()) {
            const Class* continued = current.find(summary.class_);
            // A class that already stands in the next year is left as it is, so running the update
            // twice makes no second copy.
            if (continued == nullptr || next.contains(summary.class_)) continue;
            Class row = copy_by_name(summary, *continued);
            row.class_key = next_year + row.class_;
            data.nat00070.append(row);
        }
    }

    Desk& desk;
    Database& data;
    // Members are initialised in the order of declaration, and these four read `data`, so they
    // must stay below it. The two years are fixed when the object is made.
    const std::string this_year = data.collection().sysclass();
    const std::string next_year = year_after(data.collection()).sysclass();
    Table<Enrolment>& cont_dtl = data.work_table<Enrolment>("cont_dtl");
    Table<ClassSummary>& cont_sum = data.work_table<ClassSummary>("cont_sum");
};

}  // namespace

void carry(Desk& desk, Database& data) {
    Collection collection = data.collection();
    // The form's handlers hold these locals by reference, so they must live for as long as the
    // form is shown.
    CarryForward steps{desk, data};
    ConfirmBox confirmx;
    const auto update = [&] {
        // Without the confirmation steps.update() is not reached, and nothing is changed.
        confirmx.confirmed() ? steps.update() : desk.notice("Error- CONFIRM missing", 2);
    };

    // clang-format off
    desk.show(Form{
        .caption = "Carry forward classes & enrolments for students with outcome 70 ",
        .body = {
            collection_boxes("Data setting as in the 'Control parameter'", collection,
                             "Current collection year :"),
            confirmx.line("Please type in \"CONFIRM\" and click the [Update] button to process"),
        },
        .buttons = {
            Button{"View 0utcome \"70 \" "}.on_click([&] { steps.view(); })
                .tip("Report the detail report and extract the summary information for update"),
            Gap{},
            Button{"Update"}.primary()
                .tip("Carry data forward to the next collection year based on the amended data")
                .on_click(update),
            return_button(desk).tip("Return to  previous screen"),
        },
        .fills_screen = true,
    });
    // clang-format on
}

}  // namespace quendra::enrolments
