// Activity by age group, by postcode and by statistical local area.
#include <array>
#include <ranges>

#include "reports/figures.h"
#include "reports/programs.h"

namespace quendra::reports {
namespace {

// Adds up enrolments per client and then clients per group, so that a client counts as one student
// however many enrolments there are. st_rpt10 and st_rpt09 differ only in the grouping and hand
// the ordered groups to with_total, which closes the table with a total row. st_rpt11 starts from
// the postcode groups, which shares_by_area spreads over areas through the concordance. From there
// on enrolment and sch are in ten-thousandths while students stay whole, so st_rpt11 scales those
// two back as it lists them.
struct Participation {
    std::int64_t students = 0;
    std::int64_t enrolment = 0;
    std::int64_t sch = 0;

    void operator+=(const Participation& more) {
        students += more.students;
        enrolment += more.enrolment;
        sch += more.sch;
    }
};

/// The groups of the organisation's enrolled clients, in ascending order.
template <std::size_t Width>
std::map<Text<Width>, Participation> participation_by(const Source& source, auto group_of) {
    const Clients& table = source.data.nat00080;
    const RowMap clients{source.clients(), &Client::client};
    // One slot for each row of the whole table, because the slots are indexed by a row's number in
    // the table and not by its place among source.clients().
    std::vector<Activity> activity(table.size());
    clients.match_each(source.enrolments(), &Enrolment::client,
                       [&](const Enrolment& enrolment, const Client* client) {
                           // An enrolment whose client number matches no row adds nothing, so it
                           // is absent from the groups and from the total.
                           if (client != nullptr)
                               activity[table.number_of(*client)] += Activity::of(enrolment);
                       });

    Tally<Width, Participation> groups;
    for (const Client& client : source.clients()) {
        const auto [n, sch] = activity[table.number_of(client)];
        // The 1 counts the client as one student whatever n is; a client without enrolments opens
        // no group. std::invoke lets group_of be a member such as &Client::postcode as well as a
        // function.
        if (n > 0) groups[std::invoke(group_of, client)] += {1, n, sch};
    }
    return in_order(groups);
}

Result with_total(Column group_column, const auto& groups, std::string_view total_name) {
    ResultTable table{std::move(group_column), number("students", 7), number("enrolment", 7),
                      number("sch", 10)};
    Participation total;
    for (const auto& [group, figures] : groups) {
        table.add(group, figures.students, figures.enrolment, figures.sch);
        total += figures;
    }
    table.add(total_name, total.students, total.enrolment, total.sch);
    return table.finish();
}

struct AgeGroup {
    int oldest;
    std::string_view name;
};

// clang-format off
constexpr auto age_groups = std::to_array<AgeGroup>({
    {14, "0-14"}, {15, "15"}, {16, "16"}, {17, "17"}, {18, "18"}, {19, "19"},
    {24, "20-24"}, {29, "25-29"}, {34, "30-34"}, {39, "35-39"}, {44, "40-44"},
    {49, "45-49"}, {54, "50-54"}, {59, "55-59"}, {64, "60-64"},
});
// clang-format on

std::string_view age_group(const Client& client, int year) {
    const DateParts born = DateParts::of(client.birthdate);
    if (born.yy == "@@@@" || born.yy.blank()) return "Unknown";
    // Finds the first group whose oldest age is not below the client's, which needs the groups in
    // ascending order: 22 passes 19 and stops at 24, giving "20-24", while 65 passes 64 and
    // reaches the end.
    const auto group = std::ranges::lower_bound(age_groups, age_in(year, born), {}, &AgeGroup::oldest);
    return group == age_groups.end() ? "65 Plus" : group->name;
}

/// Shares, like the concordance's percentages, are counted in ten-thousandths.
constexpr std::int64_t one = 10'000;

/// Students are not divided: their share is a whole number, while the other two keep four decimals.
Participation share_of(const Participation& postcode, std::int64_t percentage) {
    const auto share = [&](std::int64_t figure) { return rounded(figure * percentage, 100); };
    // At 33.3333 percent, held as 333,333, 7 enrolments give 2,333,331 / 100, rounded to 23,333 or
    // 2.3333, while 3 students give 10,000 and then 1.
    return {rounded(share(postcode.students), one), share(postcode.enrolment), share(postcode.sch)};
}

std::map<Text<4>, Participation> shares_by_area(const Source& source) {
    std::multimap<Text<4>, const Concordance*> concordance;
    for (const Concordance& row : source.data.concorda.all()) concordance.emplace(row.postcode, &row);

    std::map<Text<4>, Participation> areas;
    for (const auto& [postcode, figures] : participation_by<4>(source, &Client::postcode)) {
        const auto [first, last] = concordance.equal_range(postcode);
        // A postcode without a concordance row goes to "NonV" undivided: 100 * one is 100 percent
        // in the units of the rows' percentages. The loop below then has an empty range and adds
        // nothing.
        if (first == last) areas["NonV"] += share_of(figures, 100 * one);
        for (const auto& [same_postcode, row] : std::ranges::subrange{first, last}) {
            areas[row->sla_code] += share_of(figures, row->percentage.units());
        }
    }
    return areas;
}

}  // namespace

Result st_rpt10(const Source& source) {
    const auto group_of = [year = source.year()](const Client& client) { return age_group(client, year); };
    return with_total(text("age_groups", 7), participation_by<7>(source, group_of), "TOTAL");
}

Result st_rpt09(const Source& source) {
    // The label of the total has four letters because it stands in the postcode column, which is
    // four wide.
    return with_total(text("postcode", 4), participation_by<4>(source, &Client::postcode), "TOTL");
}

Result st_rpt11(const Source& source) {
    ResultTable table{text("sla_code", 4),  text("sla_name", 35),  text("lga_name", 20),
                      text("ssd_name", 30), number("students", 7), number("enrolment", 7),
                      number("sch", 10)};
    const auto list = [&](const Area& area, const Participation& shares) {
        table.add(area.sla_code, area.sla_name, area.lga_name, area.ssd_name, shares.students,
                  rounded(shares.enrolment, one), rounded(shares.sch, one));
    };
    const RowMap areas{source.data.sla_regn.all(), &Area::sla_code};
    constexpr std::string_view elsewhere = "Non-Victoria";
    Participation total;
    for (const auto& [sla_code, shares] : shares_by_area(source)) {
        const Area* area = areas.find(sla_code);
        list(area ? *area : Area{sla_code, elsewhere, elsewhere, elsewhere}, shares);
        // The total adds the shares before they are rounded for display: two areas of 14,000 are
        // each listed as 1, but their total of 28,000 as 3.
        total += shares;
    }
    list({"Totl", "(slighlt different result ", " may due to rounding) "}, total);
    return table.finish();
}

}  // namespace quendra::reports
