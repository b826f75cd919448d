// Enrolling a client into classes.
#include "clients/enrol.h"

#include <unordered_map>

#include "records/commencement.h"
#include "shell/buttons.h"
#include "table/copy.h"

namespace quendra::clients {
namespace {

// clang-format off
/// A class as it is offered. `selectd` is "X" when the client is enrolled in it, and `ccdate` is the date on
/// which the client commenced its course or module.
struct Offer {
    // The names matter: `copy_by_name` fills an offer from a class and an enrolment from an offer
    // by them, and the grid's choices in `browsec2` name their columns the same way. A renamed
    // field would no longer match its counterpart.
    QUENDRA_FIELDS(
        (class_, Text<12>),
        (name, Text<15>),
        (outcome, Text<2>),
        (commence, Text<1>),
        (fee_type, Text<1>),
        (st_reason, Text<2>),
        (vetis, Text<1>),
        (eligexem, Text<1>),
        (vetfeeh, Text<1>),
        (anzsic, Text<2>),
        (dsi, Text<2>),
        (sch_hr, Text<4>),
        (enrl_start, Text<8>),
        (enrl_end, Text<8>),
        (local_fund, Text<3>),
        (st_fund, Text<3>),
        (class_key, Text<27>),
        (selectd, Text<1>),
        (course, Text<10>),
        (module, Text<12>),
        (ccdate, Text<8>))
};
// clang-format on

/// The codes that the user chooses, between an offer and an enrolment in either direction.
void copy_choices(const auto& from, auto& to) {
    // For an enrolment that already exists these eight codes, together with `crscomm`, are all
    // that `write_enrolment` changes. Each of them has its list of choices in `browsec2`.
    to.outcome = from.outcome;
    to.commence = from.commence;
    to.fee_type = from.fee_type;
    to.st_reason = from.st_reason;
    to.vetis = from.vetis;
    to.eligexem = from.eligexem;
    to.vetfeeh = from.vetfeeh;
    to.anzsic = from.anzsic;
}

/// When a client commenced each course, and each module taken outside a course.
class GroupDates {
public:
    // Goes through the client's enrolments in all collections, since a course may have been
    // commenced in an earlier one.
    GroupDates(const Database& data, const Text<10>& client) {
        for (const Enrolment& enrolment : data.nat00120.by_client.equal_to(client)) {
            const Class* taken = data.nat00070.by_class_key.find(enrolment.class_key);
            // An enrolment whose class is not found cannot be placed in a group. A group that
            // already has its date is skipped, because the minimum below covers all of its
            // enrolments at once.
            if (taken == nullptr || dates_.contains(group_of(*taken))) continue;
            const EnrolmentSet group = enrolments_in(data, CourseGroup::of(*taken), client);
            // A group without any minimum is stored too, with the date made from 0, so it is not
            // worked out again.
            dates_[group_of(*taken)] = date_from(group_minimum(group, earlier_of_both).value_or(0));
        }
    }

    // A group in which the client has no enrolment gives an empty date, which `write_enrolment`
    // takes to mean that the client commences with this class.
    Date of(const Class& row) const {
        const auto found = dates_.find(group_of(row));
        return found == dates_.end() ? Date{} : found->second;
    }

private:
    static Text<13> group_of(const Class& row) {
        // The letter keeps a module apart from a course with the same code, and accounts for the
        // thirteenth character beside a module's twelve. The module counts only when the course is
        // blank.
        return row.course.blank() ? "M" + row.module : "C" + row.course;
    }

    std::unordered_map<Text<13>, Date> dates_;
};

std::vector<Offer> offers_for(const Database& data, const Client& client) {
    const GroupDates dates{data, client.client};
    std::unordered_map<Text<27>, const Enrolment*> enrolled;
    // Marked enrolments are not looked up here, so their classes appear unticked; ticking one
    // brings its row back through `enrolment_of`. Where a class has two rows, `emplace` keeps the
    // first.
    for (const Enrolment& enrolment : data.nat00120.by_trogclient.equal_to(client.trogclient)) {
        enrolled.emplace(enrolment.class_key, &enrolment);
    }

    std::vector<Offer> offers;
    offers.reserve(data.nat00070.size());
    // Class keys begin with the collection's own prefix, so this yields the current collection's
    // classes alone, in key order.
    for (const Class& row : data.nat00070.by_class_key.starting_with(data.collection().sysclass())) {
        // Rows with the same key are neighbours in this order, so comparing with the last offer is
        // enough to offer each class once.
        if (!offers.empty() && offers.back().class_key == row.class_key) continue;
        // The class calls its name `classname`, which no copying by name would find, so it is set
        // by hand along with the date.
        Offer& offer =
            offers.emplace_back(copy_by_name(row, Offer{.name = row.classname, .ccdate = dates.of(row)}));
        if (const auto found = enrolled.find(row.class_key); found != enrolled.end()) {
            // The enrolment's own codes replace those of the class, so the user sees what was
            // chosen before and confirming keeps it.
            copy_choices(*found->second, offer);
            offer.selectd = "X";
        }
    }
    return offers;
}

/// A blank entry, and then the codes as they are stored.
template <RowType Row, class Code>
std::vector<std::string> entries(const View<Row>& rows, Code Row::*code) {
    // The blank entry lets the user take a choice back.
    std::vector<std::string> codes{""};
    for (const Row& row : rows) codes.push_back((row.*code).str());
    return codes;
}

template <RowType Row>
std::vector<std::string> entries(const Families<Row>& table, std::string_view title) {
    // These tables hold several code families side by side; the title picks one.
    return entries(table.all().where([title](const Row& row) { return row.title == title; }), &Row::code);
}

/// Lets the user mark offers and choose their codes. Returns the marked ones; nothing for Cancel.
std::optional<std::vector<Offer>> browsec2(Desk& desk, const Database& data, const Client& client,
                                           std::vector<Offer> offers) {
    // Row numbers are the link between the grid, its marks and `offers`, so `offers` must not be
    // reordered or resized while the form is open.
    List<Offer> rows;
    for (const Offer& offer : offers) rows.rows.push_back(bytes_of(offer));
    GridState list{std::move(rows)};
    for (std::size_t row = 0; row < offers.size(); ++row) list.marks[row] = offers[row].selectd == "X";

    // Stays without a value unless Tick is pressed. Tick with nothing marked gives an empty list
    // instead, and `enrol` then goes on to its notice with zero counts.
    std::optional<std::vector<Offer>> chosen;
    // Copies the offers at the moment of the tick, so the edits made in the grid are included.
    const Action tick = [&] {
        chosen.emplace();
        for (std::size_t row = 0; row < offers.size(); ++row) {
            if (list.marks[row]) chosen->push_back(offers[row]);
        }
        desk.close();
    };
    // clang-format off
    desk.show(Form{
        .caption = "Available classes for client enrolment",
        .body = {
            Heading{"Client: " + client.client + "  -  " + std::string{trim_right(client.firstname)} + " " +
                    client.surname},
            Grid{list}.marks()
                .choices("outcome", entries(data.classif2, "OUTCOME"))
                .choices("commence", entries(data.classif8, "COMMENCE"))
                .choices("fee_type", entries(data.classif8, "FEE_TYPE"))
                .choices("st_reason", entries(data.classif2, "STUDY"))
                .choices("vetis", entries(data.classif8, "VETIS"))
                .choices("eligexem", entries(data.classif8, "ELIGEXEM"))
                .choices("vetfeeh", entries(data.classif8, "VETFEEH"))
                .choices("anzsic", entries(data.anzsic.all(), &Industry::anzsic))
                .on_edit([&](std::size_t row, const Column& column, std::string_view value) {
                    // Writes the edit into the offer itself, which is where the tick reads it
                    // from.
                    column.put(bytes_of(offers[row]), value);
                }),
            Note{"To select classes,  turn the small box at the left hand side of each Class field  black by "
                 "clicking it,  and when finished click the Tick button  to confirm the selections."},
        },
        .buttons = {tick_button(tick), cancel_selection_button(desk)},
    });
    // clang-format on
    return chosen;
}

// The client's details are set first and the offer's fields are laid over them. An offer has no
// field for the surname, the client or the contract, so those survive the copy.
Enrolment new_enrolment(const Client& client, const Offer& offer) {
    Enrolment row{.surname = client.surname,
                  .firstname = client.firstname,
                  .client = client.client,
                  .trogclient = client.trogclient};
    if (offer.st_fund.starts_with("L")) {  // Apprentices and trainees.
        row.contractid = client.contractid;
        row.client_app = client.client_app;
    }
    return copy_by_name(offer, row);
}

/// Returns whether the enrolment is a new one.
bool write_enrolment(Database& data, const Client& client, const Offer& offer) {
    // Finds marked rows as well, so enrolling again in a class revives the old row instead of
    // adding a second one.
    const Enrolment* stored = enrolment_of(data, client.trogclient, offer.class_key);
    const Enrolment& row = stored ? *stored : data.nat00120.append(new_enrolment(client, offer));
    // Without an earlier date, or when this class starts before it, the class's start becomes the
    // commencement. With a commencement of 1 March, a class from 1 February moves it to 1
    // February, while one from 1 April keeps 1 March.
    const bool commences = offer.ccdate.blank() || date_value(offer.enrl_start) < date_value(offer.ccdate);
    data.nat00120.recall(row);
    data.nat00120.change(row, [&](Enrolment& changed) {
        copy_choices(offer, changed);
        changed.crscomm = commences ? offer.enrl_start : offer.ccdate;
    });
    // Still tells the two cases apart after the append, because `stored` itself is never
    // reassigned.
    return stored == nullptr;
}

/// The earliest date recorded in this collection holds for the group in every collection.
void lower_group(Database& data, const Client& client, const Offer& offer) {
    // Must follow `write_enrolment`, so that the row just written is in the group and its date is
    // counted.
    const EnrolmentSet group = enrolments_in(data, {offer.course, offer.module}, client.client);
    // A second set, because the date is read from this collection's enrolments but applied to the
    // whole group.
    EnrolmentSet current = group;
    std::erase_if(current, [sysclass = data.collection().sysclass()](const Enrolment* enrolment) {
        return !enrolment->class_key.starts_with(sysclass);
    });
    const Way recorded = [](const Enrolment& enrolment) { return date_value(enrolment.crscomm); };
    // When none of the group's enrolments belongs to this collection there is no date, and nothing
    // is lowered.
    if (const auto earliest = group_minimum(current, recorded)) lower(data, group, *earliest);
}

}  // namespace

// Only adds and updates: a class whose mark is taken away keeps its enrolment.
void enrol(Desk& desk, Database& data, const Client& client) {
    const auto chosen = browsec2(desk, data, client, offers_for(data, client));
    if (!chosen) return;

    std::int64_t added = 0;
    // The offers' dates were worked out before anything was written. Two classes of a newly begun
    // course, from 1 February and 1 March, therefore first get a date each; `lower_group` after
    // each write brings them to the earlier one.
    for (const Offer& offer : *chosen) {
        if (write_enrolment(data, client, offer)) ++added;
        lower_group(data, client, offer);
    }
    // Chosen offers that were not added count as updated: three chosen with one new reads 1 added
    // and 2 updated out of 3.
    const std::int64_t total = std::ssize(*chosen);
    desk.notice("added " + right_aligned(added, 4) + " and updated/undeleted " +
                right_aligned(total - added, 4) + " records out of " + right_aligned(total, 4) + " total");
}

const Enrolment* enrolment_of(const Database& data, const Text<20>& trogclient, const Text<27>& class_key) {
    const auto rows =
        data.nat00120.by_trogclient.equal_to(trogclient).within(&Enrolment::class_key, class_key);
    // A live row wins over a marked one. Null means that the client has never had a row for this
    // class in the table as it stands.
    return rows.empty() ? rows.with_marked().first() : rows.first();
}

}  // namespace quendra::clients
