// New enrolments.
#include "enrolments/enrol.h"

#include "enrolments/commencement_rules.h"
#include "table/row_map.h"

namespace quendra::enrolments {
namespace {

// Brings clients into a class, either from a set of clients or from another class. Both ways build
// a row and pass it through `placed_in`, so the delivery, hours, funding and dates are always
// those of the class entered, whatever the row held before. `enrol` and `copy_class` first add all
// their rows and then go through the clients again to settle the commencement, which is worked out
// from the finished enrolments.
Enrolment placed_in(const Class& its_class, Enrolment row) {
    row.dsi = its_class.dsi;
    row.sch_hr = its_class.sch_hr;
    row.st_fund = its_class.st_fund;
    row.enrl_start = its_class.enrl_start;
    row.enrl_end = its_class.enrl_end;
    row.local_fund = its_class.local_fund;
    row.class_ = its_class.class_;
    row.class_key = its_class.class_key;
    return row;
}

Enrolment entry_of(const Client& client, const Class& entered, const EnrolmentTemplate& hh) {
    // With the template switched off, an empty one takes its place, so the fields read from
    // `switched` stay blank. `st_reason` and `anzsic` are read from `hh` and come across either
    // way.
    const EnrolmentTemplate switched = hh.template_ ? hh : EnrolmentTemplate{};
    return placed_in(entered, {.surname = client.surname,
                               .firstname = client.firstname,
                               .client = client.client,
                               .outcome = switched.outcome,
                               .commence = switched.commence,
                               .fee_type = switched.fee_type,
                               .pr_outcome = switched.pr_outcome,
                               .contractid = client.contractid,
                               .trogclient = client.trogclient,
                               .client_app = client.client_app,
                               .st_reason = hh.st_reason,
                               .pci = client.pci,
                               .pcsi = client.pcsi,
                               .vetis = switched.vetis,
                               .crscomm = entered.enrl_start,
                               .eligexem = switched.eligexem,
                               .vetfeeh = switched.vetfeeh,
                               .anzsic = hh.anzsic});
}

Enrolment copy_of(const Enrolment& original, const Class& source, const Class& destination) {
    Enrolment row = placed_in(destination, original);
    // These fields do not carry over to the new class. The list holds references into `row`, so
    // clearing them changes the row itself.
    for (const TextRef& field : std::initializer_list<TextRef>{row.outcome, row.pr_outcome, row.pci, row.pcsi,
                                                               row.hourattend, row.anzsic}) {
        field.clear();
    }
    if (destination.course.blank()) row.commence = "8";
    // Contract details are kept only for funding that starts with L in either case: l keeps them,
    // Z20 empties both.
    if (!upper(destination.st_fund).starts_with('L')) {
        row.contractid.clear();
        row.client_app.clear();
    }
    row.crscomm = commencement_of_copy(original, source, destination);
    return row;
}

}  // namespace

std::size_t enrol(Database& data, const Class& entered, const ClientSet& clients, const Text<4>& hourattend) {
    std::size_t added = 0;
    for (const Client* client : clients) {
        const View<Enrolment> own = data.nat00120.by_client.equal_to(client->client)
                                        .within(&Enrolment::class_key, entered.class_key)
                                        .within(&Enrolment::trogclient, client->trogclient);
        if (!own.empty()) continue;
        // No live row was found above, so the first row with the marked ones included is a deleted
        // one.
        if (const Enrolment* deleted = own.with_marked().first()) {
            data.nat00120.recall(*deleted);
        } else {
            Enrolment row = entry_of(*client, entered, data.layout12.read());
            row.hourattend = hourattend;
            data.nat00120.append(row);
        }
        ++added;
    }
    // Runs for every client given, those already enrolled included, and only once all the rows are
    // in.
    for (const Client* client : clients) commence_on_entry(data, entered, client->client);
    return added;
}

std::int64_t copy_class(Database& data, const Class& source, const Class& destination) {
    const EnrolmentSet originals = enrolments_of(data, source.class_key).rows();
    // Holds live enrolments only, so a client deleted from the destination gets a fresh row here,
    // where `enrol` would recall the old one.
    const RowMap enrolled{enrolments_of(data, destination.class_key), &Enrolment::trogclient};
    std::int64_t copied = 0;
    for (const Enrolment* original : originals) {
        if (enrolled.contains(original->trogclient)) continue;
        data.nat00120.append(copy_of(*original, source, destination));
        ++copied;
    }
    for (const Enrolment* original : originals) commence_on_class_copy(data, destination, original->client);
    return copied;
}

}  // namespace quendra::enrolments
