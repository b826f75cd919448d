// The forms that keep addresses: the organisation, its delivery locations and the postcodes.
#include "catalogue/forms.h"
#include "deliver/deliver.h"
#include "support/faulty_disk.h"
#include "support/scripted_user.h"

namespace quendra::catalogue {
namespace {

using testing::ElementsAre;

// Replaces the postcode table with seven rows chosen for their overlaps: 3121 has two suburbs,
// RICHMOND has two postcodes, and the last two rows have no state. The lists and neighbours
// expected below depend on this exact set, so a new row can change several tests.
struct Addresses : UserTest {
    Addresses() {
        data.postcode.clear();
        // Storage order matters as well: BURNLEY is stored first, and the postcode form opens on
        // it.
        for (const Postcode& row : std::initializer_list<Postcode>{
                 {"3121", "BURNLEY", "02", ""},
                 {"2753", "RICHMOND", "01", ""},
                 {"3121", "RICHMOND", "02", ""},
                 {"3067", "Abbotsford", "02", "BOX"},
                 {"8001", "MELBOURNE", "02", "POB"},
                 {"0000", "UNKNOWN", "", ""},
                 {"OSPC", "OVERSEAS", "", ""},
             }) {
            data.postcode.append(row);
        }
    }

    // Queues a check for the next list that opens, so it must be called before the entry or click
    // that opens the list. The handler runs after this function has returned, hence the captures
    // by value. The picked text may be a suburb or a postcode.
    void will_see(std::string caption, std::vector<std::string> suburbs, std::string picked) {
        user.will([=](OpenForm& list) {
            EXPECT_EQ(list.caption(), caption);
            EXPECT_EQ(list.column("detail"), suburbs);
            list.highlight(picked);
            list.pick();
        });
    }
};

struct OrganisationForm : Addresses {};

TEST_F(OrganisationForm, SaveStampsTheRowAndNamesTheCollection) {
    // This text is expected back as the last field of the saved organisation row.
    data.nat00000.set(Setting::work_area, &ControlRecord::detail2, "Quendra 6.1");
    user.open(nat010, [&](OpenForm& form) {
        EXPECT_TRUE(form.shows(" * must enter * "));
        form.enter("trog_name", "Yarra College");
        form.click("Save");
        EXPECT_EQ(user.last_message(), "The Mandatory fields should be filled !");
        EXPECT_EQ(data.nat00000[Setting::collection].detail2, "TEST COLLEGE");

        // The answer must be waiting before 7 is typed, because that entry opens a list; the row
        // then stores 61.
        user.will_pick("61");
        form.enter("organ_type", "7");
        form.enter("address_12", "");
        EXPECT_EQ(user.last_message(), "Blank is not Permitted");
        EXPECT_EQ(form.focus(), "address_12");
        form.enter("address_12", "1 High St");
        // Only the suburb is typed. Postcode 3067 and state 02 in the saved row come from the
        // matching postcode row.
        form.enter("address_3", "abbotsford");
        form.enter("contact", "Ann Lee");
        form.enter("phone", "9000");
        form.enter("email", "ann");
        EXPECT_EQ(form.focus(), "email");
        form.enter("email", "ann@yarra");
        // The box number message warns but does not refuse: 3067 is marked BOX, yet the row is
        // written.
        form.click("Save");
        EXPECT_EQ(user.last_message(), "This is a Post box number !");
    });
    EXPECT_THAT(on_disk(data.nat00010),
                ElementsAre(Organisation{"1234", "YARRA COLLEGE", "", "61", "1 High St", "ABBOTSFORD", "3067",
                                         "02", "Ann Lee", "9000", "", "ann@yarra", "Quendra 6.1"}));
    EXPECT_EQ(on_disk(data.nat00000)[0].detail2, "YARRA COLLEGE");
}

TEST_F(OrganisationForm, SuburbPostcodeAndStateGoTogether) {
    data.nat00010.set(data.nat00010.at(0), &Organisation::contact, "Ann Lee");
    user.open(nat010, [&](OpenForm& form) {
        const auto expect = [&](const char* suburb, const char* postcode, const char* state) {
            EXPECT_EQ(form.value("address_3") + " " + form.value("postcode"),
                      std::string{suburb} + " " + postcode);
            EXPECT_EQ(form.value("state_name"), state);
        };
        // Two postcodes fit RICHMOND. The form settles on 2753 without opening a list.
        form.enter("address_3", "richmond");
        expect("RICHMOND", "2753", "New South Wales");
        // 3121 belongs to BURNLEY and RICHMOND, so the suburb already shown is kept and only the
        // state follows.
        form.enter("postcode", "3121");
        expect("RICHMOND", "3121", "Victoria");
        // The same entry gave 2753 before. Now 3121 stands, since the postcode shown already fits
        // the suburb.
        form.enter("address_3", "richmond");
        expect("RICHMOND", "3121", "Victoria");
        form.enter("postcode", "3067");
        expect("ABBOTSFORD", "3067", "Victoria");
        // ABBOTSFORD is not a suburb of 3121, so this time the form has nothing to keep and must
        // ask.
        will_see("Australian Postcode selection : 3121", {"BURNLEY", "RICHMOND"}, "BURNLEY");
        form.enter("postcode", "3121");
        expect("BURNLEY", "3121", "Victoria");
        // The list holds the rows of state 02 ordered by suburb, not as stored, which leaves out
        // RICHMOND 2753.
        will_see("Victoria Postcode selection", {"Abbotsford", "BURNLEY", "MELBOURNE", "RICHMOND"}, "8001");
        form.click("Suburb");
        expect("MELBOURNE", "8001", "Victoria");
    });
}

TEST_F(Addresses, WithoutTheOrganisationNeitherFormOpens) {
    data.nat00000.set(Setting::collection, &ControlRecord::trog, "");
    // Uses run, which takes no form handler, because the program is expected to end before a form
    // appears.
    user.run(nat010);
    EXPECT_EQ(user.last_message(), "No Trog defined. Program terminated ! ");
    user.run(nat020);
    EXPECT_EQ(user.last_notice(), "Error ! You must define/save the Training Organisation first !");
}

struct LocationForm : Addresses {
    static Location at(std::string_view id) {
        return {"1234", id, std::string{id} + " CAMPUS", "3121", "02", "1 HIGH ST", "", "RICHMOND", "1101"};
    }
};

TEST_F(LocationForm, AChosenSuburbSurvivesLeavingThePostcode) {
    user.open(nat020, [&](OpenForm& form) {
        form.enter("tpl", "a");
        form.enter("tpl_name", "a campus");
        form.enter("address", "1 high st");
        // The location form takes BURNLEY, the first of the two suburbs, without asking, where the
        // organisation form would open a list.
        form.enter("postcode", "3121");
        EXPECT_EQ(form.value("suburb"), "BURNLEY");
        user.will([](OpenForm& list) {
            EXPECT_EQ(list.highlighted("postcode"), "2753");
            // The highlight starts on RICHMOND 2753, and one step down is RICHMOND 3121.
            ++*list.grid().current;
            list.pick();
        });
        form.enter("postcode", "rich");
        // Leaving the box with 3121 once more must not bring BURNLEY back; the saved row has to
        // hold the chosen RICHMOND.
        form.enter("postcode", "3121");
        form.click("Save");
    });
    EXPECT_THAT(on_disk(data.nat00020), ElementsAre(at("A")));
}

TEST_F(LocationForm, SaveHoldsThePostcodeAgainstTheCountry) {
    // The cases run in order on one open form, and a null country leaves that box untouched. The
    // order counts: 1201 typed for 3121 does not carry over to OSPC, which reports the country as
    // undefined until one is typed. Only the last case ends without a message, and its row is the
    // one expected on disk, with state 99.
    const struct {
        const char *postcode, *country, *message;
    } cases[] = {
        {"8001", nullptr, "Postcode is a Post Office Box !"},
        {"0000", nullptr, "All fields must be filled !"},
        {"3121", "1201", "Country must be Australia !"},
        {"OSPC", nullptr, "Country not defined !"},
        {"OSPC", "1101", "Country cannot be Australia !"},
        {"OSPC", "1201", ""},
    };
    add(at("A"));
    user.open(nat020, [&](OpenForm& form) {
        for (const auto& [postcode, country, message] : cases) {
            form.enter("postcode", postcode);
            EXPECT_EQ(form.shows("Warning !! Post box number"), form.value("postcode") == "8001");
            if (country) form.enter("country", country);
            form.click("Save");
            EXPECT_EQ(user.last_message(), message);
        }
    });
    EXPECT_THAT(on_disk(data.nat00020), ElementsAre(Location{"1234", "A", "A CAMPUS", "OSPC", "99",
                                                             "1 HIGH ST", "", "OVERSEAS", "1201"}));
}

TEST_F(LocationForm, AnIdentifierMovesTheFormUnlessALocationIsBeingAdded) {
    for (const char* id : {"A", "B", "C", "D"}) add(at(id));
    user.open(nat020, [&](OpenForm& form) {
        // While browsing, a known identifier works as a search and moves the form to that row.
        form.enter("tpl", "b");
        EXPECT_EQ(form.value("tpl_name"), "B CAMPUS");
        user.will_confirm();
        form.click("Delete");
        form.click("Prev");
        EXPECT_EQ(form.value("tpl"), "D");

        form.click("New");
        EXPECT_EQ(form.focus(), "SLA code");
        // While a location is being added, the same kind of entry is a clash. Both the identifier
        // and the name are compared without regard to case, and a taken value is blanked with the
        // focus held.
        for (const auto& [box, taken] : {std::pair{"tpl", "c"}, {"tpl_name", "c campus"}}) {
            form.enter(box, taken);
            EXPECT_EQ(form.focus(), box);
            EXPECT_EQ(form.value(box), "");
        }
        form.click("Cancel");
        EXPECT_EQ(form.value("tpl"), "A");
    });
}

TEST_F(LocationForm, AnAreaIsFourDigitsAndKnown) {
    data.sla_regn.append({"7351", "Yarra"});
    add(at("A"));
    user.open(nat020, [&](OpenForm& form) {
        // 0000 is refused outright and keeps the focus, while 0001 is well formed but unknown, so
        // it opens the list of areas.
        form.enter("st_local", "0000");
        EXPECT_EQ(form.focus(), "st_local");
        user.will_pick("Yarra");
        form.enter("st_local", "0001");
        EXPECT_EQ(form.value("st_local"), "7351");
        EXPECT_EQ(user.messages.size(), 2);
    });
}

struct PostcodeForm : Addresses {
    std::vector<std::string> suburbs() const { return column(on_disk(data.postcode), &Postcode::detail); }
};

TEST_F(PostcodeForm, NavigationFollowsTheChosenOrderAndSkipsRowsWithoutAState) {
    user.open(postcode, [&](OpenForm& form) {
        const auto after = [&](const char* button) {
            form.click(button);
            return form.value("postcode") + " " + form.value("detail");
        };
        // By postcode, BURNLEY 3121 is followed by RICHMOND 3121; by suburb it would be MELBOURNE.
        // The rows 0000 and OSPC would lie beyond Top and End, but they have no state and are
        // passed over.
        EXPECT_EQ(after("Next"), "3121 RICHMOND");
        EXPECT_EQ(after("Top"), "2753 RICHMOND");
        EXPECT_EQ(after("Prev"), "2753 RICHMOND");
        EXPECT_EQ(after("End"), "8001 MELBOURNE");
        // The caption names the order in force, and the right click switches it. By suburb, the
        // row before MELBOURNE is BURNLEY; by postcode it would be RICHMOND 3121.
        form.right_click("Sort by Postcode");
        EXPECT_TRUE(form.offers("Sort by Suburb"));
        EXPECT_EQ(after("Prev"), "3121 BURNLEY");
    });
}

TEST_F(PostcodeForm, ANewSuburbIsAppendedOrTakesADeletedRowAndReturnPacks) {
    user.open(postcode, [&](OpenForm& form) {
        const auto add_to_3121 = [&](const char* suburb) {
            form.click("New");
            // Typing 3121 opens a list of known suburbs, which is cancelled so that a new one can
            // be keyed. The first Save is then refused because no state has been chosen.
            user.will_cancel();
            form.enter("postcode", "3121");
            form.enter("detail", suburb);
            form.click("Save");
            EXPECT_EQ(user.last_message(), "Invalid Entry !!");
            user.will([](OpenForm& list) {
                EXPECT_EQ(list.column("code").back(), "08");
                list.highlight("02");
                list.pick();
            });
            form.click("State_id");
            form.click("Save");
        };
        user.will_confirm();
        form.click("Delete");
        // CREMORNE reuses the row BURNLEY was deleted from, so it comes first on disk. With no
        // deleted row left, RICHMOND EAST goes to the end.
        add_to_3121("cremorne");
        add_to_3121("richmond east");
        EXPECT_EQ(suburbs().front(), "CREMORNE");

        user.will_confirm();
        form.click("Delete");
        // A deleted row can still be edited and saved, but it stays marked, so Return removes
        // RICHMOND NORTH when it packs the table.
        form.enter("detail", "richmond north");
        form.click("Save");
        EXPECT_EQ(form.value("status"), "Deleted");
        EXPECT_EQ(suburbs().back(), "RICHMOND NORTH");
        form.click("Return");
    });
    EXPECT_THAT(suburbs(), ElementsAre("CREMORNE", "RICHMOND", "RICHMOND", "Abbotsford", "MELBOURNE",
                                       "UNKNOWN", "OVERSEAS"));
}

TEST(PostcodeFormOnAFaultyDisk, ASaveThatFailedCanBeRepeated) {
    // Declaration order matters: the database refers to the disk and the folder, so both must
    // outlive it.
    const ScratchFolder scratch;
    deliver(scratch.path() / "quendra6", {"1234", "Test College"});
    FaultyDisk disk;
    Database data{scratch.path() / "quendra6", disk};
    ScriptedUser user{data};
    const std::size_t delivered = data.postcode.size();
    user.open(postcode, [&](OpenForm& form) {
        form.click("New");
        user.will_pick("3121");
        form.enter("postcode", "3121");
        form.enter("detail", "new suburb");
        // Arranged only now, so that opening the form and typing are not the operations that fail.
        disk.arrange(Fault::fails, 0);
        form.click("Save");
        EXPECT_NE(user.take_failure(), "");
        form.click("Save");
    });
    // Exactly one row more shows that the failed attempt left nothing behind and the repeat did
    // not add twice.
    ASSERT_EQ(data.postcode.size(), delivered + 1);
    EXPECT_EQ(data.postcode.at(delivered).detail, "NEW SUBURB");
}

}  // namespace
}  // namespace quendra::catalogue
