// The module form, and the viewers of the accredited lists.
#include "catalogue/forms.h"
#include "support/scripted_user.h"

namespace quendra::catalogue {
namespace {

using testing::ElementsAre;

struct ModuleForm : UserTest {};

TEST_F(ModuleForm, AUnitOfCompetencyIsVetAndNeedsNoFieldOfEducation) {
    user.open(nat060, [&](OpenForm& form) {
        form.enter("module", "knead1");
        form.enter("modulename", "Knead dough");
        // An x is not a valid flag, so a list opens and the queued answer supplies C.
        user.will_pick("C");
        form.enter("m_u_flag", "x");
        // With C the VET flag is settled as Y and the field of education may stay blank, so Tab
        // goes straight to the hours.
        EXPECT_FALSE(form.offers("VET flag"));
        form.tab();
        EXPECT_EQ(form.focus(), "curr_hr");
        // Above the usual size the hours only draw a warning, and 0401 is still saved.
        form.enter("curr_hr", "401");
        EXPECT_EQ(user.last_message(), "Hours appears to be too large !!");
        form.click("Save");
        EXPECT_FALSE(form.offers("modulename"));
    });
    EXPECT_THAT(on_disk(data.nat00060), ElementsAre(Module{"KNEAD1", "KNEAD DOUGH", "C", "", "Y", "0401",
                                                           "0000", "E", "1234      KNEAD1"}));
}

TEST_F(ModuleForm, AnAccreditedModuleIsTakenOverAndThenChecked) {
    // Each row but the last carries a fault that Save must report. Row G shows what is corrected
    // instead: the lower case flags m and n become capitals, and its last field F becomes E.
    const std::pair<Module, const char*> cases[] = {
        {{"A", "N", "M", "", "Y", "0010", "0000"}, "All fields must be filled !"},
        {{"B", "N", "M", "010101", "Y", "0010", ""}, "All fields must be filled !"},
        {{"C", "N", "X", "010101", "Y", "0010", "0000"}, "M_U_flag must be M/C only"},
        {{"D", "N", "M", "010101", "X", "0010", "0000"}, "data must be Y/N only"},
        {{"E", "N", "M", "010101", "Y", "0000", "0000"}, "Module Nominal hours must not be zero"},
        {{"F", "N", "C", "999999", "N", "0010", "0000"}, "Module/UoC field of education not defined !"},
        {{"G", "N", "m", "010101", "n", "0010", "0005", "F"}, ""},
    };
    for (const auto& [row, message] : cases) data.acc00060.append(row);
    user.open(nat060, [&](OpenForm& form) {
        for (const auto& [row, message] : cases) {
            // The identifier is unknown to the organisation's own modules, so the accredited row
            // fills the form, replacing what the last refused save left there.
            form.enter("module", row.module.str());
            form.click("Save");
            EXPECT_EQ(user.last_message(), message) << row.module;
        }
    });
    EXPECT_THAT(on_disk(data.nat00060),
                ElementsAre(Module{"G", "N", "M", "010101", "N", "0010", "0005", "E", "1234      G"}));
}

TEST_F(ModuleForm, ANameThatCannotBeTypedDoesNotTrapTheFocus) {
    // The name is left blank, as can happen with a row that was not keyed in the form.
    add(Module{.module = "A", .m_u_flag = "M"});
    user.open(nat060, [&](OpenForm& form) {
        form.screen.go_to(*form.screen.find("modulename"));
        form.tab();
        // The message is shown but the focus moves on; held here, the user could not reach the
        // other boxes.
        EXPECT_EQ(user.last_message(), "must be a vliad text of Module name");
        EXPECT_EQ(form.focus(), "m_u_flag");
    });
}

TEST_F(UserTest, AnAccreditedListOpensOnItsFirstStoredRowAndKeepsTheOrderLastSearched) {
    // Stored as B, C, A, so that stored order, order by module and order by name all differ. The
    // form opens on B.
    data.acc00060.append({.module = "B", .modulename = "Yeast", .acfe = "F"});
    data.acc00060.append({.module = "C", .modulename = "Dough"});
    data.acc00060.append({.module = "A", .modulename = "Ovens"});
    user.open(acc060, [&](OpenForm& form) {
        const auto after = [&](const char* button) {
            form.click(button);
            return form.value("module");
        };
        EXPECT_TRUE(form.shows("Hobby : Hobby program"));
        EXPECT_EQ(after("Next"), "C");
        EXPECT_EQ(after("Next"), "C");
        // Cancelling the search keeps the order it set. By name the rows run Dough, Ovens, Yeast,
        // so Next from C gives A, and End gives B.
        user.will_cancel();
        form.right_click("Search and Set order -- Lclick by Module, Rclick by Module name");
        EXPECT_EQ(after("Next"), "A");
        EXPECT_EQ(after("End"), "B");
    });
    // In a list without rows, Next has nowhere to go and must simply return.
    user.open(acc030, [](OpenForm& empty) { empty.click("Next"); });
}

}  // namespace
}  // namespace quendra::catalogue
