// The enrolment template form.
#include "enrolments/forms.h"
#include "support/scripted_user.h"

namespace quendra::enrolments {
namespace {

// Types codes into the lay120 form and checks what reaches layout12. A code is checked twice: when
// it is keyed, where a list opens for one that is not accepted, and again on Save, which covers
// values that were already in the file.
struct EnrolmentTemplateForm : UserTest {};

TEST_F(EnrolmentTemplateForm, OnlySaveStoresWhatWasKeyed) {
    user.open(lay120, [&](OpenForm& form) {
        EXPECT_FALSE(form.offers("local_fund"));
        form.tick("template");
        form.enter("outcome", "2");
        EXPECT_TRUE(form.shows("Competency achieved/pass"));
        form.enter("fee_type", "z");
        // The form shortens and completes what is typed: abc is stored as AB, and above it 2
        // becomes 20 and z becomes Z.
        form.enter("pr_outcome", "abc");
        user.will_pick("Y");
        form.enter("eligexem", "y");
        form.click("Save");
        EXPECT_EQ(user.last_notice(), "Existing Class enrolment template is being updated ");
        // Keyed after Save and left by Return, so commence must be missing from the stored
        // template.
        form.enter("commence", "3");
        form.click("Return");
    });
    const EnrolmentTemplate saved{
        .template_ = true, .outcome = "20", .fee_type = "Z", .pr_outcome = "AB", .eligexem = "Y"};
    EXPECT_EQ(on_disk(data.layout12).at(0), saved);
}

TEST_F(EnrolmentTemplateForm, CancellingTheListEmptiesACodeThatIsNotAccepted) {
    data.l_fund.append({"LOC", "Council"});
    user.open(lay120, [&](OpenForm& form) {
        // An accepted code goes in first, so the cancelled list has to empty the box and not put
        // 90 back.
        form.enter("outcome", "90");
        for (const auto& [box, typed] : {std::pair{"outcome", "9"},
                                         {"outcome", "50"},
                                         {"commence", "5"},
                                         {"fee_type", "H"},
                                         {"local_fund", "X"}}) {
            user.will_cancel();
            form.enter(box, typed);
            EXPECT_EQ(form.value(box), "") << box;
        }
    });
}

TEST_F(EnrolmentTemplateForm, SaveNamesTheFieldThatHoldsABadCode) {
    const std::pair<EnrolmentTemplate, const char*> cases[] = {
        {{.outcome = "50", .commence = "5"}, "Module outcome !!"},
        {{.st_reason = "99", .eligexem = "X"}, "Eligibility exemption indicator!!"},
        {{.vetfeeh = "X"}, "VET fee-help!!"},
        {{.local_fund = "X"}, "Local funding source !!"},
    };
    for (const auto& [stored, refusal] : cases) {
        // Writes the bad code straight to the file, past the checks made on keying.
        data.layout12.write(stored);
        user.open(lay120, [&](OpenForm& form) {
            form.tick("template");
            form.click("Save");
        });
        EXPECT_EQ(user.last_message(), refusal);
        // The tick set in the form must not reach the file when Save is refused.
        EXPECT_FALSE(data.layout12.read().template_);
    }
}

}  // namespace
}  // namespace quendra::enrolments
