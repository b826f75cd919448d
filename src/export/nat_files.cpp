// The NAT text files.
#include "export/nat_files.h"

#include "records/standard.h"
#include "table/copy.h"
#include "table/fixed_width.h"
#include "table/row_map.h"
#include "table/sort.h"

namespace quendra::exporting {
namespace {

/// The lines of one file, whose columns take the fields of the same name.
class Lines {
public:
    // line_ takes its width from layout_, which is ready because it is declared first; the
    // parameter has been moved from by then. Places that no field and no given text covers stay
    // blank.
    Lines(LineWriter& file, Layout layout)
        : file_(file), layout_(std::move(layout)), line_(layout_.row_width(), ' ') {}

    /// Gives a function that writes one row's line. It takes the row, and a text for each column named here.
    template <RowType Row>
    auto from(auto... worked_out) {
        // Columns are looked up once here and not for each row. The returned function fills this
        // object's one line buffer, so it must not outlive the Lines or run on two threads at
        // once.
        return [this, copy = Copier::by_name(Row::layout(), layout_), ... column = layout_.at(worked_out)](
                   const Row& row, const auto&... text) {
            // The fields go first, so that a text given for a column replaces the field of the
            // same name.
            copy(bytes_of(row), line_.data());
            (column.put(line_.data(), text), ...);
            file_.field(line_, line_.size());
            file_.end_line();
        };
    }

private:
    LineWriter& file_;
    Layout layout_;
    std::string line_;
};

std::string identifier(const Text<10>& trog) {
    return zero_filled(trog, 10);
}

template <RowType Row>
void write_as_stored(const View<Row>& rows, Lines& lines) {
    const auto write = lines.from<Row>();
    for (const Row& row : rows) write(row);
}

void write_organisation(const Output& output, Release release, Lines& lines) {
    const auto write = lines.from<Organisation>("trog", "systemname");
    for (const Organisation& row : output.own(output.extract.tmp00010, &Organisation::trog)) {
        // Release six writes the stored systemname. The other one gets the stamp: with version X
        // and one organisation it reads "X -    1", the count being set right in four places.
        write(row, identifier(row.trog),
              release == Release::six ? row.systemname : Text<20>{output.counted_stamp()});
    }
}

void write_locations(const Output& output, Lines& lines) {
    const auto write = lines.from<Location>("trog");
    // copy_where_and_what_is_taught() has already kept only the organisation's locations, so this
    // walk needs no own().
    for (const Location& row : output.extract.tmp00020.all()) write(row, identifier(row.trog));
}

/// A name that is too long loses the end of the first name.
void write_clients(const Output& output, Lines& lines) {
    const auto write = lines.from<Client>("name");
    for (const Client& row : output.own(output.extract.tmp00080, &Client::trogclient)) {
        write(row, row.surname.str() + ", " + row.firstname.str());
    }
}

void write_postal_details(const Output& output, Lines& lines) {
    const auto write = lines.from<Client>("title");
    for (const Client& row : output.own(output.extract.tmp00080, &Client::trogclient)) {
        write(row, row.title.trimmed());
    }
}

/// One line for each flag that is set.
template <RowType Row>
void write_flags(const Output& output, const Table<Row>& table, const auto& flags, std::string_view column,
                 Lines& lines) {
    // A row with three flags set gives three lines that differ only in this column, in the order
    // of the list; a row with none gives no line.
    const auto write = lines.from<Row>(column);
    for (const Row& row : output.own(table, &Row::trogclient)) {
        for (const auto& [field, code] : flags) {
            if (row.*field) write(row, code);
        }
    }
}

struct Activity {
    const Enrolment* enrolment;
    const Class* in;
};

auto merge_key(const Activity& activity) {
    // Location, course and module come from the class, so enrolments of one client in two classes
    // share a line if the rest agrees. Apart from the hours, a column that this key does not cover
    // shows the first enrolment's value.
    const auto& [e, in] = activity;
    return joined(in->tpl, e->client, in->course, in->module, e->dsi, e->outcome, e->commence, e->st_fund,
                  e->fee_type, e->enrl_start, e->enrl_end);
}

/// For a walk through the activities, whose rows lie scattered in memory.
auto merge_key_looking_ahead(const std::vector<Activity>& activities) {
    return [&activities](const Activity& activity) {
        // The index comes from the address, so the argument has to be an element of this very
        // vector and not a copy. Near the end there is no row that far ahead and nothing is
        // fetched.
        if (const std::size_t ahead = &activity - activities.data() + prefetch_distance;
            ahead < activities.size()) {
            prefetch(*activities[ahead].enrolment);
            prefetch(*activities[ahead].in);
        }
        return merge_key(activity);
    };
}

std::vector<Activity> in_merge_order(const Output& output) {
    // Takes the place of the class when an enrolment's class_key finds none, so that the enrolment
    // is still written. It is static because the returned activities may point to it.
    static const Class no_class;
    const Settings& settings = output.settings;
    const RowMap classes{output.extract.tmp00070.all(), &Class::class_key};
    auto activities = room_for<Activity>(output.extract.tmp00120.size());
    classes.find_each(output.extract.tmp00120.all().rows(), &Enrolment::class_key,
                      [&](const Enrolment& row, const Class* in) {
                          if (!settings.exports(row) || !settings.owns(row.trogclient)) return;
                          activities.push_back({&row, in ? in : &no_class});
                      });
    // for_each_run groups neighbours, so equal keys have to stand together first.
    sort_by_key(activities, merge_key_looking_ahead(activities));
    return activities;
}

/// Enrolments with one merge key share a line: the first one's, with the hours of them all. Hours that
/// would overflow their column begin a further line.
void write_enrolments(const Output& output, Lines& lines) {
    constexpr std::int64_t most_hours = 9999;
    const RowMap sources{output.extract.data.st_fund.all(), &StateFund::st_fund};
    const auto write = lines.from<Enrolment>("tpl", "module", "course", "sch_hr", "funding");

    const std::vector<Activity> activities = in_merge_order(output);
    for_each_run(activities, merge_key_looking_ahead(activities), [&](std::span<const Activity> group) {
        while (!group.empty()) {
            // Taken before the loop below moves the group on; afterwards its front belongs to the
            // next line or is gone.
            const auto [first, in] = group.front();
            std::int64_t hours = 0;
            for (; !group.empty(); group = group.subspan(1)) {
                const std::int64_t more = number_or_zero(group.front().enrolment->sch_hr);
                // Hours of 6000, 3000 and 2000 give two lines: 6000 + 3000 = 9000 fits, 11000
                // would not, so the last one starts again from 0 and is written as 2000.
                if (hours + more > most_hours) break;
                hours += more;
            }
            // st_fund is part of the merge key, so the first one's source holds for the whole
            // line. An unknown source leaves the funding blank.
            const StateFund* source = sources.find(first->st_fund);
            write(*first, in->tpl, in->module, in->course, zero_filled(hours, 4),
                  source ? source->funding : Text<2>{});
        }
    });
}

void write_completions(const Output& output, Lines& lines) {
    const auto write = lines.from<Completion>("trog");
    // copy_completions() chose by the course's organisation; own() adds the test of the client's.
    for (const Completion& row : output.own(output.extract.tmp00130, &Completion::trogclient)) {
        if (row.report_in == output.settings.collection.ref_yr) write(row, identifier(row.trogcourse));
    }
}

}  // namespace

void write_nat_file(const Output& output, Release release, NatFile file, LineWriter& writer) {
    const Extract& extract = output.extract;
    Lines lines{writer, line_layout(release, file)};
    switch (file) {
        using enum NatFile;
    case organisation: write_organisation(output, release, lines); break;
    case locations: write_locations(output, lines); break;
    case courses: write_as_stored(output.own(extract.tmp00030, &Course::trogcourse), lines); break;
    case modules: write_as_stored(output.own(extract.tmp00060, &Module::trogmodule), lines); break;
    case clients: write_clients(output, lines); break;
    case postal_details: write_postal_details(output, lines); break;
    case disabilities: write_flags(output, extract.tmp00090, disability_codes, "disable", lines); break;
    case prior_education:
        write_flags(output, extract.tmp00100, prior_education_codes, "prior_ach", lines);
        break;
    case enrolments: write_enrolments(output, lines); break;
    case completions: write_completions(output, lines); break;
    }
}

}  // namespace quendra::exporting
