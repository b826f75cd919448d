// The course form.
#include "catalogue/course_rules.h"
#include "catalogue/curriculum_form.h"
#include "catalogue/forms.h"
#include "shell/find.h"
#include "shell/hours.h"
#include "shell/lookup.h"

namespace quendra::catalogue {
namespace {

constexpr const char* status_title = "Recognition status identifier selection";
constexpr const char* category_title = "Qualification category selection";
constexpr const char* field_title = "Qualification Field of Education (Q_FOE) selection";
constexpr const char* occupation_title = "ANZSCO selection";
constexpr const char* invalid_hours = "Error (004) !! Invalid Nominal hours (supervised)";

Curriculum<Course> courses(Database& data) {
    return {
        .table = data.nat00030,
        .by_key = data.nat00030.by_trogcourse,
        .by_name = data.nat00030.by_coursename,
        .accredited = data.acc00030.by_course,
        .find_own = find_course,
        .find_accredited = find_accredited_course,
        .list_title = "Course selection",
        .unknown_id = error("must be valid Course id ", "Error (002) !! Invalid Course id"),
        .blank_name = error("must be a vliad text of Course name", "Error (001) !! Blank Course name"),
    };
}

class CourseForm : public CurriculumForm<Course, &Course::course, &Course::coursename, &Course::trogcourse> {
public:
    CourseForm(Desk& desk, Database& data) : CurriculumForm(desk, data, courses(data)) {}

private:
    // clang-format off
    Form form() override {
        return {
            .caption = "Course entry -- NAT00030 for Trog " + systrog,
            .buffers = {ff},
            .body = {
                Group{"Course", {
                    Line{id_button("Course id").tip("Listing by course id order"), id_box()},
                    Line{name_button("Course name").tip("Listing by course name order"), name_box()},
                    Line{Label{"Nominal Hours"},
                         Box{ff.curr_hr}.digits().on_leave([this] { return check_hours(); }),
                         Label{"(supervised)"}},
                }},
                Group{"Classification", {
                    Line{Button{"Recognition status"}.tip(status_title).on_click(status.picker(status_title)),
                         Box{ff.recognite}.digits().on_leave([this] { check_status(); }),
                         Description{status.description()}},
                    Line{Button{"Qualification"}.tip("Qualification category  selection")
                             .on_click(admitted_category.picker(category_title)),
                         Box{ff.qual}.digits().on_leave([this] { check_category(); }),
                         Description{category.description()}},
                    Line{Button{"Field of education"}
                             .tip("Lclick by  FOE, Rclick by Name  - "
                                  "Qualification field of education selection")
                             .on_click(field.picker(field_title))
                             .on_right_click(field.picker(field_title, Order::name)),
                         Box{ff.q_foe}.upper().on_leave([this] { check_field(); }),
                         Description{field.description()}},
                    Line{Button{"ANZSCO"}.tip("Lclick by  ASCO code, Rclick  by Name ( ASCO selection)")
                             .on_click([this] { pick_occupation_by_code(); })
                             .on_right_click([this] { pick_occupation_by_name(); }),
                         Box{ff.anzsco}.upper().on_leave([this] { check_occupation(); }),
                         Description{occupation.description()}},
                    Line{Button{"VET flag"}.tip("Valid VET flag  (Y/N)")
                             .enabled([this] { return !occupation.known(); })
                             .on_click([this] { list_vet_flags(); }),
                         Box{ff.vet_flag}.locked(),
                         Description{[this] { return vet_flags.describe(ff.vet_flag); }}},
                }},
            },
            .buttons = buttons({find_button([this] { return find_tip(); })}),
            .fills_screen = true,
            .refresh = [this] { make_consistent(ff); },
        };
    }
    // clang-format on

    const char* find_tip() const {
        return newdata ? "Find an accrediated course"
                       : "Find existing course, (Find an accrediated course apply to New data only)";
    }

    void check_id() override {
        if (!ff.course.blank()) CurriculumForm::check_id();
    }

    Focus check_hours() {
        if (require_hours(desk, ff.curr_hr, invalid_hours) == Focus::stays) return Focus::stays;
        if (ff.curr_hr > "6000") {
            desk.tell(error("The Value is too large !!", "Error (012) !! Nominal hours (supervised)"));
            return Focus::stays;
        }
        if (ff.curr_hr > "3000") {
            desk.tell({"The Value seems quite large !!", "Warning (012) !! Nominal hours (supervised)",
                       Icon::information});
        }
        return Focus::moves;
    }

    void check_status() {
        if (ff.recognite.blank() && ff.qual.blank() && ff.vet_flag.blank() && ff.asco.blank()) return;
        if (ff.recognite.trimmed().size() == 1) ff.recognite = "1" + ff.recognite.str();
        if (!ff.recognite.one_of("11", "12", "14")) status.choose(status_title, Pick::forced);
        if (is_accredited(ff) && ff.qual > "611") ff.qual.clear();
    }

    void check_category() {
        if (!category.known()) admitted_category.choose(category_title, Pick::with_cancel);
        follow_category(ff);
    }

    void check_field() {
        if (ff.q_foe.front() >= '2' && ff.q_foe.front() <= '9') ff.q_foe = "0" + ff.q_foe;
        if (!field.known()) field.choose(field_title, Pick::with_cancel, Order::as_typed);
    }

    Lookup occupations(bool without_nonvet) {
        const auto offered = [=](const Occupation& row) { return !without_nonvet || row.anzsco != nonvet; };
        return {desk, ff.anzsco, codes_of(data.anzsco, offered)};
    }

    void check_occupation() {
        if (ff.anzsco == nonvet) {
            ff.vet_flag = "N";
            ff.recognite = "14";
            if (ff.qual < "912") ff.qual.clear();
        } else if (is_digit(ff.anzsco.front()) && occupation.known()) {
            desk.skip_refresh();
        } else {
            ff.vet_flag = "Y";
            occupations(must_be_vet(ff)).choose(occupation_title, Pick::forced, Order::as_typed);
        }
    }

    void pick_occupation_by_code() {
        if (occupations(must_be_vet(ff)).pick(occupation_title))
            ff.vet_flag = ff.anzsco == nonvet ? "N" : "Y";
    }

    void pick_occupation_by_name() {
        if (occupations(ff.recognite == "11").pick(occupation_title, Order::name)) flag_general_education();
    }

    void flag_general_education() {
        if (ff.anzsco.one_of("GEN19", "GEN20")) ff.vet_flag = "Y";
    }

    void list_vet_flags() {
        pick_row(desk, vet_flags.by_code(), "Vocational Education Training (VET) flag listing",
                 Pick::with_cancel);
    }

    Verdict check_entry() const {
        if (ff.course.blank()) return blank_entry();
        if (is_duplicate()) return error("Course already defined !", "Error (005) !! Duplicate Course ");
        if (!ff.curr_hr.all_digits()) return hours_not_numeric(invalid_hours);
        return {};
    }

    Verdict check_known_status() const {
        if (status.known()) return {};
        return error("Recognite status not defined !", "Error (006) !! Recognition status identification");
    }

    Verdict check_codes() const {
        if (!category.known()) {
            return error("Qualification category not defined !",
                         "Error (006) !! Qualification category identification ");
        }
        if (!field.known()) {
            return error("Qualification field of education not defined !",
                         "Error (006) !! Qualification  field of education ");
        }
        if (!occupation.known())
            return error("ANZSCO (ocupation type) not defined !", "Error (006) !! ANZSCO identifier ");
        return {};
    }

    bool check() override {
        if (is_accredited(ff)) make_vet(ff);
        clear_category_unless_admitted(ff);
        if (refuses_without_refresh(desk, check_entry()) || desk.refuses(check_known_status())) return false;
        pair_nonvet_with_flag(ff);
        if (desk.refuses(check_codes())) return false;
        flag_general_education();
        return !desk.refuses(check_vet_flag());
    }

    Deletion deletion(const Course& row) const override {
        return {"Confirmation for deleting the Course", "Course Id :", row.course.str(),
                "Name : ", row.coursename.str()};
    }

    const CodeList vet_flags = family(data.classif8, "VET_FLAG");
    const Lookup status{desk, ff.recognite, family(data.classif2, "RECOGNITE")};
    const Lookup category{desk, ff.qual, family(data.classif3, "QUAL")};
    const Lookup admitted_category{
        desk, ff.qual, family(data.classif3, "QUAL", FamilyOrder::code).where([this](std::string_view code) {
            return admits(ff.recognite, code);
        })};
    const Lookup field{desk, ff.q_foe, codes_of(data.q_foe)};
    const Lookup occupation{desk, ff.anzsco, codes_of(data.anzsco)};
};

}  // namespace

void nat030(Desk& desk, Database& data) {
    CourseForm{desk, data}.run();
}

}  // namespace quendra::catalogue
