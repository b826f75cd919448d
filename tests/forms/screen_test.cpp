// The focus rules, the rules for typing, and the one rule for saving.
#include "support/faulty_disk.h"
#include "support/scripted_user.h"

#include "deliver/deliver.h"

namespace quendra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The handlers write their names to one list, so a test can compare both which of them ran and in
// what order.
struct Forms : UserTest {
    /// The code's check keeps the focus while the box reads "BAD", and opens a dialog whenever it runs.
    void open(const ScriptedUser::Script& script) {
        const auto note = [this](const char* event) { return [this, event] { events.emplace_back(event); }; };
        // The dialog opens in the middle of a change of focus. If that set off the check again, a
        // second "check" would appear in the list.
        const auto check = [this] {
            events.emplace_back("check");
            user.tell({"checked"});
            return row.local_fund == "BAD" ? Focus::stays : Focus::moves;
        };
        // The boxes work directly on the fixture's row. Because the first box turns input into
        // capitals, a typed "bad" is held as "BAD", and "NO" there hides the detail box.
        const Form form{
            .buffers = {row},
            .body = {Line{Button{"List"}.on_click(note("list")).on_right_click(note("by name")),
                          Box{row.local_fund}.upper().on_leave(check)},
                     Line{Box{shown}.named("shown").locked()},
                     Line{Box{row.detail}
                              .visible([this] { return row.local_fund != "NO"; })
                              .on_enter(note("enter"))}},
            .buttons = {Button{"Cancel"}.on_click(note("cancel")),
                        Button{"Save"}.primary().on_click(note("save"))},
            .on_close_box = note("close box"),
        };
        user.open([&](Desk& desk, Database&) { desk.show(form); }, script);
    }

    LocalFund row;
    Text<2> shown;
    std::vector<std::string> events;
};

// The locked box is skipped, and Save comes before Cancel although it is listed after it, being
// the primary button. After the look-up button the round starts again.
TEST_F(Forms, TabGoesThroughTheBoxesThenTheFootThenTheLookUps) {
    open([&](OpenForm& form) {
        for (const char* next : {"detail", "Save", "Cancel", "List", "local_fund"}) {
            form.tab();
            EXPECT_EQ(form.focus(), next);
        }
        // Leaving with "NO" hides the detail box before the next stop is chosen, so the focus goes
        // straight to Save.
        form.enter("local_fund", "no");
        EXPECT_EQ(form.focus(), "Save");
    });
}

// With "BAD" the check holds the focus and the click on Save is dropped. With "OK" the right click
// checks once and then acts, and the later click on Save finds nothing left to check.
TEST_F(Forms, ACheckRunsOnceAndTheClickThenTakesEffectUnlessItKeepsTheFocus) {
    open([&](OpenForm& form) {
        form.type("local_fund", "bad");
        form.click("Save");
        EXPECT_EQ(form.focus(), "local_fund");
        form.type("local_fund", "ok");
        form.right_click("List");
        form.click("Save");
    });
    EXPECT_THAT(events, ElementsAre("check", "check", "by name", "save"));
}

// Cancel's handler merely writes its name, so the form is still open for the second half. The
// close box ends the form by itself after its handler.
TEST_F(Forms, CancelTheLookUpKeyAndTheCloseBoxRunNoCheck) {
    open([&](OpenForm& form) {
        form.type("local_fund", "bad");
        form.screen.look_up(Click::left);
        form.click("Cancel");
        form.type("local_fund", "bad");
        form.screen.close_box();
        EXPECT_TRUE(form.closed());
    });
    EXPECT_THAT(events, ElementsAre("list", "cancel", "close box"));
}

// Clicking Save takes the focus away from detail, so typing there again is a new arrival and gives
// the second "enter".
TEST_F(Forms, EnteringRunsWhenTheFocusArrivesAndNotAgainWhileItStays) {
    open([&](OpenForm& form) {
        form.tab();
        form.type("detail", "A");
        form.click("Save");
        form.type("detail", "B");
    });
    EXPECT_THAT(events, ElementsAre("check", "enter", "save", "enter"));
}

TEST_F(Forms, ABoxRefusesControlCharactersAndKnowsAccentedCapitals) {
    open([&](OpenForm& form) {
        for (const char* refused : {"A\tB", "A\n", "\x7F", "\x81"})
            EXPECT_FALSE(form.type("local_fund", refused));
        // Four characters are typed into a box for three: the two accented letters and the x
        // become capitals, and the y is dropped without the input being refused.
        EXPECT_TRUE(form.type("local_fund", "\xE9\x9Axy"));
        EXPECT_EQ(form.value("local_fund"), "\xC9\x8AX");
    });
}

// The dialog commits ONE. A notice does not commit, so the exception undoes TWO and also holds
// back the "Saved!" that was already requested.
TEST_F(Forms, ChangesAreCommittedWhenADialogOpensAndUndoneByAnException) {
    user.run([&](Desk& desk, Database&) {
        data.l_fund.append({"ONE"});
        desk.tell({"Saved?"});
        data.l_fund.append({"TWO"});
        desk.notice("Saved!");
        throw FileError("some.dbf", "is damaged");
    });
    EXPECT_EQ(user.take_failure(), "some.dbf: is damaged");
    EXPECT_THAT(user.notices, ElementsAre());
    EXPECT_THAT(column(on_disk(data.l_fund), &LocalFund::local_fund), ElementsAre("ONE"));
    EXPECT_EQ(data.l_fund.size(), 1);
}

TEST(FullDisk, KeepsTheFormOpenAndReportsNoSuccess) {
    const ScratchFolder folder;
    deliver(folder.path(), {});
    FaultyDisk disk;
    Database data{folder.path(), disk};
    ScriptedUser user{data};
    // The handler asks for the notice and for closing before anything is known to be on the disk.
    // Both must wait for the commit that follows it, and must be dropped if that fails.
    const Form form{.buttons = {Button{"Save"}.on_click([&] {
                        data.l_fund.append({"ONE"});
                        user.notice("Saved");
                        user.close();
                    })}};
    user.open([&](Desk& desk, Database&) { desk.show(form); },
              [&](OpenForm& open) {
                  // Arranged once the form is open, so that the first write to fail is the one
                  // made by Save.
                  disk.arrange(Fault::fills_up, 0);
                  open.click("Save");
                  EXPECT_THAT(user.take_failure(), HasSubstr(folder.path().string()));
                  EXPECT_FALSE(open.closed());
                  EXPECT_EQ(user.last_notice(), "");

                  disk.repair();
                  open.click("Save");
                  EXPECT_TRUE(open.closed());
                  EXPECT_EQ(user.last_notice(), "Saved");
              });
    // Save ran twice and appended twice, so a single row shows that the failed attempt was undone.
    EXPECT_EQ(data.l_fund.size(), 1);
}

}  // namespace
}  // namespace quendra
