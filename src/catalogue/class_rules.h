// The rules for a class, and the looser ones for the class template.
#pragma once

#include "forms/message.h"
#include "records/database.h"
#include "records/dates.h"

namespace quendra::catalogue {

/// In the template any field may stay empty.
enum class Keeping { a_class, the_template };

/// The checks of a Save against the catalogue. Each passes a field that is empty.
class ClassRules {
public:
    ClassRules(const Database& data, const Class& row, Keeping keeping);

    /// The location, the course and the module, and whether the last two go together.
    Verdict check_subject() const;
    Verdict check_state_funding() const;
    Verdict check_delivery_mode() const;
    Verdict check_local_funding() const;

private:
    /// A class may go on carrying a code that was deleted; the template may not.
    template <RowType Row>
    const Row* find(const View<Row>& rows, std::string_view key) const;
    Verdict check_pairing() const;

    const Database& data_;
    const Class& row_;
    Keeping keeping_;
    Text<10> systrog_;
    Course course_;  ///< These two are blank when there is none.
    Module module_;
};

/// The activity dates, and what they are held against.
struct Activity {
    DateParts start;
    DateParts end;
    Text<4> ref_yr;
    /// How many years they may lie from the collection year, and from each other.
    int window;

    /// `end_expected` holds the start against an end year that is still blank, too.
    Verdict check_start(bool end_expected) const;
    /// It deserves a warning, no more.
    bool starts_early() const { return ref_yr.number() - start.yy.number() > window; }
    Verdict check_end() const;
    /// The two against each other, as Save holds them.
    Verdict check_period() const;
    /// The same as a refresh does. With `years_expected` a blank year counts as the year 0.
    Verdict review(bool years_expected) const;
};

}  // namespace quendra::catalogue
