// The one row of each template table. Its fields stand where those of the table that it pre-fills do,
// with the template's switch in place of one of them.
#pragma once

#include "table/row.h"

namespace quendra {

// clang-format off

/// layout70.
struct ClassTemplate {
    // `tmplate_on` takes the place of `class_` in Class, and the eleven fields behind it agree
    // with Class in width and order. Copied by position, the defaults thus line up from the second
    // field on; the template holds no class code.
    QUENDRA_FIELDS(
        (tmplate_on, Logical),
        (classname, Text<50>),
        (tpl, Text<10>),
        (course, Text<10>),
        (module, Text<12>),
        (st_fund, Text<3>),
        (dsi, Text<2>),
        (sch_hr, Text<4>),
        (enrl_start, Text<8>),
        (enrl_end, Text<8>),
        (local_fund, Text<3>),
        (class_key, Text<27>))
};

/// layout80.
struct ClientTemplate {
    // The switch is the 27th field, where Client has `trogclient`, so the 26 fields before it and
    // the three after it line up with Client. The list stops at `suburbr`: Client's last three
    // fields, `pci`, `pcsi` and `vsn`, have no counterpart here, and a copy by position has to end
    // after 30 fields.
    QUENDRA_FIELDS(
        (client, Text<10>),
        (surname, Text<30>),
        (firstname, Text<30>),
        (hsl, Text<2>),
        (hsl_year, Text<4>),
        (sex, Text<1>),
        (birthdate, Text<8>),
        (postcode, Text<4>),
        (atsi, Text<1>),
        (language, Text<4>),
        (labour_fs, Text<2>),
        (country, Text<4>),
        (disab_flag, Text<1>),
        (prior_edu, Text<1>),
        (atschool, Text<1>),
        (eng_spoken, Text<1>),
        (title, Text<4>),
        (street, Text<100>),
        (suburb, Text<50>),
        (postcode2, Text<4>),
        (state_id, Text<2>),
        (tele_home, Text<20>),
        (tele_work, Text<20>),
        (mobile, Text<20>),
        (fax, Text<20>),
        (email, Text<80>),
        (tmplate_on, Logical),
        (contractid, Text<10>),
        (client_app, Text<10>),
        (suburbr, Text<50>))
};

/// layout12.
struct EnrolmentTemplate {
    // Here the switch displaces `surname`, the first field of Enrolment, and the other 27 line up
    // down to `anzsic`. A field inserted in the middle of Enrolment alone would move each later
    // default into the wrong column.
    QUENDRA_FIELDS(
        (template_, Logical),
        (firstname, Text<30>),
        (client, Text<10>),
        (dsi, Text<2>),
        (outcome, Text<2>),
        (sch_hr, Text<4>),
        (commence, Text<1>),
        (st_fund, Text<3>),
        (fee_type, Text<1>),
        (enrl_start, Text<8>),
        (enrl_end, Text<8>),
        (pr_outcome, Text<3>),
        (local_fund, Text<3>),
        (contractid, Text<10>),
        (class_, Text<12>),
        (class_key, Text<27>),
        (trogclient, Text<20>),
        (client_app, Text<10>),
        (st_reason, Text<2>),
        (tution_fee, Text<4>),
        (pci, Text<12>),
        (pcsi, Text<3>),
        (hourattend, Text<4>),
        (vetis, Text<1>),
        (crscomm, Text<8>),
        (eligexem, Text<1>),
        (vetfeeh, Text<1>),
        (anzsic, Text<2>))
};

// clang-format on

}  // namespace quendra
