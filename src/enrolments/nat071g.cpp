// The global update of one class's enrolments.
#include "enrolments/checks.h"
#include "enrolments/code_boxes.h"
#include "enrolments/commencement_rules.h"
#include "enrolments/forms.h"
#include "enrolments/lists.h"
#include "shell/buttons.h"
#include "shell/confirm.h"

namespace quendra::enrolments {
namespace {

// Writes one set of entries over the enrolments of a chosen class. The boxes fill ff, a scratch
// enrolment in which a blank field means leave the stored value alone. The class is typed or
// picked from a list, and choose keeps its id and its row in step. update then checks the entries
// and the confirmation, overlays ff on the class's rows and, if a start date was entered, passes
// it on to the commencement rules.
constexpr const char* class_title = "CLASS selection";
constexpr const char* industry_title = "ANZSIC selection";

/// Every field that is filled in `entries` replaces the enrolment's.
void overlay(const Enrolment& entries, Enrolment& hh) {
    // Both records are read as bytes through the same layout, so a column needs no code of its own
    // here. With just outcome and sch_hr filled, those two columns are replaced and the others
    // stay. A stored value can't be blanked this way, as a blank entry is skipped.
    for (const Column& column : Enrolment::layout()) {
        const std::string_view entry = column.in(bytes_of(entries));
        if (!is_blank(entry)) column.put(bytes_of(hh), entry);
    }
}

class GlobalUpdateForm {
public:
    GlobalUpdateForm(Desk& desk, Database& data) : desk(desk), data(data) {}

    // clang-format off
    Form form() {
        return {
            .caption = "Global Class enrolment update for Trog " + data.collection().systrog,
            .buffers = {ff},
            .body = {
                Group{"", {
                    Line{Button{"Class id"}.tip("Selection order  by  Lclick - class id, Rclick - class name")
                             .on_click([this] { pick_by_id(); }).on_right_click([this] { pick_by_name(); }),
                         Box{class_id}.named("class").upper().on_leave([this] { check_class(); }),
                         Description{[this] { return class_id.blank() ? "" : chosen.classname.str(); }}},
                }},
                Label{"Warning !  Any entry in the following fields will replace the existing Enrolment "
                      "value."}.colour(red),
                Columns{activity(), funding()},
                sel_x.line("Enter  CONFIRM  to update"),
            },
            .buttons = {
                Button{"View class enrolments"}.tip("Existing class enrolment listing").on_click([this] {
                    browsen(desk, sorted(enrolled(), &Enrolment::trogclient), "View enrolment details");
                }),
                Gap{},
                Button{"Update"}.tip("Global  update  -- must key in the CONFIRM  word").primary()
                    .on_click([this] { update(); }),
                return_button(desk),
            },
            .fills_screen = true,
        };
    }

private:
    struct Texts {
        const char* caption;
        const char* tip;
        const char* button_title;
        const char* box_title;
    };

    Group activity() {
        return {"Activity", {
            entry(dsi, Box{ff.dsi}.digits(),
                  {"Delivery mode  ", "Delivery type identifier selection ", "Delivery mode identifier ",
                   "Delivery mode identifier selection"}),
            entry(codes.outcome, Box{ff.outcome}.digits(),
                  {"Outcome", "Outcome code selection ", "Module outcome identifier",
                   "Module outcome identification selection"}),
            Line{Label{"Schedule hours"}, Box{ff.sch_hr}.digits().on_leave([this] { check_hours(); })},
            entry(codes.commence, Box{ff.commence}.digits(),
                  {"Commencing", "Course commencing indicator ", "Course Commencing identifier",
                   "Commencing course enrolment identifier selection"}),
            date_line("Activity Start date", ff.enrl_start, End::start),
            date_line("Activity End date", ff.enrl_end, End::end),
            entry(codes.st_reason, Box{ff.st_reason}.upper(),
                  {"Study Reason", "Study reason ", "Study reason", "Study reason selection"}),
        }};
    }

    Group funding() {
        return {"Funding", {
            st_fund.line(
                Button{"State Funding"}.tip(st_fund.described_or("State funding source code selection "))
                    .on_click(st_fund_as_stored.chooser("State Fundng Identifier", Pick::with_cancel)),
                Box{ff.st_fund}.upper()
                    .on_leave(checker(st_fund, "State or Training Organisation Funding selection"))),
            entry(codes.fee_type, Box{ff.fee_type}.upper(),
                  {"Fee/Concession", "Fee concession ", "Victorian fee type",
                   "Victorian fee / Concession type selection"}),
            entry(codes.vetis, Box{ff.vetis}.upper(),
                  {"VET in School", "VET in school ", "VET in School", "VET in School selection"}),
            entry(codes.eligexem, Box{ff.eligexem},
                  {"Eligibility ", "Eligibility exemption indicator ", "Eligibility exemption indicator",
                   "Eligibility exemption Indicator"}),
            entry(codes.vetfeeh, Box{ff.vetfeeh},
                  {"VET fee-help", "VET fee-help ", "VET fee-help -Income contingent loan- indicator",
                   "VET fee-help -Income contingent loan- Indicator"}),
            anzsic.line(
                Button{"ANZSIC"}.tip(anzsic.described_or("ANZSIC code selection "))
                    .on_click(Lookup{desk, ff.anzsic, codes_of(data.anzsic)}.picker(industry_title)),
                Box{ff.anzsic}.on_leave(checker(anzsic, industry_title))),
        }};
    }
    // clang-format on

    static Action checker(const CodeBox& code, const char* title) {
        // The action keeps a reference to code, so code must be a member of the form and not a
        // temporary. known is asked when the action runs, not when it is built.
        return [&code, title] { code.replace_unless(code.known(), title); };
    }

    static Line entry(const CodeBox& code, Box box, const Texts& texts) {
        // One CodeBox serves the tip, the chooser and the check, so the three agree on the codes.
        // On leaving, the code is completed before it is checked, so the check judges the
        // completed code.
        return code.line(Button{texts.caption}
                             .tip(code.described_or(texts.tip))
                             .on_click(code.chooser(texts.button_title, Pick::with_cancel)),
                         box.on_leave([&code, check = checker(code, texts.box_title)] {
                             code.complete_with_zero();  // A box of one character has no room for it.
                             check();
                         }));
    }

    Line date_line(const char* caption, Date& date, End which) {
        const Action check = [this, which] { desk.refuses(check_date(entries(), which)); };
        return {Label{caption}, Box{date}.digits().on_leave(check).on_click(check), Label{"( DDMMYYYY )"}};
    }

    Amendment entries() const {
        Amendment amendment{data};
        amendment.take(ff);
        return amendment;
    }

    void check_hours() {
        // Completion comes first so that the digit test judges the completed value. Blank is
        // accepted, since it leaves the stored hours alone.
        complete_with_zeros(ff.sch_hr);
        if (ff.sch_hr.blank() || ff.sch_hr.all_digits()) return;
        desk.notice("Invalid entry, data set to Blank ! ");
        ff.sch_hr.clear();
    }

    // Choosing the class.

    std::string class_key() const { return data.collection().sysclass() + class_id; }
    View<Enrolment> enrolled() const { return enrolments_of(data, class_key()); }

    void choose(const Class* row) {
        // The row and the id change together. Without a row both become blank, and check_entries
        // then refuses the update.
        chosen = row ? *row : Class{};
        class_id = chosen.class_;
    }

    void check_class() {
        if (class_id.blank()) return;
        // An unknown id opens the list of the current collection's classes. If nothing is chosen
        // there, choose blanks the id, so an unknown one can't remain.
        const Class* typed = classes_by_key(data).find(class_key());
        choose(typed ? typed : browsey(desk, classes_by_key(data).list(), class_title));
    }

    /// Returns whether a class was picked.
    bool pick_class(const List<Class>& classes, Pick pick) {
        if (data.nat00070.size() == 0) {
            desk.notice("No data in the file ");
            desk.close();
            return false;
        }
        const Class* picked = pick_row(desk, classes, class_title, pick);
        if (picked == nullptr) return false;
        // Picking a class keeps these five entries and blanks the rest, such as dates, outcome and
        // hours, so those aren't carried over to the next class. A class typed into the box goes
        // through choose alone and keeps the entries as they are.
        ff = {.st_reason = ff.st_reason,
              .vetis = ff.vetis,
              .eligexem = ff.eligexem,
              .vetfeeh = ff.vetfeeh,
              .anzsic = ff.anzsic};
        choose(picked);
        return true;
    }

    void pick_by_id() {
        // Forgets the name, so the next pick by name doesn't open near a class chosen earlier.
        if (pick_class(classes_by_key(data).near(class_key()), Pick::with_cancel)) picked_name.clear();
    }

    void pick_by_name() {
        if (pick_class(classes_by_name(data).near(picked_name), forced_if(picked_name.empty()))) {
            picked_name = name_key(chosen.classname);
        }
    }

    // The update.

    Verdict check_entries() const {
        // ff starts as a default Enrolment, so equality means no box holds anything and overlay
        // would change nothing.
        if (ff == Enrolment{}) return error("No work to do !!", "Error (001) !! All fields are Blank ");
        if (class_id.blank()) return error("must be a valid CLASS id ", "Error (001) !! Blank CLASS id");
        // The codes are looked up once more before anything is written. Blank passes because it
        // means no change. The first failure ends the check, so the user sees one message at a
        // time.
        const std::pair<const CodeBox&, const char*> coded[] = {
            {dsi, "Invalid Delivery Mode Identifier"},
            {codes.outcome, "Invalid Outcome Identifier"},
            {codes.st_reason, "Invalid Study reason"},
            {codes.commence, "Invalid Commencing Course Enrolment Identifier"},
            {codes.fee_type, "Invalid Fee / Concession Type"},
            {codes.vetis, "Invalid VET in School code"},
            {codes.eligexem, "Invalid Eligibility exemption indicator"},
            {codes.vetfeeh, "Invalid VET fee-help indicator"},
            {st_fund, "Invalid State Funding code"},
            {anzsic, "Invalid ANZSIC code"},
        };
        for (const auto& [code, text] : coded) {
            if (!code.blank_or_known()) return error(text, "Error !! ");
        }
        if (!sel_x.confirmed()) return error("Must enter 'CONFIRM' before Update", "Error !! ");
        return {};
    }

    void update() {
        Amendment checked = entries();
        // passes_global_update runs if check_entries has found nothing to refuse, and no row is
        // touched until both have passed.
        if (desk.refuses(check_entries()) || !passes_global_update(desk, checked)) return;
        // No box fills class_key, so overlay leaves it alone and the rows keep their place in the
        // view being walked.
        for (const Enrolment& row : enrolled()) {
            data.nat00120.change(row, [this](Enrolment& hh) { overlay(ff, hh); });
        }
        // Runs after the loop, when the class's rows already hold the new start date.
        if (!ff.enrl_start.blank()) commence_on_global_update(data, chosen, ff.enrl_start);
        desk.notice("Update completed !", 2);
    }

    Desk& desk;
    Database& data;
    Enrolment ff;
    Text<12> class_id;
    Class chosen;
    /// Of the class last picked from the list by name.
    std::string picked_name;
    ConfirmBox sel_x;

    const CodeBoxes codes{desk, data, ff};
    // Delivery mode 09 is left out of the codes for this box, so update refuses it too.
    const CodeBox dsi{desk, ff.dsi, family(data.classif2, "DELIVERY").where([](std::string_view code) {
                          return code != "09";
                      })};
    // Must precede st_fund and st_fund_as_stored, because members are initialised in the order of
    // declaration and both read it.
    const std::vector<std::string_view> fund_columns{"st_fund", "state_fund", "detail", "funding"};
    const CodeBox st_fund{desk, ff.st_fund, codes_of(data.st_fund).briefly(fund_columns)};
    // Serves the State Funding button, while st_fund serves the tip, the check on leaving and the
    // check before the update.
    const Lookup st_fund_as_stored{
        desk, ff.st_fund, codes_of(data.st_fund).briefly(fund_columns, data.st_fund.all().selection())};
    const CodeBox anzsic{desk, ff.anzsic, codes_of(data.anzsic).briefly({"anzsic", "detail"})};
};

}  // namespace

void nat071g(Desk& desk, Database& data) {
    // The boxes and actions refer to members of this temporary, which lasts to the end of the
    // statement and so outlives the call to show.
    desk.show(GlobalUpdateForm{desk, data}.form());
}

}  // namespace quendra::enrolments
