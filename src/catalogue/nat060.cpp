// The module form.
#include "catalogue/curriculum_form.h"
#include "catalogue/forms.h"
#include "shell/find.h"
#include "shell/hours.h"
#include "shell/lookup.h"

namespace quendra::catalogue {
namespace {

constexpr const char* field_title = "Module/Unit of Competency (M_FOE) selection";
constexpr const char* vet_title = "Vocational Education Training (VET) flag selection";

Curriculum<Module> modules(Database& data) {
    return {
        .table = data.nat00060,
        .by_key = data.nat00060.by_trogmodule,
        .by_name = data.nat00060.by_modulename,
        .accredited = data.acc00060.by_module,
        .find_own = find_module,
        .find_accredited = find_accredited_module,
        .list_title = "module selection",
        .unknown_id = error("must be valid module id ", "Error (002) !! Invalid module id"),
        .blank_name = error("must be a vliad text of Module name",
                            "Error (001) !! Blank module/unit of competency name"),
    };
}

class ModuleForm : public CurriculumForm<Module, &Module::module, &Module::modulename, &Module::trogmodule> {
public:
    ModuleForm(Desk& desk, Database& data) : CurriculumForm(desk, data, modules(data)) {}

private:
    // clang-format off
    Form form() override {
        return {
            .caption = "Module entry - NAT00060 for Trog " + systrog,
            .buffers = {ff},
            .body = {
                Group{"Module or unit of competency", {
                    Line{id_button("Module id").tip("Selection by module/UoC id order"), id_box()},
                    Line{name_button("Module name").tip("Selection by module/UoC name order"),
                         name_box().read_only(editing())},
                }},
                Group{"Classification", {
                    Line{Button{"Module/UoC flag"}.tip("Module/Unit of competency flag (M/C)")
                             .on_click(kind.picker("Module / Unit of Competency flag selection")),
                         Box{ff.m_u_flag}.upper().on_leave([this] { check_kind(); }),
                         Description{kind.description()}},
                    Line{Button{"Field of education"}
                             .tip("Lclick by FOE, Rclick by Name -- Module/UoC field of education (M_FOE)  ")
                             .on_click(field.picker(field_title))
                             .on_right_click(field.picker(field_title, Order::name)),
                         Box{ff.m_foe}.upper().on_leave([this] { check_field(); }),
                         Description{field.description()}},
                    Line{Button{"VET flag"}.tip("Valid VET flag  (Y/N)")
                             .enabled([this] { return !is_unit(); })
                             .on_click(vet.picker(vet_title)),
                         Box{ff.vet_flag}.upper().locked([this] { return is_unit(); })
                             .on_leave([this] { check_vet(); }),
                         Description{vet.description()}},
                    Line{Label{"Nominal Hours"},
                         Box{ff.curr_hr}.digits().on_leave([this] { return check_hours(); }),
                         Label{"(supervised)"}},
                }},
            },
            .buttons = buttons({
                find_button("Find existing module (Find an accrediated module apply to New data only)"),
            }),
            .fills_screen = true,
            .refresh = [this] { make_consistent(); },
        };
    }
    // clang-format on

    bool is_unit() const { return ff.m_u_flag == "C"; }
    /// Only a unit of competency may do without a field of education.
    bool field_is_waived() const { return is_unit() && ff.m_foe.blank(); }

    void make_consistent() {
        if (is_unit()) ff.vet_flag = "Y";
        ff.acfe = "E";
    }

    void check_kind() {
        if (!ff.m_u_flag.one_of("M", "C"))
            kind.choose("Module/Unit of Competency flag selection", Pick::forced);
    }

    void check_field() {
        if (!field_is_waived())
            field.require("Module / Unit of Competency (M_FOE) selection", Order::as_typed);
    }

    void check_vet() {
        if (!ff.vet_flag.one_of("Y", "N")) vet.choose(vet_title, Pick::forced);
    }

    Focus check_hours() {
        const Focus focus =
            require_hours(desk, ff.curr_hr, "Error (004) !! Invalid Nominal hours (supervised)");
        if (ff.curr_hr > "0400") {
            desk.tell(
                warning("Hours appears to be too large !!", "Warning (012) !! Nominal hours (supervised)"));
        }
        return focus;
    }

    Verdict check_unit_is_vet() const {
        if (!is_unit() || ff.vet_flag == "Y") return {};
        return error("for Unit of Competency, VET_flag must be Y !", "Error (014) !! M_U_Flag vs VET_Flag ");
    }

    Verdict check_entry() const {
        constexpr const char* invalid_hours = "Error (004) !! Invalid Nominal hours (Supervised)";
        if (any_blank(ff.module, ff.modulename, ff.m_u_flag, ff.vet_flag, ff.curr_hr, ff.unsup_hr) ||
            (ff.m_foe.blank() && !is_unit())) {
            return blank_entry();
        }
        if (is_duplicate()) return error("module already defined !", "Error (005) !! Duplicate module ");
        if (!ff.m_u_flag.one_of("M", "C")) {
            return error("M_U_flag must be M/C only", "Error (003) !!  Module /Unit of Competency flag ");
        }
        if (Verdict refusal = check_vet_flag()) return refusal;
        if (!ff.curr_hr.all_digits()) return hours_not_numeric(invalid_hours);
        if (ff.curr_hr == "0000") return error("Module Nominal hours must not be zero", invalid_hours);
        if (!field_is_waived() && !field.known()) {
            return error("Module/UoC field of education not defined !",
                         "Error (006) !! Module/UoC field of education ");
        }
        return {};
    }

    bool check() override {
        ff.m_u_flag = upper(ff.m_u_flag);
        ff.vet_flag = upper(ff.vet_flag);
        ff.acfe = "E";
        return !refuses_without_refresh(desk, check_unit_is_vet()) && !desk.refuses(check_entry());
    }

    Module new_row() override { return {.unsup_hr = "0000"}; }

    Deletion deletion(const Module& row) const override {
        return {"Confirmation for deleting the module", "module Id :", row.module.str(),
                "Name : ", row.modulename.str()};
    }

    const Lookup kind{desk, ff.m_u_flag, family(data.classif8, "M_U_FLAG")};
    const Lookup field{desk, ff.m_foe, codes_of(data.m_foe)};
    const Lookup vet{desk, ff.vet_flag, family(data.classif8, "VET_FLAG")};
};

}  // namespace

void nat060(Desk& desk, Database& data) {
    ModuleForm{desk, data}.run();
}

}  // namespace quendra::catalogue
