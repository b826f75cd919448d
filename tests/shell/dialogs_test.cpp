// The shared dialogs: pick lists, look-ups, find, confirmation and System Control.
#include "shell/confirm.h"
#include "shell/find.h"
#include "shell/lookup.h"
#include "shell/sys_ctl.h"
#include "support/scripted_user.h"

namespace quendra {
namespace {

using testing::ElementsAre;

// Opens the shared dialogs with a scripted user and compares what they return, write into a box or
// store. A script is planned before the call that opens its dialog, and each dialog takes the next
// one in order, so the plans must follow the order of opening. The Find tests share three clients,
// one of them another organisation's, which no search may return. The System Control test passes
// its main script to open(), and plans the pick for the list inside it.
constexpr const char* search =
    "Lclick  by Id or Name (as the specified field), Rclick by Partial search - on name only.";

struct Dialogs : UserTest {};

TEST_F(Dialogs, AForcedPickCannotBeEscapedEvenPastTheLastRow) {
    for (const char* code : {"AAA", "BBB"}) data.l_fund.append({code});
    // ZZZ sorts behind both codes, so the list opens past its last row.
    Text<3> box = "ZZZ";
    const Lookup funding{user, box, codes_of(data.l_fund)};

    // With no row under the highlight the pick takes nothing, and the box keeps its text.
    user.will([](OpenForm& list) { list.pick(); });
    EXPECT_EQ(funding.pick("With Cancel"), nullptr);
    EXPECT_EQ(box, "ZZZ");

    // Escape and the close box must both leave a forced list open. The pick then takes BBB, the
    // last row, although the box still says ZZZ.
    user.will([](OpenForm& list) {
        list.screen.escape();
        list.screen.close_box();
        list.pick();
    });
    funding.require("Forced");
    EXPECT_EQ(box, "BBB");
}

TEST_F(Dialogs, SeveralRowsArePickedWithoutTouchingTheTable) {
    for (const char* code : {"AAA", "BBB", "CCC"}) data.l_fund.append({code});
    user.will_mark({"CCC", "AAA"});
    // The result holds row positions in table order, not in the order of marking: CCC and then AAA
    // gives 0 and 2.
    EXPECT_THAT(browsexl(user, data.l_fund.all().list(), ""), testing::Optional(ElementsAre(0, 2)));
    user.will_cancel();
    // A cancel gives no value at all, which differs from an empty list of rows.
    EXPECT_EQ(browsexl(user, data.l_fund.all().list(), ""), std::nullopt);
    EXPECT_EQ(data.l_fund.all().count(), 3);

    user.will_pick("AAA");
    EXPECT_TRUE(browsecl(user, data.l_fund.all().list(), ""));
}

TEST_F(Dialogs, OnlyTheWholeWordConfirms) {
    // The first entry spells out its type, and the braces behind it take theirs from it.
    for (const auto& [word, confirmed] : {std::pair{"confirm", true}, {"confir", false}, {"", false}}) {
        user.will([word = word](OpenForm& dialog) {
            dialog.enter("confirmx", word);
            dialog.click("Accept ");
        });
        EXPECT_EQ(confirm1(user, {}), confirmed);
        // last_notice() gives only what came since it was last read, so "" means that this round
        // raised none.
        EXPECT_EQ(user.last_notice(), confirmed ? "" : "Program cancel, due to Non-confirm entry ");
    }
}

struct Find : UserTest {
    Find() {
        add(Client{"10", "De Silva", "Ann"});
        add(Client{"30", "BROWN", "JOANNE"});
        // The key is the organisation's code filled up to ten characters and then the client's, so
        // this 20 belongs to 9999.
        add(Client{.client = "20", .surname = "FOREIGN", .firstname = "ANN", .trogclient = "9999      20"});
    }

    std::string find(const ScriptedUser::Script& script, const ScriptedUser::Script& in_list = {}) {
        user.will(script);
        // Without a second script a list that opens has no plan and fails the test; with one, a
        // list that stays away fails it too.
        if (in_list) user.will(in_list);
        const Client* found = find_client(user, data, {});
        return found ? found->client.str() : "nobody";
    }
};

TEST_F(Find, AnExactHitClosesTheDialog) {
    // The id wins over the name; text behind its tenth character does not matter. Names match in
    // either case, with or without the blank before the first name.
    for (const auto& [id, name, found] : {std::tuple{"30", "de silva ann", "30"},
                                          {"10        XY", "", "10"},
                                          {"", "de silva ann", "10"},
                                          {"", "de silvaann", "10"}}) {
        const auto script = [id = id, name = name](OpenForm& dialog) {
            dialog.enter("sel_label2", id);
            dialog.enter("sel_label4", name);
            dialog.click(search);
        };
        EXPECT_EQ(find(script), found);
    }
}

TEST_F(Find, AMissOpensTheOrganisationsListAndItsCancelLeavesTheDialogOpen) {
    const auto seek = [](OpenForm& dialog) {
        dialog.enter("sel_label2", "20");
        dialog.click(search);
        EXPECT_FALSE(dialog.closed());
    };
    EXPECT_EQ(find(seek,
                   [](OpenForm& list) {
                       // The list opens on the nearest id behind the missing 20, which among 10
                       // and 30 is 30.
                       EXPECT_EQ(list.highlighted("client"), "30");
                       list.screen.escape();
                   }),
              "nobody");
}

TEST_F(Find, TheRightClickListsTheNamesThatHoldTheText) {
    const auto seek = [](OpenForm& dialog) {
        dialog.enter("sel_label4", "ann");
        dialog.right_click(search);
    };
    EXPECT_EQ(find(seek,
                   [](OpenForm& list) {
                       // JOANNE holds "ann" as well and BROWN sorts first, so the pick gives 30.
                       // FOREIGN ANN is another organisation's and stays out.
                       EXPECT_THAT(list.column("surname"), ElementsAre("BROWN", "De Silva"));
                       list.pick();
                   }),
              "30");
}

TEST_F(Dialogs, SystemControlStoresOnlyAConfirmedYearInRange) {
    data.nat00010.append({.trog = "5678", .trog_name = "OTHER"});
    user.open(sys_ctl, [&](OpenForm& form) {
        form.enter("sel_year", "");
        EXPECT_EQ(user.last_message(), "Invalid Year entered ! ");
        form.enter("sel_year", "2011");
        // The word is checked before the range: 2011 first fails for want of confirmation, and
        // only then for the year.
        form.click("Accept ");
        EXPECT_EQ(user.last_notice(), "Data can not be Updated !! due to Non CONFIRMATION");
        form.enter("confirmx", "confirm");
        form.click("Accept ");
        EXPECT_EQ(user.last_message(), "Invalid Year, must be between 2000 to 2010");
        // Ten characters of organisation, four of year and one of semester; nothing has been
        // stored so far.
        EXPECT_EQ(data.collection().sysclass(), "1234      20101");

        // A short year is completed, so 9 is stored as 2009 and the key ends in 20093.
        form.enter("sel_year", "9");
        form.choose("sel_semes", "3");
        user.will_pick("5678");
        form.click("Listing");
        // The word entered above need not be entered again.
        form.click("Accept ");
        EXPECT_TRUE(form.closed());
    });
    EXPECT_EQ(data.collection().sysclass(), "5678      20093");
    EXPECT_EQ(on_disk(data.nat00000).front().detail2, "OTHER");
}

}  // namespace
}  // namespace quendra
