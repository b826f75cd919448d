// The three AQTF activity files: how many clients were enrolled in, and completed, each course and module.
#pragma once

#include <map>

#include "export/output.h"
#include "table/fixed_width.h"

namespace quendra::exporting {

class Aqtf {
public:
    /// Counts the extract's enrolments. It must hold an organisation.
    explicit Aqtf(const Output& output);

    void write_organisation(LineWriter& file) const;
    void write_qualifications(LineWriter& file) const;
    void write_modules(LineWriter& file) const;

private:
    /// A course or a module, and its clients.
    struct Tally {
        Text<100> name;
        std::int64_t enrolled = 0;
        std::int64_t completed = 0;
    };
    template <std::size_t Width>
    using Tallies = std::map<Text<Width>, Tally>;

    void count();
    template <std::size_t Width>
    void write(const Tallies<Width>& tallies, LineWriter& file) const;

    const Output& output_;
    const Organisation& organisation_;
    std::string identifier_;
    Tallies<10> courses_;
    Tallies<12> modules_;
};

}  // namespace quendra::exporting
