// The viewers of the accredited courses and modules.
#include "catalogue/forms.h"
#include "records/code_list.h"
#include "shell/browse.h"
#include "shell/buttons.h"

namespace quendra::catalogue {
namespace {

// Shows the accredited courses and modules one row at a time, without letting the user change
// them. acc030() and acc060() each make a Viewer from a table and two of its orders, and give
// show() a body whose boxes are bound to the viewer's buffer. The buttons and the searches find a
// row and pass it to load(), which copies it into that buffer. The boxes and descriptions then
// read the new row from the same place.
struct Captions {
    const char* window;
    const char* search_tip;
    const char* list;
};

/// Shows one row at a time, in the order by which the list was last searched.
template <RowType Row>
class Viewer {
public:
    Viewer(Desk& desk, const Table<Row>& table, const Tag<Row>& by_id, const Tag<Row>& by_name)
        : desk_(desk), by_id_(by_id), by_name_(by_name) {
        // If this yields no row, shown_ stays null, and Prev and Next do nothing.
        load(table.all().first());
    }

    /// `body` is bound to `gg`.
    void show(const Captions& captions, const Control& body) {
        // clang-format off
        desk_.show(Form{
            .caption = captions.window,
            .buffers = {gg},
            .body = {body},
            .buttons = {
                Button{"Top"}.on_click([this] { load(sel_label1_->first()); }),
                Button{"Prev"}.on_click([this] { if (shown_) load(sel_label1_->before(*shown_)); }),
                Button{"Next"}.on_click([this] { if (shown_) load(sel_label1_->after(*shown_)); }),
                Button{"End"}.on_click([this] { load(sel_label1_->last()); }),
                Button{Picture::find, captions.search_tip}
                    .on_click([&] { search(by_id_, captions.list); })
                    .on_right_click([&] { search(by_name_, captions.list); }),
                Gap{},
                return_button(desk_),
            },
        });
        // clang-format on
    }

    // One buffer for the life of the viewer: load() assigns to it, so controls that are bound to
    // its fields stay valid from row to row.
    Row gg;

private:
    /// Null keeps the row that is shown.
    void load(const Row* row) {
        // Leaves shown_ and the buffer untouched together, so that Prev and Next go on from the
        // row that is on the screen.
        if (row == nullptr) return;
        shown_ = row;
        gg = *row;
    }

    void search(const Tag<Row>& order, const char* title) {
        // Set before the list opens, so the order changes even when no row is picked. After a
        // right click, Next goes by name.
        sel_label1_ = &order;
        load(browseyn(desk_, order.list_at(shown_), title));
    }

    Desk& desk_;
    const Tag<Row>& by_id_;
    const Tag<Row>& by_name_;
    // Points to one of the two tags given to the constructor and is never null, so the buttons use
    // it unchecked.
    const Tag<Row>* sel_label1_ = &by_id_;  ///< The order in force.
    // Kept beside the buffer because before() and after() need the table's row and not its copy.
    const Row* shown_ = nullptr;
};

// The code is held as a reference to the buffer's field and is looked up at each call, so the text
// follows the row shown. The list of codes is moved in and lives as long as the control.
Description described(TextRef code, CodeList codes) {
    return Description{[code, codes = std::move(codes)] { return codes.describe(code); }};
}

// Joins two columns, which a code list does not do here: category "A" with detail "Literacy" gives
// "A : Literacy". An unknown or blank code that finds no program gives an empty text.
std::string describe_program(const Database& data, const Text<1>& acfe) {
    const AcfeProgram* program = data.acfe.by_code.find(acfe);
    return program ? program->category.str() + " : " + program->detail.str() : "";
}

}  // namespace

// clang-format off

void acc030(Desk& desk, Database& data) {
    Viewer<Course> viewer{desk, data.acc00030, data.acc00030.by_course, data.acc00030.by_coursename};
    // An alias for the viewer's own buffer. Boxes bound to a copy of it would not change with Next
    // or Prev.
    Course& gg = viewer.gg;
    viewer.show(
        {"Accrediated course listing", "Search and Set order -- Lclcik by Course, Rclick by Course name",
         "Accrediated Course"},
        Group{"Accredited course", {
            Line{Label{"Course id"}, Box{gg.course}.locked()},
            Line{Label{"Course name"}, Box{gg.coursename}.locked()},
            Line{Label{"Nominal Hours"}, Box{gg.curr_hr}.locked(), Label{"(supervised)"}},
            Line{Label{"Recognition"}, Box{gg.recognite}.locked(),
                 described(gg.recognite, family(data.classif2, "RECOGNITE"))},
            Line{Label{"Qualification"}, Box{gg.qual}.locked(),
                 described(gg.qual, family(data.classif3, "QUAL"))},
            Line{Label{"Field of Education"}, Box{gg.q_foe}.locked(),
                 described(gg.q_foe, codes_of(data.q_foe))},
            Line{Label{"Vet_flag"}, Box{gg.vet_flag}.locked()},
            Line{Label{"ANZSCO"}, Box{gg.anzsco}.locked(), described(gg.anzsco, codes_of(data.anzsco))},
        }});
}

void acc060(Desk& desk, Database& data) {
    Viewer<Module> viewer{desk, data.acc00060, data.acc00060.by_module, data.acc00060.by_modulename};
    Module& gg = viewer.gg;
    viewer.show(
        {"Accrediated Module", "Search and Set order -- Lclick by Module, Rclick by Module name",
         "Accrediated Module"},
        Group{"Accredited module", {
            Line{Label{" Module id"}, Box{gg.module}.read_only()},
            Line{Label{" Module name"}, Box{gg.modulename}.read_only()},
            Line{Label{" Module/Unit of competency flag"}, Box{gg.m_u_flag}.read_only()},
            Line{Label{"Field of education"}, Box{gg.m_foe}.read_only(),
                 described(gg.m_foe, codes_of(data.m_foe))},
            Line{Label{"VET flag"}, Box{gg.vet_flag}.read_only()},
            Line{Label{"Nominal Hours"}, Box{gg.curr_hr}.read_only(), Label{"(supervised)"}},
            Line{Label{"Nominal Hours"}, Box{gg.unsup_hr}.read_only(), Label{"(unsupervised)"}},
            Line{Label{"ACFE program category"}, Box{gg.acfe}.read_only(),
                 Description{[&] { return describe_program(data, gg.acfe); }}},
        }});
}

// clang-format on

}  // namespace quendra::catalogue
