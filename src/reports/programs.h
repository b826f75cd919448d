// The reports themselves: each is a function from the tables to its result, and changes nothing.
#pragma once

#include "reports/result.h"
#include "reports/source.h"

namespace quendra::reports {

// Quality checks of clients.
Result qa_pcs1(const Source& source);   ///< Residential postcodes that do not fit the suburb, or are boxes.
Result qa_pcs2(const Source& source);   ///< Postal postcodes that do not fit the suburb.
Result qa_empas(const Source& source);  ///< Labour force status against age and school.
Result qa_exage(const Source& source);  ///< Ages outside 15 to 85.
Result qa_atsi(const Source& source);   ///< Indigenous clients born abroad, of every organisation.

// Quality checks of classes and enrolments.
Result qa_outc(const Source& source);   ///< Unknown outcomes.
Result qa_fee(const Source& source);    ///< Unknown fee types.
Result qa_cont(const Source& source);   ///< Outcomes that do not fit the year in which the activity ends.
Result qa_class(const Source& source);  ///< Classes without an enrolment.
Result qa_hrs(const Source& source);    ///< Classes whose hours differ from their enrolments'.
Result qa_comm(const Source& source);   ///< Commencement "2" against the client's "0" or "1" in the course.

// Quality checks of VET flags.
Result qa_acfen(const Source& source);  ///< Courses, modules and classes whose flags are contradicted.
Result qa_vaf(const Source& source);    ///< Enrolments with conflicting flags, or in a funded hobby.

// Activity by a property of the client.
Result st_rpt10(const Source& source);  ///< By age group.
Result st_rpt09(const Source& source);  ///< By residential postcode.
Result st_rpt11(const Source& source);  ///< By statistical local area.

// By state funding source.
Result st_rpt12(const Source& source);  ///< Hours by outcome, with the completion and pass rates.
Result st_rpt1(const Source& source);   ///< Enrolments and hours by ACE program group.

// Summaries.
Result st_rpt2(const Source& source);   ///< Classes.
Result st_rpt3(const Source& source);   ///< Modules.
Result st_rpt4(const Source& source);   ///< Courses; `n` counts enrolments.
Result st_rpt41(const Source& source);  ///< Courses; `n` counts students.
Result st_rpt7(const Source& source);   ///< ACE program categories by module and class.
Result st_rpt8(const Source& source);   ///< Local funding sources.

// Completions.
Result st_rpt5(const Source& source);   ///< The awards of every year.
Result st_rpt6(const Source& source);   ///< The awards that are reported in the reference year.
Result st_rpt13(const Source& source);  ///< Awards by course and year of completion.
Result st_rpt14(const Source& source);  ///< Completed enrolments by module.

/// The enrolments of every statistical group of the year, with the names of class, module and course.
Result enrolment_dump(const Source& source);

}  // namespace quendra::reports
