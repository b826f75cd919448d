// The rows that reports draw on.
#pragma once

#include "records/database.h"
#include "table/row_map.h"

namespace quendra::reports {

/// Every view is in stored order and without marked rows.
struct Source : Collection {
    explicit Source(const Database& data) : Collection(data.collection()), data(data) {}

    // The collection's.
    View<Class> classes() const { return data.nat00070.all().within(&Class::class_key, sysclass()); }
    View<Enrolment> enrolments() const {
        return data.nat00120.all().within(&Enrolment::class_key, sysclass());
    }

    // The organisation's.
    View<Course> courses() const { return data.nat00030.all().within(&Course::trogcourse, systrog); }
    View<Module> modules() const { return data.nat00060.all().within(&Module::trogmodule, systrog); }
    View<Client> clients() const { return data.nat00080.all().within(&Client::trogclient, systrog); }
    View<Completion> completions() const {
        return data.nat00130.all().within(&Completion::trogcourse, systrog);
    }
    /// Those that are reported in the reference year.
    View<Completion> current_completions() const {
        return completions().within(&Completion::report_in, ref_yr);
    }

    const Database& data;
};

/// The organisation's courses and modules by their codes; null for a blank or unknown code.
class Syllabus {
public:
    explicit Syllabus(const Source& source)
        : systrog_(source.systrog),
          courses_(source.courses(), &Course::trogcourse),
          modules_(source.modules(), &Module::trogmodule) {}

    const Course* course(const Text<10>& code) const {
        return code.blank() ? nullptr : courses_.find(joined(systrog_, code));
    }
    const Module* module(const Text<12>& code) const {
        return code.blank() ? nullptr : modules_.find(joined(systrog_, code));
    }

private:
    Text<10> systrog_;
    RowMap<20, Course> courses_;
    RowMap<22, Module> modules_;
};

/// What was not found leaves its columns blank.
template <RowType Row>
const Row& or_blank(const Row* found) {
    static constexpr Row blank{};
    return found ? *found : blank;
}

}  // namespace quendra::reports
