// The enrolment template form.
#include "enrolments/code_boxes.h"
#include "enrolments/forms.h"
#include "enrolments/template_controls.h"

namespace quendra::enrolments {
namespace {

// Edits the stored template of default values for new enrolments. The form works on `hh`, a copy
// read when it opens, and the boxes and lists of `codes` are bound to that copy. Leaving a box
// tests its code and may offer the list, but nothing is stored until `save`, which tests the coded
// fields again and then writes the whole template. Leaving without a save therefore keeps the
// stored template as it was.
class TemplateForm {
public:
    TemplateForm(Desk& desk, Database& data) : desk(desk), data(data) {}

    // clang-format off
    Form form() {
        return {
            .caption = "Class Enrolment Entry Template",
            .buffers = {hh},
            .body = {
                Label{"The values in the template will be  carried across to subsequent class enrolment, "
                      "when the template status is on"},
                Line{template_switch(hh.template_)},
                Group{"Default values", {
                    optional(codes.outcome, Button{"Outcome"}.tip("Outcome identifier"),
                             "Module outcome indentifier", [this] { check_outcome(); }),
                    optional(codes.commence, Button{"Commence"}.tip("Commencing course enrolment"),
                             "Course commencing indentifier", [this] { check_commence(); }),
                    optional(codes.fee_type, Button{"Fee type"}.tip("Fee type (Victorian only)"),
                             "Victorian fee type", [this] { check_fee_type(); }),
                    Line{Label{"Provider outcome"}, Box{hh.pr_outcome}.upper().length(2)},
                    optional(codes.local_fund, Button{"Local funding"}.tip("Local funding "),
                             "Local funding source", [this] { check_local_fund(); })
                        .visible(!data.l_fund.all().empty()),
                    listed(codes.st_reason, Button{"Study reason"}.tip("Study Reason  selection"),
                           codes.st_reason.box().upper(), "Study Reason selection"),
                    listed(codes.vetis, Button{"Vet in School?"}.tip("VET in School selection"),
                           codes.vetis.box().upper(), "VET in School Flag"),
                    listed(codes.eligexem, Button{"Eligib exemp ind"}, codes.eligexem.box(),
                           "Eligibility exemption indicator"),
                    listed(codes.vetfeeh, Button{"VET fee-help"}, codes.vetfeeh.box(), "VET fee-help"),
                }},
                Group{"Important Note", {
                    Label{"if Outcome=51 to 60, Delivery type set to 90 automatically"},
                    Label{"if Module only enrolment, Commencement set to 8 automatically "},
                    Label{"All other fields (delivery/scheduled hours/state funding/enrolment activity date) "
                          "will be taken from the Class record"},
                }},
            },
            .buttons = template_buttons(desk, [this] { save(); }),
        };
    }
    // clang-format on

private:
    /// A code whose list can always be cancelled.
    static Line optional(const CodeBox& code, Button button, const char* title, const Action& check) {
        // The check is passed in because these codes differ in what they accept, while `listed`
        // below can use one rule for all of its codes.
        return code.line(button.on_click(code.chooser(title, Pick::with_cancel)),
                         code.box().upper().on_leave(check));
    }

    /// A code that is either empty or one of its list.
    static Line listed(const CodeBox& code, Button button, Box box, const char* title) {
        return code.line(button.on_click(code.picker(title)), box.on_leave(code.optional_checker(title)));
    }

    void check_outcome() {
        // Has to be read before the completion, which fills in what was not typed. A 90 typed in
        // full can pass, but a 90 that came about only through the completion is sent to the list,
        // so that the user confirms it. Other valid codes pass in either form.
        const bool typed_in_full = hh.outcome.all_digits();
        codes.outcome.complete_with_zero();
        codes.outcome.replace_unless(is_valid_outcome(hh.outcome) && (typed_in_full || hh.outcome != "90"),
                                     "Module outcome identification selection");
    }

    void check_commence() {
        codes.commence.replace_unless(is_valid_commence(hh.commence),
                                      "Course commencing identification selection");
    }

    void check_fee_type() {
        // The accepted letters are fixed here, whereas `check` tests the same field against the
        // list. A letter has to be in both to be accepted on leaving the box and again on saving.
        codes.fee_type.replace_unless(hh.fee_type.one_of("F", "N", "O", "P", "Q", "S", "Z"),
                                      "Victorian fee type selection");
    }

    void check_local_fund() {
        // Stricter than the test on saving: `known` is asked without the allowance for a blank, so
        // the list is offered for an empty box too. It can be cancelled, and `check` then accepts
        // the blank.
        codes.local_fund.replace_unless(codes.local_fund.known(), "Local_funding source");
    }

    Verdict check() const {
        // Each test lets a blank through, since a template need not give a default for every
        // field. All the tests are worked out before the loop, and their order decides which
        // message appears: with a wrong outcome and a wrong fee type, only the outcome is
        // reported.
        const std::pair<bool, const char*> checks[] = {
            {hh.outcome.blank() || is_valid_outcome(hh.outcome), "Module outcome !!"},
            {hh.commence.blank() || is_valid_commence(hh.commence), "Course Commencing !!"},
            {codes.fee_type.blank_or_known(), "Victorian fee type !!"},
            {codes.vetis.blank_or_known(), "VET in School flag !!"},
            {codes.eligexem.blank_or_known(), "Eligibility exemption indicator!!"},
            {codes.vetfeeh.blank_or_known(), "VET fee-help!!"},
            {codes.st_reason.blank_or_known(), "Study Reason !!"},
            {codes.local_fund.blank_or_known(), "Local funding source !!"},
        };
        for (const auto& [passes, text] : checks) {
            if (!passes) return error(text, "Error (002) !! Invalid entry ");
        }
        return {};
    }

    void save() {
        if (desk.refuses(check())) return;
        // The switch is written along with the values, so turning the template off does not empty
        // them; they are there again when it is turned back on.
        data.layout12.write(hh);
        desk.notice("Existing Class enrolment template is being updated ");
    }

    Desk& desk;
    Database& data;
    // Has to be declared after `data`, which it is read from, and before `codes`, which is bound
    // to it.
    EnrolmentTemplate hh = data.layout12.read();
    const CodeBoxes codes{desk, data, hh};
};

}  // namespace

void lay120(Desk& desk, Database& data) {
    desk.show(TemplateForm{desk, data}.form());
}

}  // namespace quendra::enrolments
