// The class form, its template, and what its changes do to enrolments.
#include "catalogue/forms.h"
#include "support/scripted_user.h"
#include "table/copy.h"

namespace quendra::catalogue {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

constexpr const char* too_long = "Total activity more than maximum no of years!!";
constexpr const char* early = "Invalid Enrolment activity start date!";
constexpr const char* late = "Invalid Enrolment activity end date";

// Holds one course and one module for each side of the linking rules: PACK is a training package
// (11), OWN and FUN are recognition 14, and FUN and HOBBY are not VET. UNIT is a unit of
// competency (C), while MOD and HOBBY are modules (M).
struct ClassForm : UserTest {
    ClassForm() {
        add(Location{.tpl = "MAIN"});
        add(Course{.course = "PACK", .recognite = "11", .vet_flag = "Y"});
        add(Course{.course = "OWN", .recognite = "14", .vet_flag = "Y"});
        add(Course{.course = "FUN", .recognite = "14", .vet_flag = "N"});
        add(Module{.module = "MOD", .m_u_flag = "M", .vet_flag = "Y"});
        add(Module{.module = "UNIT", .m_u_flag = "C", .vet_flag = "Y"});
        add(Module{.module = "HOBBY", .m_u_flag = "M", .vet_flag = "N"});
    }

    // With its defaults this class passes each check on Save, so a test changes only the fields
    // whose rule it wants to break.
    static Class a_class(const char* id, const char* course = "OWN", const char* module = "MOD") {
        return {id, "BAKING", "MAIN", course, module, "P", "10", "0075", "01032010", "30062010"};
    }

    // Clears earlier messages first, so the result holds just what the action caused, in the order
    // shown. Notices are kept apart by the user and are not included.
    Texts messages_of(const Action& action) {
        user.messages.clear();
        action();
        Texts texts;
        for (const Message& message : user.messages) texts.push_back(message.text);
        return texts;
    }
};

TEST_F(ClassForm, AFirstClassIsKeyedWithShortForms) {
    // The key holds the year, so a B1 of 2009 neither counts as a class of this collection nor
    // blocks a new B1.
    add(Class{.class_ = "B1", .class_key = "1234      20091B1"});
    user.open(nat070, [&](OpenForm& form) {
        EXPECT_FALSE(form.offers("local_fund"));
        // The list opens because 90 is not among the modes allowed for this VET module; picking
        // the highlighted row stores 10.
        user.will([](OpenForm& modes) {
            EXPECT_THAT(modes.column("code"), ElementsAre("10", "20", "30", "40"));
            modes.pick();
        });
        // Each text goes to whichever box has the focus, so this also fixes the tab order. Short
        // forms are completed on the way: 75 becomes 0075, and 1, 3, 10 become 01032010.
        for (const char* typed :
             {"b1", "baking", "main", "own", "mod", "p", "90", "75", "1", "3", "10", "30", "6", "010"}) {
            form.enter(form.focus(), typed);
        }
        form.click(form.focus());
        EXPECT_EQ(user.last_notice(), "Data is being Added ");
        // Once the class is saved, its course and module can no longer be changed.
        EXPECT_FALSE(form.offers("course") || form.offers("Module"));
    });
    Class expected = a_class("B1");
    // The key is the organisation code padded to ten characters, then 2010, 1 and the class.
    expected.class_key = "1234      20101B1";
    EXPECT_EQ(on_disk(data.nat00070).back(), expected);
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(ClassForm, TheDateBoxesCheckAsTheyAreLeft) {
    // The steps build on each other, starting from 01032010 to 30062010. A bad day, month or year
    // holds the focus, but a fault in the whole date lets it go on. So 29 February passes
    // unnoticed when the month is left and is reported with year 9, as 2009 has no such day. Year
    // 8 makes it valid but too early, and the end dates are then tried against 29022008.
    const struct {
        const char *box, *typed, *message, *focus;
    } steps[] = {
        {"dd", "32", "Invalid Day ", "dd"},
        {"dd", "", "Invalid Day ", "dd"},
        {"dd", "29", "", "mm"},
        {"mm", "13", "Invalid Month", "mm"},
        {"mm", "2", "", "yy"},
        {"yy", "", "Invalid Year ", "yy"},
        {"yy", "9", "Invalid Date", "d1"},
        {"yy", "12", "Activity start after collection year/Activity end) ", "d1"},
        {"yy", "8", "Invalid Enrolment start date !o", "d1"},
        {"y1", "9", "Activity end before collection year/Activity start) ", "Save"},
        {"y1", "12", late, "Save"},
        {"y1", "10", too_long, "Save"},
    };
    add(a_class("A"));
    user.open(nat070, [&](OpenForm& form) {
        for (const auto& step : steps) {
            const Texts told = messages_of([&] { form.enter(step.box, step.typed); });
            EXPECT_EQ(told, *step.message ? Texts{step.message} : Texts{}) << step.typed;
            EXPECT_EQ(form.focus(), step.focus) << step.typed;
        }
    });
}

TEST_F(ClassForm, TheClassAndTheTemplateAreHeldToTheirOwnRules) {
    const Texts none, blank{"All fields must be filled !"};
    // Each case lists the fields changed from the sound class and the messages Save should give.
    // An absent template value means the same messages as for the class, whereas none means the
    // template passes silently. The template tolerates blanks but is stricter on some links: UNIT
    // under OWN is fine for a class, yet a template demands recognition 11 or 12.
    const struct {
        std::vector<std::pair<const char*, const char*>> fields;
        Texts of_class;
        std::optional<Texts> of_template = {};  // When it differs.
    } cases[] = {
        {{{"tpl", ""}, {"module", ""}, {"sch_hr", ""}, {"enrl_start", ""}}, blank, none},
        {{{"tpl", "X"}}, {"Invalid Training provider delivery location !"}},
        {{{"course", "X"}}, {"invalid Course identification entry"}},
        {{{"module", "X"}}, {"invalid Module identification entry"}},
        {{{"course", "PACK"}}, {"Module (M) can not link to a Training package (11)"}},
        {{{"course", "FUN"}, {"module", "UNIT"}}, {"Unit of Competency with VET_Flag =N"}},
        {{{"module", "UNIT"}}, none, Texts{"Module(C) must link to recognition (11) or (12)"}},
        {{{"st_fund", "X"}}, {"invalid State funding source entry"}},
        {{{"module", "HOBBY"}, {"st_fund", "SSG"}},
         {"Module is Non-VET and funding is not fee-for-service"},
         none},
        {{{"module", "HOBBY"}, {"st_fund", "S"}, {"dsi", "90"}, {"sch_hr", "1000"}}, none},
        {{{"dsi", "01"}}, {"data must be 10/20/30/40/90 only"}},
        {{{"sch_hr", "75"}}, {"data must be 4 digit numeric code"}},
        {{{"sch_hr", "1001"}, {"enrl_end", "31062010"}}, {"The Value is quite large !!", "Invalid Date"}},
        {{{"enrl_start", "30062010"}}, none},
        {{{"enrl_start", "01072010"}}, {"Activity start date > Activity end date!!"}},
        {{{"enrl_start", "01012009"}}, none},
        {{{"enrl_start", "01012008"}}, {early, too_long}},
        {{{"enrl_start", "01012008"}, {"enrl_end", ""}}, blank, Texts{early}},
        {{{"enrl_start", "01012006"}, {"course", ""}, {"module", "UNIT"}}, none},
        {{{"enrl_end", "01012012"}}, {late}},
        {{{"local_fund", "X"}}, {"Local funding source"}},
        {{{"local_fund", "OLD"}}, none, Texts{"Local funding source"}},
    };
    // A deleted funding code still passes in a class but not in a template, unlike X, which both
    // refuse.
    data.l_fund.mark(data.l_fund.append({"OLD", "Withdrawn"}));
    for (const auto& [fields, of_class, of_template] : cases) {
        SCOPED_TRACE(testing::PrintToString(fields));
        Class row = a_class("A");
        // Writes the fields straight into the row by name, since the boxes of the form would stop
        // many of these values before Save saw them.
        for (const auto& [name, value] : fields) Class::layout().at(name).put(bytes_of(row), value);
        data.nat00070.clear();
        add(row);
        // The same values go to both programs, so any difference in messages comes from their
        // rules.
        data.layout70.write(copy_by_name<ClassTemplate>(row));
        for (const auto& [program, expected] :
             {std::pair{&nat070, of_class}, {&lay070, of_template.value_or(of_class)}}) {
            user.open(program, [&](OpenForm& form) {
                // Leaves the entry boxes before messages are collected, so that only those from
                // Save are compared.
                form.screen.go_to(*form.screen.find("Return"));
                EXPECT_EQ(messages_of([&] { form.click("Save"); }), expected);
            });
            // A notice means that the row was saved. The early start date on its own is a warning
            // and lets the save through; together with another message it does not.
            EXPECT_EQ(user.last_notice().empty(), !expected.empty() && expected != Texts{early});
        }
    }
}

TEST_F(ClassForm, NewBeginsWithTheTemplateAsItWasSaved) {
    add(a_class("A"));
    user.open(nat070, [&](OpenForm& form) {
        user.will([](OpenForm& layout) {
            layout.tick("tmplate_on");
            layout.tab();
            // The blanks skip the course and the funding source. The rest gives UNIT, mode 90,
            // 0005 hours and a start of 05032009.
            for (const char* typed : {"main", "", "unit", "", "90", "5", "5", "3", "9"}) {
                layout.enter(layout.focus(), typed);
            }
            layout.click("Save");
            // Changed after Save and then abandoned with Return, so the new class must show an
            // empty course and not PACK.
            layout.enter("course", "pack");
            layout.click("Return");
        });
        form.click("Template Off");
        EXPECT_TRUE(form.offers("Template On"));
        form.click("New");
        Texts shown;
        for (const char* box :
             {"class", "tpl", "course", "module", "dsi", "sch_hr", "dd", "mm", "yy", "y1"}) {
            shown.push_back(form.value(box));
        }
        EXPECT_THAT(shown, ElementsAre("", "MAIN", "", "UNIT", "90", "0005", "05", "03", "2009", ""));
    });
}

TEST_F(ClassForm, AFirstClassTakesOnlyTheTemplatesDates) {
    data.layout70.write(
        {.tmplate_on = true, .tpl = "MAIN", .enrl_start = "01022010", .enrl_end = "01032010"});
    // The table is empty, so the form starts on a new class by itself, without New. It fills in
    // the dates but not the location MAIN.
    user.open(nat070, [&](OpenForm& form) {
        EXPECT_EQ(form.value("tpl"), "");
        EXPECT_EQ(form.value("m1"), "03");
    });
}

TEST_F(ClassForm, ATemplateWithoutDatesDoesNotWipeOneThatIsTyped) {
    data.layout70.write({.tmplate_on = true});
    user.open(nat070, [&](OpenForm& form) {
        // Were the template's blank dates applied again on each move, the day and month would be
        // gone before the year was typed.
        for (const char* box : {"dd", "mm", "yy"}) form.enter(box, "10");
        EXPECT_EQ(form.value("yy"), "2010");
    });
}

/// A is the class shown; B and C are of its course, and D is not.
struct ClassChanges : ClassForm {
    ClassChanges() {
        for (const char* id : {"A", "B", "C"}) add(a_class(id));
        add(a_class("D", "FUN"));
    }

    // The course is not set here; it follows from the class. The returned row lets a caller mark
    // the enrolment as deleted.
    const Enrolment& enrol(const char* client, const char* in_class, const char* start, const char* crscomm) {
        return add(Enrolment{.client = client, .enrl_start = start, .class_ = in_class, .crscomm = crscomm});
    }
    Texts commencements() const { return column(on_disk(data.nat00120), &Enrolment::crscomm); }
};

// A commencement is shared by a client's enrolments in one course. Moving A to 01022010 lowers
// client 1 from 01032010, including the deleted row for B, but leaves C blank and D alone. Client
// 2 takes the earlier 15122009 from an undated enrolment, and client 3 is not in A. The later move
// to 01052010 changes the enrolment dates but raises no commencement.
TEST_F(ClassChanges, OnlyTheRightClickCarriesDatesAndItOnlyLowersCommencements) {
    enrol("1", "A", "01032010", "01032010");
    data.nat00120.mark(enrol("1", "B", "01042010", "01032010"));
    enrol("1", "C", "01052010", "");
    enrol("1", "D", "01042010", "01042010");
    enrol("2", "A", "01032010", "01032010");
    enrol("2", "B", "", "15122009");
    enrol("3", "B", "01042010", "01042010");
    user.open(nat070, [&](OpenForm& form) {
        form.enter("mm", "2");
        form.click("Save");
        // A plain Save changes the class only, so the enrolment keeps its old start.
        EXPECT_EQ(on_disk(data.nat00120)[0].enrl_start, "01032010");
        form.right_click("Save");
        EXPECT_EQ(user.last_notice(), "Class & Enrolment Data is being updated ");
        form.enter("mm", "5");
        form.right_click("Save");
    });
    const Enrolment first = on_disk(data.nat00120)[0];
    EXPECT_EQ(first.enrl_start + first.enrl_end + first.sch_hr,
              "01052010"
              "30062010"
              "0075");
    EXPECT_THAT(commencements(),
                ElementsAre("01022010", "01022010", "", "01042010", "15122009", "15122009", "01042010"));
}

// The commencement moves only if it equals the start of the deleted class and no other enrolment
// accounts for it. For "moves" it goes from 01032010 to 01052010, the earliest start left in that
// course, which also fills the blank; the earlier start in D does not count. It stays put when
// another class starts the same day, when it was set to a different date, or when a remaining
// enrolment has no start.
TEST_F(ClassChanges, DeleteMovesACommencementThatTheClassAloneGave) {
    enrol("moves", "B", "01062010", "01032010");
    enrol("moves", "C", "01052010", "");
    enrol("moves", "D", "01042010", "01042010");
    enrol("same day", "B", "01032010", "01012010");
    enrol("by hand", "B", "01062010", "01012010");
    enrol("undated", "B", "01062010", "01032010");
    enrol("undated", "C", "", "01032010");
    for (const char* client : {"moves", "same day", "undated", "alone"})
        enrol(client, "A", "01032010", "01032010");
    enrol("by hand", "A", "01032010", "01012010");
    user.open(nat070, [&](OpenForm& form) {
        user.will_confirm();
        form.click("Delete");
        EXPECT_EQ(form.value("status"), "Deleted");
        // The five enrolments in A are only marked at this point. Return packs them away, which
        // leaves seven.
        EXPECT_EQ(commencements().size(), 12);
        form.click("Return");
    });
    EXPECT_THAT(commencements(), ElementsAre("01052010", "01052010", "01042010", "01012010", "01012010",
                                             "01032010", "01032010"));
}

}  // namespace
}  // namespace quendra::catalogue
