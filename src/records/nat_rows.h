// The rows of the NAT tables. The order of the fields is binding: rows are copied by position.
//
// Dates are DDMMYYYY, hours are four digits, and "@" fills whatever was not stated.
#pragma once

#include "table/row.h"

namespace quendra {

// clang-format off

/// nat00010. New client numbers are counted from `client_seq`.
struct Organisation {
    QUENDRA_FIELDS(
        (trog, Text<10>),
        (trog_name, Text<100>),
        (trog_sname, Text<20>),
        (organ_type, Text<2>),
        (address_12, Text<100>),
        (address_3, Text<50>),
        (postcode, Text<4>),
        (state_id, Text<2>),
        (contact, Text<60>),
        (phone, Text<20>),
        (fax, Text<20>),
        (email, Text<80>),
        (systemname, Text<20>),
        (client_seq, Number<10>))
};

/// nat00020: a delivery location.
struct Location {
    QUENDRA_FIELDS(
        (trog, Text<10>),
        (tpl, Text<10>),
        (tpl_name, Text<100>),
        (postcode, Text<4>),
        (state_id, Text<2>),
        (address, Text<50>),
        (st_local, Text<4>),
        (suburb, Text<35>),
        (country, Text<4>))
};

/// nat00030, and the accredited list acc00030.
struct Course {
    QUENDRA_FIELDS(
        (course, Text<10>),
        (coursename, Text<100>),
        (curr_hr, Text<4>),
        (recognite, Text<2>),
        (qual, Text<3>),
        (q_foe, Text<4>),
        (asco, Text<7>),
        (vet_flag, Text<1>),
        (trogcourse, Text<20>),
        (anzsco, Text<6>))
};

/// nat00060, and the accredited list acc00060: a module ("M") or a unit of competency ("C").
struct Module {
    QUENDRA_FIELDS(
        (module, Text<12>),
        (modulename, Text<100>),
        (m_u_flag, Text<1>),
        (m_foe, Text<6>),
        (vet_flag, Text<1>),
        (curr_hr, Text<4>),
        (unsup_hr, Text<4>),
        (acfe, Text<1>),
        (trogmodule, Text<22>))
};

/// nat00070: one delivery of one module, within a course unless `course` is blank.
struct Class {
    QUENDRA_FIELDS(
        (class_, Text<12>),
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

/// nat00080. `postcode` and `suburbr` are residential; `title` to `email` are the postal and contact details.
struct Client {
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
        (trogclient, Text<20>),
        (contractid, Text<10>),
        (client_app, Text<10>),
        (suburbr, Text<50>),
        (pci, Text<12>),
        (pcsi, Text<3>),
        (vsn, Text<9>))
};

/// nat00081.
struct ClientComments {
    QUENDRA_FIELDS(
        (trogclient, Text<20>),
        (comment1, Text<80>),
        (comment2, Text<80>),
        (comment3, Text<80>))
};

/// nat00090: held while the client's `disab_flag` is "Y".
struct Disabilities {
    QUENDRA_FIELDS(
        (client, Text<10>),
        (hear_deaf, Logical),
        (physical, Logical),
        (intellectu, Logical),
        (learning, Logical),
        (mental_ill, Logical),
        (brain_imp, Logical),
        (vision, Logical),
        (medical, Logical),
        (other, Logical),
        (unspecify, Logical),
        (trogclient, Text<20>))
};

/// nat00100: held while the client's `prior_edu` is "Y".
struct PriorEducation {
    QUENDRA_FIELDS(
        (client, Text<10>),
        (hgh_diplom, Logical),
        (adv_diplom, Logical),
        (diploma, Logical),
        (cert_4, Logical),
        (cert_3, Logical),
        (cert_2, Logical),
        (cert_1, Logical),
        (miscellane, Logical),
        (trogclient, Text<20>))
};

/// nat00120: one client in one class.
struct Enrolment {
    QUENDRA_FIELDS(
        (surname, Text<30>),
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

/// nat00130: a qualification completed, reported in the collection year `report_in`.
struct Completion {
    QUENDRA_FIELDS(
        (course, Text<10>),
        (client, Text<10>),
        (surname, Text<30>),
        (firstname, Text<30>),
        (compl_year, Text<4>),
        (issue_flag, Text<1>),
        (report_in, Text<4>),
        (trogcourse, Text<20>),
        (trogclient, Text<20>))
};

// clang-format on

}  // namespace quendra
