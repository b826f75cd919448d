// Keying a client: the boxes of the client form and its three dialogs.
#include "client_test.h"

namespace quendra::clients {
namespace {

// Types into the client form and its contact, disability, prior education and template dialogs,
// and checks what the boxes make of the text. enter finishes a box and sets off its check, while
// type leaves the text unchecked. Lists and dialogs that open on the way are answered from a
// queue, which has to be filled beforehand in the order of their opening. Values on the form are
// compared first, and the files on disk after a Save.
struct ClientEntry : ClientTest {};

TEST_F(ClientEntry, AWholeClientIsKeyedByKeyboardAlone) {
    user.open(nat080, [&](OpenForm& form) {
        // Each text goes to the box that has the focus at that moment, so the order of the texts
        // also tests the path of the focus. A box skipped or added on that path shifts the texts
        // after it.
        const auto key = [&](std::initializer_list<const char*> texts) {
            for (const char* text : texts) form.enter(form.focus(), text);
        };
        // The table is still empty, so there is no stored client to enrol.
        EXPECT_FALSE(form.offers("Enrol"));
        // These two answer the lists opened by the postcode 3121 and by the text viet.
        user.will_pick("BURNLEY");
        user.will_pick("Vietnamese");
        key({"nguyen", "mai", "f", "5", "3", "85", "3121", "12", "3", "", "4", "viet", "2", "1101"});
        // The two will_tick calls serve the two flags answered with y below. The contact dialog
        // then opens without a click of its own, so its script must be queued third.
        will_tick({"physical", "vision"});
        will_tick({"cert_2"});
        user.will([](OpenForm& contact) {
            EXPECT_TRUE(contact.shows("Victoria"));
            contact.enter("street", "12 Swan Street");
            contact.enter("comment2", "Evenings");
            contact.click("Return");
        });
        // After the last box the focus must have reached Save, which shows that no box was left
        // waiting.
        key({"y", "y", "n", "2"});
        EXPECT_EQ(form.focus(), "Save");
        form.click("Save");
        EXPECT_EQ(user.last_notice(), "Data is being Added ");
    });
    const char* key = "1234      0000000001";
    // Short entries are stored in full: 5, 3 and 85 as 05031985, the school year 3 as 2003, and
    // viet as 6302. The postal suburb, postcode and state were not typed; they follow from the
    // suburb picked for 3121.
    Client expected{"0000000001", "NGUYEN",         "MAI",     "12",   "2003", "F", "05031985", "3121",
                    "4",          "6302",           "02",      "1101", "Y",    "Y", "N",        "2",
                    "",           "12 Swan Street", "BURNLEY", "3121", "02"};
    expected.trogclient = key;
    expected.suburbr = "BURNLEY";
    EXPECT_THAT(user.messages, IsEmpty());
    EXPECT_THAT(on_disk(data.nat00080), ElementsAre(expected));
    // Text in the second comment line is enough for a comments row; the first line stays blank.
    EXPECT_THAT(on_disk(data.nat00081), ElementsAre(ClientComments{key, "", "Evenings"}));
    EXPECT_THAT(on_disk(data.nat00090),
                ElementsAre(Disabilities{
                    .client = "0000000001", .physical = true, .vision = true, .trogclient = key}));
    EXPECT_THAT(on_disk(data.nat00100),
                ElementsAre(PriorEducation{.client = "0000000001", .cert_2 = true, .trogclient = key}));
}

// Checks one box at a time: the text it ends up with, the message, and whether the focus is held.
// A message alone does not mean refusal, for some let the user go on, as for the birth year 998.
TEST_F(ClientEntry, BoxesCompleteOrRefuseWhatIsTyped) {
    // Results depend on the stored client, born in 1985 and out of school in 2002. A short birth
    // year keeps the leading digits of 1985, so 7 gives 1987, 998 gives 1998 and 14 gives 1914. A
    // school year gets its century instead: 10 gives 2010 and 95 gives 1995. 89 is refused because
    // the client was four years old then.
    const struct {
        const char *box, *typed, *becomes, *message = "";
        bool stays = false;
    } cases[] = {
        {"surname", "", "", "must be a valid text of client's Surname"},
        {"dd", "@", "@@"},
        {"dd", "32", "32", "Invalid Day ", true},
        {"mm", "", "", "Invalid Month", true},
        {"yy", "7", "1987"},
        {"yy", "x", "198x", "Invalid Year ", true},
        {"yy", "@", "@@@@", "Invalid Date"},
        {"yy", "998", "1998", "Compare HSL year vs year of birth (too young) "},
        {"yy", "14", "1914", "Invalid year, too young or too old "},
        {"hsl_year", "10", "2010"},
        {"hsl_year", "95", "1995"},
        {"hsl_year", "", "", "data must be @@@@ or [1900 ... 2010]", true},
        {"hsl_year", "x", "", "data must be 4 digit numeric code", true},
        {"hsl_year", "2011", "", "data must within [1900 ... 2010]", true},
        {"hsl_year", "89", "", "The student is too young to get HSL ", true},
        {"labour_fs", "1@", "@@"},
        {"postcode", "ospc", "OSPC"},
        {"vsn", "123456789", "123456789", "the VSN is invalid - try again or leave empty", true},
        {"vsn", "100000001", "100000001"},  // 1 + 10.
        {"vsn", "12345678", "12345678", "the VSN must be 9 digits long", true},
    };
    add(person("1"));
    // The form is opened anew for each case and Save is not clicked, so a case does not see the
    // text typed in the one before.
    for (const auto& [box, typed, becomes, message, stays] : cases) {
        SCOPED_TRACE(std::string{box} + " " + typed);
        user.open(nat080, [&](OpenForm& form) {
            form.enter(box, typed);
            EXPECT_EQ(form.value(box), becomes);
            EXPECT_EQ(user.last_message(), message);
            EXPECT_EQ(form.focus() == box, stays);
        });
    }
}

// The steps build on each other, since the answer to one box clears, fills or closes another.
TEST_F(ClientEntry, SchoolingAndLanguageGovernOtherBoxes) {
    // Born in 2000, out of school in 2009 and in full-time work: this combination brings up the
    // warnings below.
    Client child = person("1");
    child.birthdate = "01072000";
    child.hsl_year = "2009";
    child.labour_fs = "01";
    add(child);
    user.open(nat080, [&](OpenForm& form) {
        form.enter("atschool", "Y");
        EXPECT_EQ(user.last_message(), "But he is also the Fulltime Employee !");
        form.enter("hsl", "12");
        EXPECT_EQ(user.last_message(), "It's very rare to complete year 10, 11 or 12 !");
        // Changing the school level has cleared the answer, so Y must be entered again to meet the
        // warning about year 12.
        EXPECT_EQ(form.value("atschool"), "");
        form.enter("atschool", "Y");
        EXPECT_EQ(user.last_message(), "Students complete year 12, should not in school !");
        form.enter("atschool", "@");

        // An unknown level fills the year with @@@@ and takes the focus past that box to vsn.
        form.enter("hsl", "@");
        EXPECT_EQ(form.value("hsl_year"), "@@@@");
        EXPECT_EQ(form.focus(), "vsn");
        form.enter("hsl", "02");
        EXPECT_EQ(form.value("atschool"), "N");
        // Level 02 settles the answer as N, and both the box and its button are closed.
        EXPECT_FALSE(form.offers("atschool") || form.offers("At school"));

        form.enter("language", "6302");
        form.enter("eng_spoken", "3");
        // Language 9702 drops the proficiency 3 entered for 6302 and closes its box and button.
        form.enter("language", "9702");
        EXPECT_EQ(form.value("eng_spoken"), "");
        EXPECT_FALSE(form.offers("eng_spoken") || form.offers("Spoken English"));
    });
}

TEST_F(ClientEntry, AFlagAndItsDetails) {
    Client client = person("1");
    client.disab_flag = "Y";
    // The client is stored first because the details need its key. The reference to the row is
    // kept to follow its deletion mark through the steps.
    const Disabilities& row =
        data.nat00090.append({.client = "1", .intellectu = true, .trogclient = add(client).trogclient});
    user.open(nat080, [&](OpenForm& form) {
        user.will_pick("Y");
        form.click("Disability flag");  // Opens no dialog.
        form.enter("country", "1101");
        // The focus passes over both flags, and disab_flag is closed until the tab that follows.
        EXPECT_EQ(form.focus(), "atschool");
        EXPECT_FALSE(form.offers("disab_flag"));
        form.tab();

        form.enter("disab_flag", "N");
        // Entering N leaves the details alone; it is Save that marks them as deleted.
        EXPECT_FALSE(data.nat00090.is_marked(row));
        form.click("Save");
        EXPECT_TRUE(data.nat00090.is_marked(row));

        // The dialog starts from the ticks of the stored row. unspecify excludes other ticks, so
        // the first attempt keeps the dialog open until intellectu is cleared.
        user.will([&](OpenForm& dialog) {
            dialog.tick("unspecify");
            dialog.click("Save and return to previous screen");
            EXPECT_EQ(user.last_message(), "Can not mix with other Disability !");
            dialog.tick("intellectu", false);
            dialog.click("Save and return to previous screen");
        });
        form.enter("disab_flag", "Y");
        // Returning to Y recalls the same row with the new ticks, before another Save.
        EXPECT_TRUE(!data.nat00090.is_marked(row) && row.unspecify && !row.intellectu);

        // A dialog left without a tick turns the flag back to N, and no row is stored for it.
        will_tick({});
        form.enter("prior_edu", "Y");
        EXPECT_EQ(user.last_message(), "Prior Education Code didn't select,  default to N");
        EXPECT_EQ(form.value("prior_edu"), "N");
    });
    EXPECT_THAT(on_disk(data.nat00100), IsEmpty());
}

TEST_F(ClientEntry, ThePostalAddressComesFromThePostcodeTable) {
    // An invented post box in state 06, so that both the state shown and the warning about post
    // boxes can be tested.
    data.postcode.append({"9998", "LONE GUM BOXES", "06", "POB"});
    add(person("1"));
    user.will([&](OpenForm& contact) {
        const auto address = [&] { return contact.value("suburb") + " " + contact.value("postcode2"); };
        EXPECT_TRUE(contact.shows(" Undfine ?"));
        contact.enter("postcode2", "9998");
        EXPECT_EQ(address(), "LONE GUM BOXES 9998");
        EXPECT_TRUE(contact.shows("Tasmania"));
        contact.enter("suburb", "RICHMOND");
        // Without a match under 9998, the name RICHMOND brings its own postcode, 2753. Further
        // down, with 3121 already in the box, the same name keeps 3121.
        EXPECT_EQ(address(), "RICHMOND 2753");

        user.will_pick("RICHMOND EAST");
        contact.enter("postcode2", "3121");
        contact.enter("suburb", "RICHMOND");
        EXPECT_EQ(address(), "RICHMOND 3121");
        // type puts the text in without finishing the box, so 3000 is still unchecked when Return
        // is clicked.
        contact.type("postcode2", "3000");
        contact.click("Return");  // The check before Return is skipped.
        EXPECT_TRUE(contact.closed());
    });
    user.open(nat080, [&](OpenForm& form) {
        form.click("Client contact details");
        user.will_pick("LONE GUM BOXES");
        form.enter("postcode", "lone");
        EXPECT_TRUE(form.shows("Warning !! Post box number"));
        form.click("Save");
    });
    // Picking the residential postcode also set the postal one, replacing the 3000 left by the
    // dialog.
    EXPECT_EQ(on_disk(data.nat00080).at(0).postcode2, "9998");
}

// Each list moves the focus on, so the next postcode typed into any of these boxes is looked up again.
TEST_F(ClientEntry, APostcodeRetypedAfterItsListIsCheckedAgain) {
    // Queues the suburb before entering the postcode, because the list opens while enter is still
    // running.
    const auto key = [&](OpenForm& form, const char* box, const char* postcode, const char* suburb) {
        user.will_pick(suburb);
        form.enter(box, postcode);
    };
    add(person("1"));
    user.open(nat080, [&](OpenForm& form) {
        key(form, "postcode", "3220", "GEELONG");
        user.will([&](OpenForm& contact) {
            key(contact, "postcode2", "3550", "WHITE HILLS");
            EXPECT_EQ(contact.value("suburb"), "WHITE HILLS");
            contact.click("Return");
        });
        form.click("Client contact details");
        key(form, "postcode", "3550", "BENDIGO");
        EXPECT_EQ(form.value("suburbr"), "BENDIGO");

        user.will([&](OpenForm& layout) {
            key(layout, "postcode", "3220", "GEELONG");
            key(layout, "postcode", "3550", "BENDIGO");
            EXPECT_EQ(layout.value("suburbr"), "BENDIGO");
            layout.click("Return");
        });
        form.click("Template Off");
        form.click("Save");
    });
    EXPECT_EQ(on_disk(data.nat00080).at(0).postcode, "3550");
    EXPECT_EQ(on_disk(data.nat00080).at(0).suburbr, "BENDIGO");
}

TEST_F(ClientEntry, TheTemplateFillsNewClientsOnlyWhenSavedAndOn) {
    add(person("7"));
    user.open(nat080, [&](OpenForm& form) {
        user.will([&](OpenForm& layout) {
            layout.tick("tmplate_on");
            layout.type("birthdate", "0102199");
            // The flag in the template accepts @ or N, so Y opens this list; closing it without a
            // choice leaves the box blank.
            will_see("code", {"@", "N"});
            layout.enter("disab_flag", "Y");
            EXPECT_EQ(layout.value("disab_flag"), "");
            user.will_pick("BURNLEY");
            layout.enter("postcode", "3121");
            // 1909 is refused at Save, not at the box; 1910 is the earliest year shown to pass.
            layout.enter("hsl_year", "1909");
            layout.click("Save");
            EXPECT_EQ(user.last_message(), "Invalid year, (invalid year comparison) ");
            layout.enter("hsl_year", "1910");
            layout.click("Save");
            // Entered after the Save, so M must not reach a new client.
            layout.enter("sex", "M");
            layout.click("Return");
        });
        form.click("Template Off");
        form.click("New");
        const auto values = [&] {
            return form.value("client") + "/" + form.value("sex") + "/" + form.value("yy") + "/" +
                   form.value("suburbr");
        };
        // The number follows client 7, sex is blank, and the unfinished date 0102199 is split into
        // day 01, month 02 and year 199.
        EXPECT_EQ(values(), "0000000008//199/BURNLEY");

        form.click("Cancel");
        user.will([](OpenForm& layout) {
            layout.tick("tmplate_on", false);
            layout.click("Save");
            layout.click("Return");
        });
        form.click("Template On");
        form.click("New");
        // The cancelled client did not use up its number, and with the template off the other
        // boxes are empty.
        EXPECT_EQ(values(), "0000000008///");
    });
    // Switching the template off keeps the values saved in it.
    EXPECT_EQ(on_disk(data.layout80).at(0).hsl_year, "1910");
}

}  // namespace
}  // namespace quendra::clients
