// The local funding form.
#include "catalogue/forms.h"
#include "deliver/deliver.h"
#include "support/faulty_disk.h"
#include "support/scripted_user.h"

namespace quendra::catalogue {
namespace {

using testing::ElementsAre;

struct LocalFundingForm : UserTest {};

// Next shows BBB, which is deleted, and moving back and forth then passes over it to reach CCC.
TEST_F(LocalFundingForm, ADeletedCodeStaysMarkedAndComesBackOnSave) {
    for (const char* code : {"AAA", "BBB", "CCC"}) data.l_fund.append({code, "Old"});
    user.open(l_fund, [&](OpenForm& form) {
        form.click("Next");
        user.will_confirm();
        form.click("Delete");
        EXPECT_EQ(form.value("status"), "Deleted");
        form.click("Prev");
        form.click("Next");
        EXPECT_EQ(form.value("local_fund"), "CCC");

        form.click("New");
        // Keying a code that exists, even in New mode, brings up its stored row.
        form.enter("local_fund", "aaa");
        EXPECT_EQ(form.value("detail"), "Old");
        form.click("New");
        // Saving a deleted code revives its old row with the new text. The table still has three
        // rows, with Council grant in the middle place.
        form.enter("local_fund", "bbb");
        form.enter("detail", "Council grant");
        form.click("Save");
        EXPECT_EQ(user.last_notice(), "Data is being Added ");
    });
    EXPECT_THAT(column(on_disk(data.l_fund), &LocalFund::detail), ElementsAre("Old", "Council grant", "Old"));
}

TEST_F(LocalFundingForm, CancelInAnEmptyTableShowsNothingAsDeleted) {
    user.open(l_fund, [&](OpenForm& form) {
        // There is no row to go back to, and the form must not take that for a deleted one.
        form.click("Cancel");
        EXPECT_EQ(form.value("status"), "");
    });
}

TEST(FullDisk, LeavesARowThatCouldNotBeSavedInNewMode) {
    const ScratchFolder folder;
    deliver(folder.path(), {});
    FaultyDisk disk;
    Database data{folder.path(), disk};
    ScriptedUser user{data};
    user.open(l_fund, [&](OpenForm& form) {
        form.enter("local_fund", "aaa");
        form.enter("detail", "Council grant");
        // The disk fills up only at Save. The row was not stored, so the status has to stay NEW
        // for the user to try again.
        disk.arrange(Fault::fills_up, 0);
        form.click("Save");
        EXPECT_NE(user.take_failure(), "");
        EXPECT_EQ(form.value("status"), "NEW");
    });
}

}  // namespace
}  // namespace quendra::catalogue
