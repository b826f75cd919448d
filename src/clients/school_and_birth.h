// The checks of the client form's schooling and birth date boxes, each of which bears on the others.
#pragma once

#include "clients/code_boxes.h"
#include "records/dates.h"

namespace quendra::clients {

class SchoolAndBirth {
public:
    SchoolAndBirth(Desk& desk, const CodeBoxes& codes, Client& ff, const Text<4>& ref_yr)
        : desk_(desk), codes_(codes), ff_(ff), ref_yr_(ref_yr) {}

    /// The buffer holds another client.
    void loaded();
    /// The birth date as its three boxes hold it.
    Date birthdate() const { return birth_.ddmmyyyy(); }
    /// For a refresh: who did not go to school is not at school, and completed no year.
    void follow_level();

    Line birth_line();
    Line level_line();
    Line level_year_line();
    Line labour_line();
    /// `passed` runs when its box is left without a fault.
    Line at_school_line(const Action& passed);

private:
    Focus check_day_or_month(Text<2>& part, std::string_view highest, const Message& fault);
    Focus check_birth_year();
    Verdict doubt_birth_date() const;

    void check_level();
    void pick_level();
    /// Returns whether the level is stated.
    bool lock_year_unless_stated();
    Focus check_level_year();
    Verdict fault_of_level_year() const;
    bool completed_before_five() const;
    Verdict doubt_under_ten() const;

    Focus check_at_school();
    void doubt_full_time_work();

    Desk& desk_;
    const CodeBoxes& codes_;
    Client& ff_;
    const Text<4> ref_yr_;
    DateParts birth_;
    bool year_locked_ = false;
};

}  // namespace quendra::clients
