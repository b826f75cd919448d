// Numbering, saving and deleting clients.
#include "client_test.h"
#include "clients/newclnt.h"

namespace quendra::clients {
namespace {

// Checks how a client gets its number and what Save and Delete do to the client and to the rows
// that hang on it: comments, details, enrolments and completions. Bad or deleted rows are put
// straight into the tables, and the form is then driven as a user would. A deleted row is just
// marked: all() passes over it, while on_disk still returns it. Several expectations rest on that
// difference.
struct ClientSave : ClientTest {};

// The proposal is one more than the highest taken number whose successor is free and fits in ten
// digits. With 9999999999 and 9999999998 taken, neither has such a successor, so 500 leads to 501.
// Where 9999999997 is the next one down, the gap at 9999999998 is used.
TEST_F(ClientSave, TheNextNumberIsAboveAllThatAreTaken) {
    const struct {
        std::vector<const char*> clients;
        std::int64_t floor;
        const char* next;
    } cases[] = {
        {{}, 0, "0000000001"},
        {{"9", "0000000010", "  12", "11X"}, 5, "0000000013"},
        {{"ABC", "-70", "80.5", "+3"}, -4, "0000000004"},
        {{"12"}, 500, "0000000501"},
        {{"9999999999", "9999999998", "500"}, 9'999'999'999, "0000000501"},
        {{"9999999999", "9999999997"}, 0, "9999999998"},
    };
    for (const auto& [clients, floor, next] : cases) {
        data.nat00080.clear();
        // A client of another organisation whose code begins with the same four digits. Its 900
        // must not count, so the key has to be compared with the padding included.
        add(Client{.client = "900", .trogclient = "12345     900"});
        // The clients are marked as deleted and still hold their numbers.
        for (const char* client : clients) data.nat00080.mark(add(person(client)));
        data.nat00010.set(data.nat00010.at(0), &Organisation::client_seq, floor);
        EXPECT_EQ(newclnt(data, systrog), next);
    }
}

// Enrolments and completions keep a number taken even when no client row has it.
TEST_F(ClientSave, ANumberThatOutlivesItsClientIsNotProposedAgain) {
    add(person("3"));
    add(Enrolment{.client = "41"});
    EXPECT_EQ(newclnt(data, systrog), "0000000042");
    add(Completion{.client = "57"});
    EXPECT_EQ(newclnt(data, systrog), "0000000058");
}

// The stored client is given bad values and Save is clicked. The first row breaks two rules,
// contract and sex, and must report the contract alone.
TEST_F(ClientSave, TheFirstBrokenRuleEndsTheSave) {
    const struct {
        std::vector<std::pair<const char*, const char*>> fields;
        const char* title;
        bool saved = false;
    } cases[] = {
        {{{"contractid", "C1"}, {"sex", ""}}, "Error (001) !! Invalid Contract information entry"},
        {{{"atschool", ""}}, "Error (001) !! Blank Entry "},
        {{{"hsl", "07"}, {"sex", "X"}}, "Error (002) !! Highest School Level (HSL)"},
        {{{"hsl", "12"}, {"atschool", "Y"}}, "Warning !! Atschool =Y vs HSLC=12 "},
        {{{"hsl_year", "1909"}}, "Error (008) !! HSL Year completed "},
        {{{"sex", "X"}}, "Error (003) !!  Sex (Gender classification)"},
        {{{"birthdate", "29021985"}}, "Error (003) !!  Invalid Date_of_Birth"},
        {{{"birthdate", "01072009"}}, "Error (008) !! Invalid Year of Birth"},
        {{{"birthdate", "30062009"}, {"hsl_year", "@@@@"}}, "Warning !! Invalid Year of Birth", true},
        {{{"birthdate", "01071997"}}, "Error (008) !! Invalid (Birth/HSL) year"},
        {{{"birthdate", "@@@@@@@@"}, {"atsi", "9"}}, "", true},
        {{{"postcode", "0001"}}, "Error (006) !! client's Postcode "},
        {{{"atsi", "5"}}, "Error (003) !!  Indigenous Status Identifier"},
        {{{"language", "XXXX"}}, "Error (006) !! Language (spoken at home) code "},
        {{{"labour_fs", "09"}}, "Error (003) !! LAbour Force Status "},
        {{{"country", "XXXX"}}, "Error (006) !! Country  (of birth) code "},
        {{{"prior_edu", "X"}}, "Error (003) !!  Prior education achievement flag"},
        {{{"language", "6302"}}, "Error (003) !!  Proficiency in spoken Englisg id"},
    };
    for (const auto& [fields, title, saved] : cases) {
        Client client = person("1");
        // Writes into the record by field name, past the boxes of the form, which would refuse or
        // change some of these values.
        for (const auto& [name, value] : fields) Client::layout().at(name).put(bytes_of(client), value);
        data.nat00080.clear();
        add(client);
        user.messages.clear();
        // Answers the question about being at school. Even with yes the client is not saved.
        if (client.atschool == "Y") user.will_answer(true);
        user.open(nat080, [&](OpenForm& form) {
            // The new surname serves as a probe: it is on disk exactly when the save went through.
            form.type("surname", "TRAN");
            form.click("Save");
        });
        EXPECT_EQ(user.messages.empty() ? "" : user.messages.back().title, title);
        EXPECT_EQ(on_disk(data.nat00080).at(0).surname == "TRAN", saved) << title;
    }
}

// The 2009 enrolment and the completion reported in 2009 keep the old name. The deleted enrolment
// still receives the new one, so that a later recall shows the right name.
TEST_F(ClientSave, ANewNameReachesOnlyWhatIsNotYetReported) {
    Client client = person("1");
    client.disab_flag = "Y";
    add(client);
    data.nat00120.mark(add(Enrolment{.surname = "NGUYEN", .client = "1", .class_ = "A"}));
    add(Enrolment{.surname = "NGUYEN", .client = "1", .class_key = systrog + "20091A"});
    add(Completion{.client = "1", .surname = "NGUYEN"});
    add(Completion{.client = "1", .surname = "NGUYEN", .report_in = "2009"});
    user.open(nat080, [&](OpenForm& form) {
        form.type("surname", "TRAN");
        form.click("Save");
    });
    // The flag was Y without a details row, so Save sets it to N and says so before the update.
    EXPECT_THAT(user.notices, ElementsAre("no data found in NAT00090, Disability flag default to  N",
                                          "Data is being updated "));
    EXPECT_EQ(on_disk(data.nat00080).at(0).disab_flag, "N");
    EXPECT_THAT(column(on_disk(data.nat00120), &Enrolment::surname), ElementsAre("TRAN", "NGUYEN"));
    EXPECT_THAT(column(on_disk(data.nat00130), &Completion::surname), ElementsAre("TRAN", "NGUYEN"));
}

TEST_F(ClientSave, ANamesakeIsShownBeforeANewClientIsStored) {
    prefill();
    add(person("1"));
    data.nat00080.mark(add(person("2")));
    user.open(nat080, [&](OpenForm& form) {
        form.click("New");
        form.enter("surname", "nguyen");
        // The surname alone lists the live client 1; with the first name added, the deleted client
        // 2 appears as well.
        will_see("client", {"1"});
        form.enter("firstname", "mai");
        will_see("client", {"1", "2"});
        // This Save stores nothing and the client stays NEW. The next one, with a pick queued for
        // the list, stores it as number 3, because the deleted 2 is still taken.
        form.click("Save");
        EXPECT_EQ(form.value("status"), "NEW");
        EXPECT_EQ(on_disk(data.nat00080).size(), 2);
        user.will_pick("1");
        form.click("Save");
    });
    EXPECT_THAT(column(on_disk(data.nat00080), &Client::client), ElementsAre("1", "2", "0000000003"));
}

TEST_F(ClientSave, CommentsFollowTheirClientAndCanBeCleared) {
    data.nat00081.append({add(person("1")).trogclient, "FIRST"});
    data.nat00081.append({add(person("2", "ADAMS")).trogclient, "SECOND"});
    user.open(nat080, [&](OpenForm& form) {
        const auto replace = [&](std::string found, std::string typed) {
            user.will([=](OpenForm& contact) {
                EXPECT_EQ(contact.value("comment1"), found);
                contact.type("comment1", typed);
                contact.click("Return");
            });
            form.click("Client contact details");
        };
        // The second call finds UNSAVED, so the form holds the comments between openings of the
        // dialog. Going to ADAMS without a Save drops them, and FIRST stays on disk.
        replace("FIRST", "UNSAVED");
        replace("UNSAVED", "STILL UNSAVED");
        user.will_pick("ADAMS");
        form.click("Surname");
        replace("SECOND", "");
        form.click("Save");
    });
    // Emptying the comment of ADAMS does reach the disk, as a blank.
    EXPECT_THAT(column(on_disk(data.nat00081), &ClientComments::comment1), ElementsAre("FIRST", ""));
}

TEST_F(ClientSave, ADeletedClientIsOnlyMarkedAndSaveBringsItBack) {
    data.nat00081.append({add(person("1")).trogclient, "NOTE"});
    user.open(nat080, [&](OpenForm& form) {
        user.will_confirm();
        form.click("Delete");
        EXPECT_EQ(form.value("status"), "Deleted");
        EXPECT_TRUE(data.nat00080.all().empty() && data.nat00081.all().empty());
        EXPECT_FALSE(form.offers("Enrol"));
        // Save takes the mark off the same record, so the table still has one row, although the
        // notice speaks of adding. The comments come back with the client.
        form.click("Save");
        EXPECT_EQ(user.last_notice(), "Data is being Added ");
        EXPECT_TRUE(form.offers("Enrol"));
        form.click("Return");
    });
    EXPECT_EQ(on_disk(data.nat00080).size(), 1);
    EXPECT_THAT(column(data.nat00081.all(), &ClientComments::comment1), ElementsAre("NOTE"));
    // Leaving the form records the name of its table in the work area setting.
    EXPECT_EQ(data.nat00000[Setting::work_area].trog, "NAT00080");
}

// Cancelling leaves the number free, so the next new client can get the same key. Ticks left under
// that key would then show up as its own.
TEST_F(ClientSave, ANewClientDoesNotInheritTheTicksOfACancelledOne) {
    user.open(nat080, [&](OpenForm& form) {
        will_tick({"vision"});
        form.enter("disab_flag", "Y");
        form.click("Cancel");
        form.click("New");
        will_tick({"physical"});
        form.enter("disab_flag", "Y");
        // Ends the steps here if there is no row, since first() is read through a pointer below.
        ASSERT_EQ(data.nat00090.size(), 1);
        EXPECT_TRUE(data.nat00090.all().first()->physical);
        EXPECT_FALSE(data.nat00090.all().first()->vision);
    });
}

}  // namespace
}  // namespace quendra::clients
