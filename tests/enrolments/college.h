// A small college for the tests of enrolments.
#pragma once

#include "enrolments/forms.h"
#include "platform/new_file.h"
#include "support/scripted_user.h"

namespace quendra::enrolments {

using testing::ElementsAre;

/// An enrolment of 2010 that passes every check.
inline Enrolment sound(std::string_view in_class, std::string_view client) {
    return {.surname = "NAME" + std::string{client},
            .client = client,
            .dsi = "10",
            .outcome = "20",
            .sch_hr = "0040",
            .commence = "3",
            .st_fund = "P",
            .fee_type = "Z",
            .enrl_start = "01032010",
            .enrl_end = "30062010",
            .class_ = in_class,
            .st_reason = "01",
            .vetis = "N",
            .crscomm = "01032010",
            .eligexem = "N",
            .vetfeeh = "N"};
}

/// Class A teaches module OVEN of course BAKE from March to June 2010. The clients are 1 YOUNG, 2 ADAMS and
/// 3 MILLS.
struct College : UserTest {
    College() {
        write_file(real_disk(), folder / "EXCEL.BAT", "#!/bin/sh\n");  // No spreadsheet program is to open.
        make_executable(folder / "EXCEL.BAT");
        add(Course{.course = "BAKE", .coursename = "BAKING", .qual = "514", .vet_flag = "Y"});
        add(Module{.module = "OVEN", .modulename = "USE AN OVEN", .m_u_flag = "M"});
        add(Class{"A", "MORNING", "", "BAKE", "OVEN", "P", "10", "0040", "01032010", "30062010", "LOC"});
        add(Client{.client = "1", .surname = "YOUNG", .firstname = "AMY"});
        add(Client{.client = "2", .surname = "ADAMS", .firstname = "BEN"});
        add(Client{.client = "3", .surname = "MILLS", .firstname = "CAT"});
    }

    /// Opens the amendment form on the first client of class A.
    void amend(const ScriptedUser::Script& script) {
        user.will(script);
        user.open(nat120, [](OpenForm& form) { form.click("Edit"); });
    }

    void copy(const char* source, const char* destination) {
        user.open(classcop, [&](OpenForm& form) {
            user.will_pick(source);
            form.click("Class (source)");
            user.will_pick(destination);
            form.click("Class (destination)");
            form.click("Copy");
        });
    }

    std::vector<std::string> stored(auto field) const { return column(on_disk(data.nat00120), field); }
};

}  // namespace quendra::enrolments
