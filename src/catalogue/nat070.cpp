// The class form.
#include "catalogue/checks.h"
#include "catalogue/class_boxes.h"
#include "catalogue/class_changes.h"
#include "catalogue/forms.h"
#include "shell/buttons.h"
#include "shell/entry_form.h"
#include "shell/find.h"
#include "table/copy.h"

namespace quendra::catalogue {
namespace {

constexpr const char* class_title = "CLASS selection";

class ClassForm : public EntryForm<Class> {
public:
    ClassForm(Desk& desk, Database& data)
        : EntryForm(desk, data, data.nat00070, data.nat00070.by_class_key, data.collection().sysclass()) {}

private:
    // clang-format off
    Form form() override {
        return {
            .caption = "Class Entry -- NAT00070 for Trog " + data.collection().systrog,
            .buffers = {ff},
            .body = boxes.body(
                Group{"Class", {
                    Line{Button{"Class id"}.tip("Selection by class id order").enabled(editing())
                             .on_click([this] { list_by_id(); }),
                         Box{ff.class_}.upper().no_spaces().locked(editing())
                             .on_leave([this] { check_id(); })},
                    Line{Button{"Class name"}.tip("Selection by  class name order")
                             .on_click([this] { list_by_name(); }),
                         Box{ff.classname}.upper().on_leave([this] { return check_name(); })},
                }},
                adding()),
            .buttons = buttons(
                {Button{Picture::find, "Find a class "}.on_click([this] { find(); }),
                 Button{"View class enrolments"}.tip("Existing class enrolment listing")
                     .on_click([this] { list_enrolments(); }),
                 template_button([this] { return gg().tmplate_on; }, [this] { lay070(desk, data); },
                                 "To edit the class template and setting ")},
                save_button()
                    .tip("Lclick  - Saves the Class record only , "
                         "Rclick - saves and Update Enrolment date to the Enrolment file")
                    .on_right_click([this] { save([this] { store_with_enrolments(); }); })),
            .fills_screen = true,
            .refresh = [this] { refresh(); },
        };
    }
    // clang-format on

    const ClassTemplate& gg() const { return data.layout70.read(); }
    std::string key() const { return sysclass + ff.class_; }

    void refresh() {
        boxes.review_dates();
        if (newdata && gg().tmplate_on) boxes.suggest_dates(gg().enrl_start, gg().enrl_end);
    }

    void list_by_id() { pick_own(view().near(key()), class_title, forced_if(ff.class_.blank())); }

    void list_by_name() {
        const auto by_name = data.nat00070.by_classname.within(&Class::class_key, sysclass);
        pick_own(
            ff.classname.blank() ? by_name.list() : by_name.list_at(by_name.find(name_key(ff.classname))),
            class_title, forced_if(any_blank(ff.class_, ff.classname)));
    }

    void find() {
        if (const Class* found = find_class(desk, data, ff)) load(found);
    }

    void list_enrolments() {
        auto rows = data.nat00120.by_class_key.equal_to(key()).rows();
        std::ranges::stable_sort(rows, {}, &Enrolment::trogclient);
        browsen(desk, List<Enrolment>{rows}, "Class Enrolment selection");
    }

    void check_id() {
        if (newdata) return desk.skip_refresh();
        if (ff.class_.blank()) desk.tell(error("must be a valid CLASS id ", "Error (001) !! Blank CLASS id"));
        if (is_deleted()) load(browsey(desk, view().near(key()), class_title));
    }

    Focus check_name() {
        desk.skip_refresh();
        if (newdata && ff.class_.blank() && ff.classname.blank()) return Focus::moves;
        return require_name(desk, ff.classname,
                            error("must be a vliad text of class name", "Error (001) !! Blank Class name"),
                            newdata);
    }

    Verdict check_entry() const {
        if (any_blank(ff.class_, ff.classname, ff.tpl, ff.module, ff.st_fund, ff.dsi, ff.sch_hr,
                      ff.enrl_start, ff.enrl_end)) {
            return blank_entry();
        }
        if (is_duplicate()) return error("CLASS already defined !", "Error (005) !! Duplicate CLASS ");
        return {};
    }

    bool check() override {
        boxes.take_dates();
        return !refuses_without_refresh(desk, check_entry()) && boxes.check();
    }

    void rebuild_key(Class& row) const override { row.class_key = sysclass + row.class_; }

    void store_with_enrolments() {
        store_by_key("Class & Enrolment Data is being updated ");
        carry_to_enrolments(data, ff);
    }

    Deletion deletion(const Class& row) const override {
        return {"Confirmation for deleting the CLASS", "CLASS Id :", row.class_.str(),
                "Name : ", row.classname.str()};
    }

    void remove(const Class& row) override {
        const Class deleted = row;
        EntryForm::remove(row);
        recommence_without(data, deleted);
    }

    /// Only New copies the template: a collection's first class starts blank.
    void open() override {
        load(view().first());
        newdata = view().empty();
    }

    Class new_row() override {
        if (!gg().tmplate_on) return {};
        Class row = copy_by_name<Class>(gg());
        row.classname.clear();
        return row;
    }

    void loaded(const Class* /*row*/) override { boxes.show_dates(ff.enrl_start, ff.enrl_end); }

    const std::string sysclass = data.collection().sysclass();
    ClassBoxes boxes{desk, data, ff, Keeping::a_class};
};

}  // namespace

void nat070(Desk& desk, Database& data) {
    ClassForm{desk, data}.run();
}

}  // namespace quendra::catalogue
