// The checks of Save and of Return, side by side.
#include "enrolments/checks.h"

#include "college.h"

namespace quendra::enrolments {
namespace {

// Runs the checks of Save, Return and the global update on enrolments that differ from a sound one
// in a few fields, and compares the first message of each. A text of changes becomes an amendment,
// a check is run on it, and the outcome is reduced to its message or the word passes. The checks
// can alter the amendment they are given, so the tables build a new one for every run, while one
// test keeps the same amendment to see the repairs add up.
struct Checks : College {
    /// A sound enrolment with these changes: "outcome=70 enrl_end=01022011".
    Amendment changed(const std::string& changes, const char* course = "BAKE", const char* uomx = "M",
                      const char* acfex = "") {
        Enrolment row = sound("A", "1");
        std::istringstream words{changes};
        // The words are split at blanks, so a value cannot contain one. Nothing after the sign
        // blanks the field, as in "dsi=", and every word needs its sign.
        for (std::string word; words >> word;) {
            const std::size_t sign = word.find('=');
            // Writes straight into the bytes of the row by field name, so impossible values such
            // as 31062010 reach the checks. A field named twice keeps the later value.
            Enrolment::layout().at(word.substr(0, sign)).put(bytes_of(row), word.substr(sign + 1));
        }
        Amendment amendment{data, course, uomx, acfex};
        amendment.take(row);
        return amendment;
    }

    std::string refusal(bool (*passes)(Desk&, Amendment&), Amendment amendment) {
        // The check has to run before the message is read. The amendment is the function's own
        // copy, so its repairs do not reach the caller's.
        const bool passed = passes(user, amendment);
        const std::string message = user.last_message();
        // A check must speak exactly when it refuses: a silent refusal or a message on passing
        // fails the test.
        EXPECT_EQ(passed, message.empty());
        return passed ? "passes" : message;
    }
};

TEST_F(Checks, SaveAndReturnEachStopAtTheirOwnFirstFailure) {
    // A null third entry means that Return answers like Save. Rows that break two rules show the
    // order of the checks: with dsi=90 and outcome=50, Save stops at the delivery type and Return
    // at the outcome. Neighbouring rows mark limits: with eligexem=Y, Save refuses a crscomm of
    // 30062009 and accepts 01072009.
    constexpr const char* same = nullptr;
    // clang-format off
    const std::array<const char*, 3> cases[] = {
        // The changes, and how the messages of Save and of Return begin.
        {"", "passes", same},
        {"st_reason=", "Blank is not allowed !! ", "Blank is not allowed !!"},
        {"dsi=90", "Delivery type", same},
        {"dsi=90 outcome=50", "Delivery type", "Outcome identifier"},
        {"outcome=50 st_reason=09", "Outcome identifier", "Study Reason"},
        {"st_fund=Z35", "INVALID OUTCOME CODE", "passes"},
        {"st_fund=QIL contractid=C", "Must have both DELTA", same},
        {"client_app=D", "Should not have any DELTA", "passes"},
        {"st_fund=T", "Must have SkillsVIC Contract & Schedule", "Must have SkillsVIC ScheduleId"},
        {"st_fund=PSG pcsi=1 hourattend=0000 anzsic=01", "Must have SkillsVIC ContractId", "passes"},
        {"st_fund=L contractid=C client_app=D", "Must have SkillsVIC ContractId", same},
        {"eligexem=Y crscomm=30062009", "Elig exemp not 'Y'", "passes"},
        {"eligexem=Y crscomm=01072009", "passes", same},
        {"eligexem= vetfeeh=", "Eligibility exemption indicator must", "VET fee-help must"},
        {"eligexem=Y st_fund=S", "Eligibility exemption indicator cannot", same},
        {"outcome=40", "Actual Hours attended", "passes"},
        {"st_fund=SSG", "ANZSIC cannot be blank", same},
        {"st_fund=Z45 pci=E", "Must not have SkillsVIC", "passes"},
        {"st_fund=T pci=E pcsi=1", "Hours Attended CANNOT", same},
        {"sch_hr=40", "Scheduled hours", same},
        {"sch_hr=40 outcome=60", "passes", "Scheduled hours"},
        {"commence=5", "Course commencing", same},
        {"vetis=", "VET in School flag", "passes"},
        {"vetfeeh=Y", "If vetfeeh='Y'", "passes"},
        {"st_fund=X", "State funding", same},
        {"local_fund=X", "Local funding", same},
        {"fee_type=X", "Fee/Concession type", same},
        {"enrl_start=01072010", "Start date after End date", same},
        {"enrl_start=29022010", "Enrolment activity start date !!", same},
        {"enrl_end=31062010", "Enrolment activity end date !!", same},
        {"enrl_start=31122008", "Enrolment activity start date!!", "passes"},
        {"enrl_start=01012011 enrl_end=01012011", "Enrolment activity start date!!", same},
        {"enrl_start=01012009 enrl_end=31122009", "Enrolment activity end date !!", same},
        {"outcome=70 enrl_end=01012012", "Enrolment activity end date !!", "passes"},
        {"outcome=70", "Activity end within", same},
        {"enrl_end=01012011", "Non continous outcome", "Activity end after"},
        {"outcome=51 enrl_start=31122009", "Continous enrolment, must ends with outcome=20/30/40/81/82/90!",
         "Continous enrolment"},
        {"outcome=90 enrl_start=31122009", "passes", same},
        {"outcome=70 enrl_start=31122009 enrl_end=01012011", "Total activity more than", "passes"},
    };
    // clang-format on
    for (const auto& [changes, on_save, on_return] : cases) {
        SCOPED_TRACE(changes);
        // Only the beginning is compared, so the table can shorten long messages. Each check gets
        // an amendment of its own.
        EXPECT_THAT(refusal(passes_save, changed(changes)), testing::StartsWith(on_save));
        EXPECT_THAT(refusal(passes_return, changed(changes)),
                    testing::StartsWith(on_return ? on_return : on_save));
    }
}

TEST_F(Checks, TheClassAndItsModuleSetTheLimits) {
    // From 01012007 to 01012011 is four years, which C allows. The next call appends a second
    // enrl_start, which replaces the first and makes it five. Under M, the table above has Save
    // refuse even 31122009 to 01012011.
    const std::string four_years = "outcome=70 enrl_start=01012007 enrl_end=01012011";
    EXPECT_EQ(refusal(passes_save, changed(four_years, "BAKE", "C")), "passes");
    EXPECT_EQ(refusal(passes_save, changed(four_years + " enrl_start=01012006", "BAKE", "C")),
              "Total activity more than maximum no of years!!");
    // The same change is refused for BAKE in the table above, but passes for a course that the
    // college does not have.
    EXPECT_EQ(refusal(passes_save, changed("vetfeeh=Y", "MISSING")), "passes");

    data.st_fund.append({"ACE", "", "", "02"});
    EXPECT_EQ(refusal(passes_save, changed("st_fund=ACE")), "passes");
    // Only the last argument differs from the call before. With F, Save refuses the code, while
    // Return still lets it through.
    EXPECT_EQ(refusal(passes_save, changed("st_fund=ACE", "BAKE", "M", "F")), "State funding !!");
    EXPECT_EQ(refusal(passes_return, changed("st_fund=ACE", "BAKE", "M", "F")), "passes");
}

TEST_F(Checks, WhatACheckMendsLetsALaterRunPass) {
    // Four changes that do not fit, on an enrolment without a course.
    Amendment amendment = changed("contractid=C pci=E pcsi=F vetfeeh=Y", "");
    user.run([&](Desk& desk, Database&) {
        // The same amendment goes into every call, so what one refusal mends stays mended for the
        // next. Three refusals leave nothing for the fourth run to object to.
        for (int refused = 0; refused < 3; ++refused) EXPECT_FALSE(passes_save(desk, amendment));
        EXPECT_TRUE(passes_save(desk, amendment));
    });
    EXPECT_EQ(user.last_notice(), "For non-course based  record, system will default the commencing  to 8");
    EXPECT_EQ(amendment.hh, changed("commence=8").hh);
}

TEST_F(Checks, TheGlobalUpdateHasItsOwnRulesForTheYear) {
    // A blank outcome is accepted here, and so are two blank dates, but not a single one. The last
    // row passes although Save refuses the same values for their length.
    const std::pair<const char*, const char*> cases[] = {
        {"enrl_start= enrl_end= sch_hr= outcome=70", "passes"},
        {"enrl_start=", "Both dates must be blank or filled with date !!"},
        {"enrl_start=31122008", "Enrolment activity start date!!"},
        {"outcome= enrl_end=01012011", "Activity end after current collection !! "},
        {"outcome=81 enrl_start=31122009", "can't start from previous year !! "},
        {"outcome=90 enrl_start=31122009", "Continous enrolment, must ends with outcome=20/30/40"},
        {"outcome=70 enrl_start=31122009 enrl_end=01012011", "passes"},
    };
    for (const auto& [changes, expected] : cases) {
        // Here the whole message is compared, including blanks at its end.
        EXPECT_EQ(refusal(passes_global_update, changed(changes)), expected) << changes;
    }
}

}  // namespace
}  // namespace quendra::enrolments
