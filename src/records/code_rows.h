// The rows of the code tables: the national classifications and the Victorian lists.
#pragma once

#include "table/row.h"

namespace quendra {

// clang-format off

/// classif8: the one-character codes of many families; `title` names the family.
struct Classif8 {
    QUENDRA_FIELDS(
        (title, Text<12>),
        (code, Text<1>),
        (detail, Text<100>))
};

/// classif2: the two-character codes.
struct Classif2 {
    QUENDRA_FIELDS(
        (title, Text<12>),
        (code, Text<2>),
        (detail, Text<100>))
};

/// classif3: the three-character codes.
struct Classif3 {
    QUENDRA_FIELDS(
        (title, Text<12>),
        (code, Text<3>),
        (detail, Text<100>))
};

/// One suburb (`detail`) of a postcode. `category` is blank, "LVR", or "BOX" or "POB" for post office boxes.
struct Postcode {
    QUENDRA_FIELDS(
        (postcode, Text<4>),
        (detail, Text<50>),
        (state_id, Text<2>),
        (category, Text<3>))
};

struct Country {
    QUENDRA_FIELDS(
        (country, Text<4>),
        (detail, Text<100>))
};

struct Language {
    QUENDRA_FIELDS(
        (language, Text<4>),
        (detail, Text<100>))
};

/// A module's field of education.
struct ModuleField {
    QUENDRA_FIELDS(
        (m_foe, Text<6>),
        (detail, Text<100>))
};

/// A qualification's field of education.
struct QualificationField {
    QUENDRA_FIELDS(
        (q_foe, Text<4>),
        (detail, Text<100>))
};

/// From the older discipline groups to the modules' fields of education.
struct DisciplineConversion {
    QUENDRA_FIELDS(
        (dgi, Text<5>),
        (m_foe, Text<6>))
};

/// From the older fields of study to the qualifications' fields of education.
struct FieldOfStudyConversion {
    QUENDRA_FIELDS(
        (fos, Text<6>),
        (q_foe, Text<4>))
};

struct Occupation {
    QUENDRA_FIELDS(
        (anzsco, Text<6>),
        (detail, Text<100>))
};

struct OlderOccupation {
    QUENDRA_FIELDS(
        (asco, Text<7>),
        (detail, Text<100>))
};

struct Industry {
    QUENDRA_FIELDS(
        (anzsic, Text<2>),
        (detail, Text<100>))
};

struct AcfeProgram {
    QUENDRA_FIELDS(
        (acfe, Text<1>),
        (category, Text<30>),
        (detail, Text<100>),
        (vet_flag, Text<1>))
};

/// A state funding source; `funding` is the national source under which it is reported.
struct StateFund {
    QUENDRA_FIELDS(
        (st_fund, Text<3>),
        (state_fund, Text<30>),
        (detail, Text<100>),
        (funding, Text<2>))
};

struct LocalFund {
    QUENDRA_FIELDS(
        (local_fund, Text<3>),
        (detail, Text<30>))
};

/// A statistical local area, with its local government area and statistical subdivision.
struct Area {
    QUENDRA_FIELDS(
        (sla_code, Text<4>),
        (sla_name, Text<50>),
        (lga_name, Text<50>),
        (ssd_name, Text<50>))
};

/// The share of a postcode that lies in an area.
struct Concordance {
    QUENDRA_FIELDS(
        (postcode, Text<4>),
        (sla_code, Text<4>),
        (percentage, Number<8, 4>))
};

struct Achievement {
    QUENDRA_FIELDS(
        (code, Text<3>),
        (detail, Text<100>))
};

// clang-format on

}  // namespace quendra
