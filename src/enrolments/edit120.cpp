// The enrolment amendment form.
#include "enrolments/edit120.h"

#include "enrolments/checks.h"
#include "enrolments/code_boxes.h"
#include "enrolments/commencement_rules.h"
#include "enrolments/lists.h"
#include "enrolments/place.h"
#include "records/standard.h"
#include "shell/hours.h"

namespace quendra::enrolments {
namespace {

// Amends the enrolments of one class on a single screen, one at a time. The boxes edit a copy,
// `amendment.hh`, and the table is written in `save` and `erase`. Leaving a box or picking from a
// list runs that field's check, which may also change other fields of the copy. `save` puts the
// copy through `passes_save` before it writes. Browsing and stepping both replace the copy through
// `load`, which prepares each enrolment for the screen.
constexpr const char* funding_title = "Victoria state funding code selection";
constexpr const char* outcome_title = "Module outcome identification selection";
constexpr const char* commence_title = "Course commencing identification selection";
constexpr const char* local_title = "local funding selection";
constexpr const char* fee_help_title = "VET fee-help";

/// One class's enrolments in a tag's order, sorted by themselves: the tag would walk the whole table. The
/// deleted ones are stepped from, but never to.
class ClassOrder {
public:
    ClassOrder(const Database& data, const Class& its_class, const Tag<Enrolment>& tag)
        : table(data.nat00120), rows(enrolments_of(data, its_class.class_key).with_marked().rows()) {
        // Rows with equal keys keep the order they came in, so two clients with one surname do not
        // change places between steps.
        std::ranges::stable_sort(rows, [&](const Enrolment* a, const Enrolment* b) {
            return compare_padded(tag.key_of(*a), tag.key_of(*b)) < 0;
        });
    }

    const Enrolment* first() const { return first_live(rows.begin(), rows.end()); }
    const Enrolment* last() const { return first_live(rows.rbegin(), rows.rend()); }
    // The row is found by its address, not its contents, and has to be in `rows`: for an absent
    // one the search gives `end()`, and a step beyond that is outside the vector.
    const Enrolment* after(const Enrolment& row) const {
        return first_live(std::ranges::find(rows, &row) + 1, rows.end());
    }
    // A reverse iterator refers to the element in front of the position it is built from. With
    // rows A, B, C and the search at B, it starts at A; built from A it equals `rend()`, and the
    // result is null.
    const Enrolment* before(const Enrolment& row) const {
        return first_live(std::reverse_iterator{std::ranges::find(rows, &row)}, rows.rend());
    }

private:
    const Enrolment* first_live(auto from, auto to) const {
        from = std::find_if(from, to, [this](const Enrolment* row) { return !table.is_marked(*row); });
        return from == to ? nullptr : *from;
    }

    const Table<Enrolment>& table;
    std::vector<const Enrolment*> rows;
};

class AmendmentForm {
public:
    AmendmentForm(Desk& desk, Database& data, const Class& its_class, const Module& its_module,
                  const Text<10>& sel_client)
        : desk(desk),
          data(data),
          ff(its_class),
          amendment{data, its_class.course, its_module.m_u_flag, its_module.acfe} {
        go_to(enrolments_of(data, ff.class_key).within(&Enrolment::client, sel_client).first());
    }

    // clang-format off
    Form form() {
        // The handlers capture `this`, so the form object has to live as long as the returned
        // `Form` is in use. `ClassOrder` is made inside its handler, not once here, so that
        // stepping follows the present `order` and the present deletions. A refused Save, Delete
        // or Return skips the refresh.
        return {
            .caption = "Class Enrolment Amendment in : " + amendment.collection.sysclass(),
            .buffers = {hh, ff},
            .body = {identity(), Columns{Stack{result(), activity()}, Stack{funding(), indicators()}}},
            .buttons = position.foot([this] { return ClassOrder{data, ff, *order}; },
                                     [this](const Enrolment* row) { go_to(row); }, {
                Button{"Browse"}.tip("Lclick by Client Id, Rclick by Surname")
                    .on_click([this] { browse_by(data.nat00120.by_trogclient); })
                    .on_right_click([this] { browse_by(data.nat00120.by_name); }),
                Gap{},
                shown.status(),
                Button{"Save"}.primary().on_click([this] { if (!save()) desk.skip_refresh(); }),
                Button{"Delete"}.on_click([this] { if (!erase()) desk.skip_refresh(); }),
                Button{"Return"}.on_click([this] { may_leave() ? desk.close() : desk.skip_refresh(); }),
            }),
            .fills_screen = true,
            .close_box = false,
            .first_focus = hh.client.blank() ? "Return" : "",  // No check of a box is to hold it up.
            .refresh = [this] { refresh(); },
            .on_background_click = [this] { order = &data.nat00120.by_class_key; },
        };
    }

private:
    Group identity() {
        return {"", {
            Line{Label{"Class"}, Box{ff.class_}.locked(), Box{ff.classname}.locked()},
            Line{Label{"Client Id"}, Box{hh.client}.columns(12).locked(),
                 Label{"Surname"}, Box{hh.surname}.locked(), Label{"Firstname"}, Box{hh.firstname}.locked()},
        }};
    }

    Group result() {
        // The outcome governs other boxes: delivery is locked while `is_recognition` holds,
        // scheduled hours are locked for 60, and typing 40 empties the hours attended, which
        // `check_hours_attended` then requires. `module_only` is settled when the form is built.
        return {"Delivery and result", {
            Line{Button{"Delivery mode"}.tip("Delivery type identifier ")
                     .on_click([this] { pick_delivery(); }),
                 Box{hh.dsi}.digits().locked([this] { return is_recognition(hh.outcome); })
                     .on_leave([this] { check_delivery(); }),
                 Description{[this] { return deliveries.describe(hh.dsi); }}},
            Line{Button{"Outcome"}.tip("Module outcome identifier ").on_click([this] { pick_outcome(); }),
                 Box{hh.outcome}.digits().on_leave([this] { check_outcome(); })
                     .on_typed([this] { if (hh.outcome == "40") hh.hourattend.clear(); }),
                 Description{[this, detail = codes.outcome.description()] {
                     return hh.outcome == "90" ? "Outcome code not available yet" : detail();
                 }}},
            Line{Label{"Schd hours"},
                 Box{hh.sch_hr}.digits().locked([this] { return hh.outcome == "60"; })
                     .on_leave([this] { return check_scheduled_hours(); })},
            Line{Label{"Hours attended"},
                 Box{hh.hourattend}.digits().on_leave([this] { return check_hours_attended(); })},
            codes.commence.line(
                Button{"Commencing"}.tip("Course commencing identifier")
                    .on_click(module_only ? codes.commence.viewer(commence_title)
                                          : codes.commence.picker(commence_title)),
                Box{hh.commence}.upper().locked(module_only).on_leave([this] { check_commence(); })),
            required(codes.st_reason,
                     Button{"Study reason"}.tip(codes.st_reason.described_or("Study Reason selection ")),
                     "Study Reason selection"),
        }};
    }

    Group activity() {
        return {"Activity", {
            Line{Label{"Enrolment:"}, Label{" DD"}, Label{" /"}, Label{" MM"}, Label{" /"}, Label{" YYYY"}},
            date_line("start: date", "start_", amendment.start, End::start),
            date_line("end date", "end_", amendment.end, End::end),
            Line{Button{"Course commence"}.tip("Course commencement date").skipped(),
                 Box{hh.crscomm}.locked(), Label{"(DDMMYYYY)"}},
        }};
    }

    Line date_line(const char* caption, const std::string& name, DateParts& date, End which) {
        // A `name` of "start_" gives the boxes start_dd, start_mm and start_yy. `date` is captured
        // by reference and has to outlive this call, as the members of `amendment` do. The
        // handlers drop the answer of `refuses`, so none asks the focus to stay.
        return {
            Label{caption},
            Box{date.dd}.named(name + "dd").digits()
                .on_leave([this, &date, which] { desk.refuses(check_day(date.dd, which)); }),
            Label{" /"},
            Box{date.mm}.named(name + "mm").digits()
                .on_leave([this, &date, which] { desk.refuses(check_month(date.mm, which)); }),
            Label{" /"},
            Box{date.yy}.named(name + "yy").digits()
                .on_leave([this, which] { desk.refuses(check_year(amendment, which)); }),
        };
    }

    Group funding() {
        return {"Funding", {
            Line{Button{"State funding"}.tip("Victoria state funding code")
                     .on_click(st_fund.picker(funding_title)),
                 Box{hh.st_fund}.upper().on_leave([this] { check_funding(); }),
                 Description{[this] { return codes_of(data.st_fund).describe(hh.st_fund); }}},
            Line{Label{"Contract id - DELTA  Apprentice - Client Id"},
                 Box{hh.contractid}.upper().locked(outside(in_delta_group)),
                 Box{hh.client_app}.upper().locked(outside(in_delta_group))},
            Line{Label{"Provider Outcome"}, Box{hh.pr_outcome}.upper()},
            Line{Label{"ContractId - SkillsVIC -  ScheduleId"},
                 Box{hh.pci}.upper().locked(outside(takes_skillsvic_contract)),
                 Box{hh.pcsi}.upper().locked(outside(in_skillsvic_schedule_group))},
            required(codes.fee_type, Button{"Fee type"}.tip("Fee type / concession"),
                     "Fee type / concession identification selection"),
            codes.local_fund.line(
                Button{"Local funding"}.tip("Local funding selection")
                    .on_click(codes.local_fund.chooser(local_title, Pick::with_cancel)),
                Box{hh.local_fund}.upper().on_leave([this] { check_local_fund(); }))
                .visible(!data.l_fund.all().empty()),
        }};
    }

    Group indicators() {
        // Button and box take opposite tests for one effect: the exemption button is enabled
        // outside the group, its box locked inside it. Change both together, or a code could be
        // picked into a locked box.
        return {"Indicators", {
            required(codes.vetis, Button{"VET in school"}.tip("VET in school flag"), "VET in School Flag"),
            codes.eligexem.line(
                Button{"Eligib exempt indicator"}.enabled(outside(in_fee_for_service_group))
                    .tip(codes.eligexem.described_or("Eligibility exemption indicator "))
                    .on_click(codes.eligexem.picker("Eligibility exemption indicator")),
                Box{hh.eligexem}.upper().locked(inside(in_fee_for_service_group))
                    .on_leave(codes.eligexem.checker("Eligibility exemption Indicator"))),
            codes.vetfeeh.line(
                Button{"VET fee-help"}.tip(codes.vetfeeh.described_or("VET fee-help "))
                    .on_click([this] { pick_fee_help(); }),
                Box{hh.vetfeeh}.on_leave([this] { check_fee_help(); })),
            anzsic.line(
                Button{"ANZSIC"}.tip("ANZSIC code").enabled(inside(in_anzsic_group))
                    .on_click(anzsic.picker("ANZSIC selection")),
                Box{hh.anzsic}.locked(outside(in_anzsic_group))),
        }};
    }
    // clang-format on

    /// A code whose box cannot be left without one from its list.
    static Line required(const CodeBox& code, Button button, const char* title) {
        return code.line(button.on_click(code.picker(title)),
                         code.box().upper().on_leave(code.checker(title)));
    }

    using FundingGroup = bool (*)(const FundingCode&);
    Live<bool> inside(FundingGroup group) const {
        // Returns the test, not its result. `hh.st_fund` is read at each call, so a new funding
        // code changes the locks without rebuilding the form.
        return [this, group] { return group(hh.st_fund); };
    }
    Live<bool> outside(FundingGroup group) const {
        return [this, group] { return !group(hh.st_fund); };
    }

    void refresh() {
        // The answer of `passes_span` is not used, so a failed span holds nothing up here; what
        // can stop a save is `passes_save`.
        apply_display_rules(amendment);
        passes_span(desk, amendment);
    }

    // The checks of the boxes, and the list buttons.

    void check_delivery() {
        // Delivery is not checked while `is_recognition` holds. Otherwise only these four codes
        // pass: a typed 90 or an empty box leads to a forced choice from a list without 90.
        if (is_recognition(hh.outcome) || hh.dsi.one_of("10", "20", "30", "40")) return;
        dsi.choose("Delivery mode identification selection", Pick::forced);
        if (!suits_no_delivery(hh.outcome)) hh.outcome.clear();
    }

    void pick_delivery() {
        dsi.pick("Delivery mode indentifier");
        if (hh.dsi == "90" && !suits_no_delivery(hh.outcome)) hh.outcome.clear();
    }

    void check_outcome() {
        codes.outcome.complete_with_zero();
        // These codes end the check at once. Any other goes through `require` and then
        // `follow_outcome`, which a picked code always reaches.
        if (hh.outcome.one_of("20", "30", "40", "50", "60", "70", "81", "82")) return;
        codes.outcome.require(outcome_title);
        follow_outcome();
    }

    void pick_outcome() {
        codes.outcome.pick(outcome_title);
        follow_outcome();
    }

    void follow_outcome() {
        // Coupling comes first because `hh` is part of `amendment`: the year check then judges the
        // record as the coupling left it.
        couple_delivery(hh);
        passes_outcome_year(desk, amendment);
    }

    Focus check_scheduled_hours() {
        const Focus focus = require_hours(desk, hh.sch_hr, "Error (004) !! Invalid Scheduled hours ");
        warn_if_large(hh.sch_hr, "Warning (012) !! Scheduled hours (supervised)");
        return focus;
    }

    Focus check_hours_attended() {
        // The zeros come first, as both later tests read the completed text. Only outcome 40 can
        // hold the focus here; with others it moves on.
        complete_with_zeros(hh.hourattend);
        const Focus focus = hh.outcome == "40"
                                ? require_hours(desk, hh.hourattend, "Error (004) !! Invalid Hours Attended")
                                : Focus::moves;
        warn_if_large(hh.hourattend, "Warning (012) !! Hours attended");
        return focus;
    }

    void warn_if_large(const Text<4>& hours, const char* title) {
        // This compares text, so leading zeros matter: 0999 is below 1000, but a bare 999 would
        // rank above it. The limit itself gives no warning; 1001 does.
        if (hours > "1000") desk.tell(warning("The Value is quite large !!", title));
    }

    void check_commence() {
        if (!is_valid_commence(hh.commence)) codes.commence.choose(commence_title, Pick::forced);
    }

    void check_funding() {
        if (st_fund.require(funding_title)) {
            // An empty flag becomes N first, and Z20 then makes it Y, even over an N entered
            // earlier. Other funding codes keep a flag already filled in.
            if (hh.vetis.blank()) hh.vetis = "N";
            if (hh.st_fund == "Z20") hh.vetis = "Y";
        }
        // The next box is set whether or not the code was accepted: L leads to the contract id,
        // Z20 to the provider outcome.
        desk.focus(occurs_within(hh.st_fund, "L#Z55#Z65#Z75#Z85") ? "contractid" : "pr_outcome");
    }

    void check_local_fund() {
        if (!codes.local_fund.blank_or_known()) codes.local_fund.choose(local_title, Pick::with_cancel);
    }

    void check_fee_help() {
        if (passes_vet_fee_help(desk, amendment)) codes.vetfeeh.require(fee_help_title);
    }

    void pick_fee_help() {
        if (module_only) {
            hh.vetfeeh = "N";
        } else {
            codes.vetfeeh.pick(fee_help_title);
        }
    }

    // Moving between the class's enrolments.

    void load(const Enrolment* row) {
        // The order counts. `take` fills `hh`, and `commencement_shown` works from the filled
        // `hh`; done earlier, its result would be overwritten. The start date is noted before the
        // user can edit it, so that `save` can pass on the old value beside the new one.
        shown = row;
        amendment.take(shown.value());
        hh.crscomm = commencement_shown(data, hh);
        start_as_loaded = hh.enrl_start;
    }

    void go_to(const Enrolment* row) {
        position = row;
        load(row);
    }

    void browse_by(const Tag<Enrolment>& tag) {
        // Set before the choice, so stepping follows this tag even if the browse is cancelled. Its
        // address is kept, so a temporary tag would not do.
        order = &tag;
        const auto rows =
            sorted(enrolments_of(data, ff.class_key), [&](const Enrolment& row) { return tag.key_of(row); });
        if (const Enrolment* picked = browseyn(desk, rows, "Class enrolment Selection")) {
            load(picked);
        } else {
            desk.skip_refresh();
        }
    }

    // Save, Delete and Return. Each returns whether it went ahead.

    bool save() {
        if (!passes_save(desk, amendment)) return false;
        const Enrolment* row = shown.row();
        // Saving amends and does not add. The row has to exist, and its key has to match the
        // client on the form, or another client's row would be overwritten.
        if (row == nullptr || row->trogclient != amendment.collection.systrog + hh.client) {
            desk.wait_for_key("No such client, must use the [Enrolment] screen to enrol him first");
            return false;
        }
        // The mark is read before `recall` takes it off, or a deleted row would be announced as a
        // plain update.
        desk.notice(shown.is_marked() ? "Data is being recalled back " : "Data is being updated ");
        data.nat00120.recall(*row);
        save_with_commencement(data, *row, hh, start_as_loaded);
        // A browse leaves `position` on the earlier row. Saving moves it, so Next goes on from the
        // enrolment just saved.
        position = row;
        return true;
    }

    bool erase() {
        if (shown.is_marked()) {
            desk.notice("Already deleted !");
            return false;
        }
        const Deletion deletion{"Confirmation for deleting the Class enrolment", "CLASS : " + ff.class_,
                                ff.classname.str(), "Client : " + hh.client,
                                hh.surname.str() + ' ' + hh.firstname.str()};
        if (!confirm1(desk, deletion) || shown.row() == nullptr) return false;
        // The row is only marked, so `save` can still recall it. Marking comes first: the
        // commencement step then runs with this enrolment no longer live.
        data.nat00120.mark(*shown.row());
        commence_on_delete(data, *shown.row());
        position = shown.row();
        return true;
    }

    // Tested from left to right: a deleted enrolment or a blank form may be left at once, and
    // `passes_return` is asked only about the rest.
    bool may_leave() { return shown.is_marked() || hh.client.blank() || passes_return(desk, amendment); }

    Desk& desk;
    Database& data;
    Class ff;
    // Has to stand ahead of `hh`, `module_only`, `codes` and `st_fund`, which are initialised from
    // it: members are initialised in the order of their declaration.
    Amendment amendment;
    Enrolment& hh = amendment.hh;
    const bool module_only = amendment.module_only();
    Date start_as_loaded;

    Place<Enrolment> shown{data.nat00120};
    /// Where Prev and Next step from. Browse does not move it.
    Place<Enrolment> position{data.nat00120};
    /// Within one class, `by_class_key` is the order of entry.
    const Tag<Enrolment>* order = &data.nat00120.by_class_key;

    const CodeList deliveries = family(data.classif2, "DELIVERY");
    const CodeBoxes codes{desk, data, hh};
    // Offers every delivery but 90, while `deliveries` keeps it, so a 90 in the box can still be
    // described.
    const Lookup dsi{desk, hh.dsi, deliveries.where([](std::string_view code) { return code != "90"; })};
    const Lookup st_fund{desk, hh.st_fund, amendment.state_funds()};
    const CodeBox anzsic{desk, hh.anzsic, codes_of(data.anzsic)};
};

}  // namespace

void edit120(Desk& desk, Database& data, const Class& its_class, const Module& its_module,
             const Text<10>& sel_client) {
    // The form object is a temporary that lasts until this whole expression ends, so its handlers
    // stay valid while `show` runs.
    desk.show(AmendmentForm{desk, data, its_class, its_module, sel_client}.form());
}

}  // namespace quendra::enrolments
