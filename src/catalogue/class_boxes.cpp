// The boxes that the class form and its template share.
#include "catalogue/class_boxes.h"

#include "catalogue/checks.h"
#include "records/standard.h"
#include "shell/day_and_month.h"
#include "shell/hours.h"

namespace quendra::catalogue {

// Edits either a class or the template for classes in the buffer ff. Code boxes write straight
// into ff, while the two dates live in start and end, split into parts, until take_dates() joins
// them. A box is checked when it is left, and check() goes over the whole again before a save. The
// checks of dates read the parts, so ff holds the typed dates only after take_dates(). The field
// keeping separates the two uses: a class must have most boxes filled, and the template may leave
// them blank.
struct ClassBoxes::DateLine {
    const char* label;
    const char *dd, *mm, *yy;
    const char *bad_day, *bad_month, *bad_year;
};

namespace {

constexpr const char* course_title = "Course identification selection";
constexpr const char* module_title = "Module identification selection";
constexpr const char* funding_title = "Victoria state funding code selection";
constexpr const char* invalid_hours = "Error (004) !! Invalid Scheduled hours ";
constexpr const char* early_start = "Warning (002) !! Enrolment activity start date";

// The wording by which the class form and the template differ for the same box, ff.dsi.
struct ModeTexts {
    const char* button;
    const char* tip;
    const char* button_list;
    const char* box_list;
};

constexpr ModeTexts class_mode{"Delivery type", "Delivery type identifier (01/02/03/04/09)",
                               "Delivery type indentifier", "Delivery type identification selection"};
constexpr ModeTexts template_mode{"Delivery mode ", "Delivery mode identifier (01/02/03/04/09)",
                                  "Delivery mode indentifier", "Delivery mode identification selection"};

}  // namespace

// Keeps references, so desk, data and ff must outlive the object. The collection and the lists of
// courses and modules are read once, at construction, by the initialisers in the header.
ClassBoxes::ClassBoxes(Desk& desk, const Database& data, Class& ff, Keeping keeping)
    : desk(desk), data(data), ff(ff), keeping(keeping) {}

// clang-format off

std::vector<Control> ClassBoxes::body(const Control& head, const Live<bool>& open) {
    // Whether local funding is shown is settled here, by the number of rows in its table when the
    // body is built.
    return {
        head,
        delivery(open),
        Group{"Enrolment  activity date (DD/MM/YYYY)      ", {
            date_line(start, {"Start :", "dd", "mm", "yy",
                              "Error  (002) !! Day of Enrolment activity start ",
                              "Error (002) !!  Month of Enrolment activity start ",
                              "Error (002) !! Enrolment activity start year "}),
            date_line(end, {"End :", "d1", "m1", "y1",
                            "Error  (002) !! Day of Enrolment activity end ",
                            "Error (002) !!  Month of Enrolment activity end ",
                            "Error (002) !! Enrolment activity end year "}),
        }},
        Group{"", {local_funding()}}.visible(data.l_fund.size() > 0),
    };
}

Control ClassBoxes::delivery(const Live<bool>& open) {
    // Asks open anew at each call, so the boxes lock and unlock together with their buttons.
    const Live<bool> closed = [open] { return !open(); };
    const std::vector<std::string_view> columns{"st_fund", "state_fund", "detail"};
    const Lookup location{desk, ff.tpl, locations_of(data, collection.systrog)};
    const Lookup course{desk, ff.course, courses};
    const Lookup module{desk, ff.module, modules};
    const Lookup funding{desk, ff.st_fund, codes_of(data.st_fund).briefly(columns)};
    // Used by the template's button alone. The class button and the check on leaving the box use
    // the list above.
    const Lookup funding_as_stored{
        desk, ff.st_fund, codes_of(data.st_fund).briefly(columns, data.st_fund.all().selection())};
    // Course calls chooser() and optional_checker() directly, because it may stay blank in a class
    // too. The other code boxes in this group go through picker() and checker(), which are
    // stricter for a class.
    return Group{"Delivery", {
        Line{Button{"TPL"}
                 .tip("Training provider delivery location selection (Lclick by code, Rclick by name)")
                 .on_click(picker(location, "Training organisation delivery location (TPL) selection"))
                 .on_right_click(
                     picker(location, "Training provider delivery location (TPL) selection", Order::name)),
             Box{ff.tpl}.upper().on_leave(checker(location, "Training Provider location selection")),
             Description{location.description()}},
        Line{Button{"Course"}.tip("Lclick by  Course, Rclick by Name ( Course id selection)").enabled(open)
                 .on_click(course.chooser(course_title, Pick::with_cancel))
                 .on_right_click(name_picker(ff.course, courses, course_title)),
             Box{ff.course}.upper().read_only(closed).on_leave(course.optional_checker(course_title)),
             Description{course.description()}},
        Line{Button{"Module"}.tip("Lclick by Module, Rclick by Name ( Module identifier selection)")
                 .enabled(open).on_click(picker(module, module_title))
                 .on_right_click(name_picker(ff.module, modules, module_title)),
             Box{ff.module}.upper().read_only(closed).on_leave(checker(module, module_title)),
             Description{module.description()}},
        Line{Button{"State funding"}.tip("Victoria state funding code")
                 .on_click(picker(is_class() ? funding : funding_as_stored, funding_title)),
             Box{ff.st_fund}.upper().on_leave(checker(funding, funding_title)),
             Description{funding.description()}},
        delivery_mode(),
        Line{Label{"Scheduled hours"}, Box{ff.sch_hr}.digits().on_leave([this] { return check_hours(); })},
    }};
}

Control ClassBoxes::delivery_mode() {
    const ModeTexts& texts = is_class() ? class_mode : template_mode;
    // "90" is for recognition and credit transfer; it reaches a class through the template only.
    const auto is_offered = [this](std::string_view code) { return !is_class() || code != "90"; };
    const CodeList modes = family(data.classif2, "DELIVERY");
    const Lookup offered{desk, ff.dsi, modes.where(is_offered)};
    const auto check_mode = [this, is_offered, offered, title = texts.box_list] {
        complete_with_zeros(ff.dsi);
        // In a class "90" passes the first test and fails the second, so the user has to choose
        // another mode. In the template it is accepted. A blank box forces a choice in a class
        // only.
        const bool accepted = ff.dsi.one_of("10", "20", "30", "40", "90") && is_offered(ff.dsi);
        if (!accepted && !may_stay_empty(ff.dsi)) offered.choose(title, Pick::forced);
    };
    // The description looks in the full list and not in the offered one, so a class that got "90"
    // from the template still shows its meaning.
    return Line{Button{texts.button}.tip(texts.tip).on_click(picker(offered, texts.button_list)),
                Box{ff.dsi}.upper().on_leave(check_mode),
                Description{Lookup{desk, ff.dsi, modes}.description()}};
}

Control ClassBoxes::date_line(DateParts& date, const DateLine& line) {
    // The part is captured by reference and belongs to start or end, so the action stays valid as
    // long as this object does.
    const auto up_to = [this](Text<2>& part, const char* greatest, const Message& complaint) {
        return [this, &part, greatest, complaint] { return check_day_or_month(part, greatest, complaint); };
    };
    // The names differ between the two lines (dd, mm, yy and d1, m1, y1), which keeps the six
    // boxes apart on one form.
    return Line{
        Label{line.label},
        Box{date.dd}.named(line.dd).digits()
            .on_leave(up_to(date.dd, "31", error("Invalid Day ", line.bad_day))),
        Label{" /"},
        Box{date.mm}.named(line.mm).digits()
            .on_leave(up_to(date.mm, "12", error("Invalid Month", line.bad_month))),
        Label{" /"},
        Box{date.yy}.named(line.yy).digits()
            .on_leave([this, &date, title = line.bad_year] { return check_year(date, title); }),
    };
}

Control ClassBoxes::local_funding() {
    constexpr const char* title = "Local funding source selection";
    const Lookup near{desk, ff.local_fund, codes_of(data.l_fund)};
    const Lookup from_the_top{desk, ff.local_fund, codes_of(data.l_fund).briefly({"local_fund", "detail"})};
    // Both forms allow this box to stay blank. They differ in the list that the check uses.
    return Line{Button{"Local funding"}.tip(title).on_click(near.picker("Local Funding source selection")),
                Box{ff.local_fund}.upper()
                    .on_leave((is_class() ? near : from_the_top).optional_checker(title)),
                Description{near.description()}};
}

// clang-format on

Action ClassBoxes::checker(const Lookup& box, const char* title) const {
    return is_class() ? box.checker(title) : box.optional_checker(title);
}

Action ClassBoxes::picker(const Lookup& box, const char* title, Order order) const {
    // A class goes through picker(), while the template's list can be cancelled.
    return is_class() ? box.picker(title, order) : box.chooser(title, Pick::with_cancel, order);
}

/// The list by name of the courses or the modules. It opens where the box's key would stand as a name.
Action ClassBoxes::name_picker(TextRef box, const CodeList& codes, const char* title) const {
    // The list is captured by reference, so pass courses or modules, the members, and not a
    // temporary.
    return [this, box, &codes, title] {
        // With Trog "1234" and "ABC" in the box the list opens at "1234ABC"; with an empty box it
        // opens at the top.
        const Listing rows = codes.by_name(box.blank() ? "" : collection.systrog + box);
        // The choice is forced just for a class whose box is blank. Otherwise the user may cancel,
        // and the box keeps its code.
        if (const char* row = pick_row(desk, rows, title, forced_if(is_class() && box.blank()))) {
            box = codes.code_of(row);
        }
    };
}

void ClassBoxes::show_dates(const Date& enrl_start, const Date& enrl_end) {
    start = DateParts::of(enrl_start);
    end = DateParts::of(enrl_end);
}

void ClassBoxes::suggest_dates(const Date& enrl_start, const Date& enrl_end) {
    // The day alone decides, and the whole date is then replaced: a typed month without a day is
    // overwritten as well.
    if (start.dd.blank()) start = DateParts::of(enrl_start);
    if (end.dd.blank()) end = DateParts::of(enrl_end);
}

void ClassBoxes::take_dates() {
    ff.enrl_start = start.ddmmyyyy();
    ff.enrl_end = end.ddmmyyyy();
}

Activity ClassBoxes::activity() const {
    // The module's flag selects the window that the dates are judged by. An unknown module counts
    // as one with a blank flag. The result reflects the boxes at this moment, so call activity()
    // again after a change.
    const Module* module = data.nat00060.by_trogmodule.find(collection.systrog + ff.module);
    const Text<1> uomx = module ? module->m_u_flag : "";
    return {start, end, collection.ref_yr, activity_window(uomx)};
}

void ClassBoxes::review_dates() {
    if (Verdict remark = activity().review(is_class())) desk.tell(*remark);
}

void ClassBoxes::skip_review() {
    if (is_class()) desk.skip_refresh();
}

Focus ClassBoxes::check_hours() {
    skip_review();
    if (may_stay_empty(ff.sch_hr)) return Focus::moves;
    const Focus focus = require_hours(desk, ff.sch_hr, invalid_hours);
    warn_of_hours();
    return focus;
}

void ClassBoxes::warn_of_hours() {
    if (ff.sch_hr <= "1000") return;
    desk.tell(warning("The Value is quite large !!", "Warning (012) !! Scheduled hours (supervised)"));
}

Focus ClassBoxes::check_day_or_month(Text<2>& part, std::string_view greatest, const Message& complaint) {
    skip_review();
    // The part is completed first, and a blank is then excused in the template only. A day of "32"
    // is refused against "31", but "31" passes here in any month, because the date as a whole is
    // first looked at in check_year().
    if (completes_to_at_most(part, greatest) || may_stay_empty(part)) return Focus::moves;
    return hold_on(desk, complaint);
}

Focus ClassBoxes::check_year(DateParts& date, const char* title) {
    if (may_stay_empty(date.yy)) return Focus::moves;
    if (any_blank(date.dd, date.mm)) {
        desk.tell(
            error("Valid Day and Month must be entered first", "Error (011) !! Day and month is Blank"));
        skip_review();
        // Lets the focus go although something is missing: holding it would lock the user in the
        // year box, away from the day and month to be filled.
        return Focus::moves;
    }
    complete_year(date.yy);
    if (!date.yy.all_digits()) {
        skip_review();
        return hold_on(desk, error("Invalid Year ", title));
    }
    // The address tells the two dates apart, so date must be the member start or end itself and
    // not a copy. A complaint at this point does not hold the focus; check_dates() looks at the
    // dates again before a save.
    if (desk.refuses(&date == &start ? check_typed_start() : activity().check_end())) skip_review();
    return Focus::moves;
}

Verdict ClassBoxes::check_typed_start() const {
    // A refusal goes before the warning, so the user gets one message. The early start counts as a
    // verdict here, while in check_dates() it is told without stopping the save.
    if (Verdict refusal = activity().check_start(false)) return refusal;
    if (activity().starts_early()) return warning("Invalid Enrolment start date !o", early_start);
    return {};
}

bool ClassBoxes::check() {
    const ClassRules rules{data, ff, keeping};
    // The tests stop at the first refusal, so one of them speaks at a time. After a refusal of the
    // state funding the form is refreshed, unlike after the other two.
    if (refuses_without_refresh(desk, rules.check_subject()) || desk.refuses(rules.check_state_funding()) ||
        refuses_without_refresh(desk, rules.check_delivery_mode())) {
        return false;
    }
    // Blank hours pass this test. Others that are not all digits are removed from the buffer, so
    // the user keys them afresh.
    if (!ff.sch_hr.blank() && !ff.sch_hr.all_digits()) {
        desk.tell(hours_not_numeric(invalid_hours));
        ff.sch_hr.clear();
        return false;
    }
    warn_of_hours();
    // Large hours were only warned of, so the save goes on to the dates. Local funding is tested
    // last, once the dates have passed.
    return check_dates() && !refuses_without_refresh(desk, rules.check_local_funding());
}

bool ClassBoxes::check_dates() {
    const Activity dates = activity();
    if (!start.blank()) {
        if (refuses_without_refresh(desk, dates.check_start(is_class()))) return false;
        if (dates.starts_early()) desk.tell(warning("Invalid Enrolment activity start date!", early_start));
    }
    if (!end.blank() && refuses_without_refresh(desk, dates.check_end())) return false;
    // The period is tested even when a date is blank, while the tests above are skipped for a
    // blank one.
    return !refuses_without_refresh(desk, dates.check_period());
}

}  // namespace quendra::catalogue
