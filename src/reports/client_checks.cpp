// The quality checks of clients.
#include "reports/figures.h"
#include "reports/programs.h"

namespace quendra::reports {
namespace {

/// The known pairs of postcode and suburb, each with the number of its rows that are post office boxes.
Tally<54, int> localities(const Database& data) {
    // The key is four characters of postcode followed by fifty of suburb, hence the width of 54.
    // check_addresses has to join its two fields in the same order to find it.
    Tally<54, int> boxes;
    for (const Postcode& row : data.postcode.all()) {
        // Adding 0 matters too: it enters a pair that has no box rows, which would otherwise be
        // reported as undefined. A pair with one "POB" row and one of another category ends at 1.
        boxes[joined(row.postcode, row.detail)] += row.category.one_of("POB", "BOX") ? 1 : 0;
    }
    return boxes;
}

// What distinguishes the residential check from the postal one. qa_pcs1 and qa_pcs2 fill it by
// position, so the order of the members is binding.
struct Address {
    Text<4> Client::*postcode;
    Text<50> Client::*suburb;
    const char* postcode_column;
    const char* suburb_column;
    const char* undefined;
    bool may_be_a_box;
};

Result check_addresses(const Source& source, const Address& address) {
    ResultTable table{text("client", 10),
                      text("surname", 30),
                      text("firstname", 30),
                      text(address.postcode_column, 4),
                      text(address.suburb_column, 50),
                      text("remarks", 56)};
    const auto known = localities(source.data);
    for (const Client& client : source.clients()) {
        const auto& postcode = client.*address.postcode;
        const auto& suburb = client.*address.suburb;
        // These codes name no place, so no suburb could match them and each such client would be
        // listed as undefined.
        if (postcode.one_of("@@@@", "OSPC", "0000")) continue;

        const auto list = [&](std::string_view remarks) {
            table.add(client.client, client.surname, client.firstname, postcode, suburb, remarks);
        };
        const auto locality = known.find(joined(postcode, suburb));
        if (locality == known.end()) {
            list(address.undefined);
        } else if (!address.may_be_a_box) {
            // One line for each box row of the pair: a count of 2 lists the client twice, and a
            // count of 0 not at all.
            for (int box = 0; box < locality->second; ++box) list("P.O. BOX number !");
        }
    }
    return table.finish();
}

/// Those of the clients who are enrolled in the collection or have one of these completions.
std::vector<const Client*> active_clients(const Source& source, const View<Client>& clients,
                                          const View<Completion>& completions) {
    // The two maps serve only as sets of client numbers. Since it is the clients that are
    // filtered, someone both enrolled and awarded appears once, in the order of `clients`.
    const RowMap enrolled{source.enrolments(), &Enrolment::client};
    const RowMap awarded{completions, &Completion::client};
    return clients
        .where([&](const Client& c) { return enrolled.contains(c.client) || awarded.contains(c.client); })
        .rows();
}

/// An age that is unknown or impossible counts as 0.
std::int64_t plausible_age(const Client& client, int year) {
    const DateParts born = DateParts::of(client.birthdate);
    const std::int64_t age = age_in(year, born);
    return born.yy == "@@@@" || age < 0 || age > 99 ? 0 : age;
}

/// Empty when labour force status, age and school agree.
std::string labour_force_remarks(const Client& client, std::int64_t age) {
    const bool at_school = client.atschool == "Y";
    if (!client.labour_fs.one_of("01", "04")) {
        return at_school && age <= 14 ? "                 AGE<14 ATSCHOOL=Y" : "";
    }
    // plausible_age gives 0 for an unknown age, and the lower bound of 1 keeps such a client from
    // counting as a child.
    const bool child = age >= 1 && age <= 13;
    if (!child && !at_school) return "";
    // With both parts the text is 16 + 7 + 11 = 34 characters long, just within the 35 of the
    // `remarks` column in qa_empas.
    return std::string{"LABOUR_FS=01/04 "} + (child ? "AGE<14 " : "") + (at_school ? " ATSCHOOL=Y" : "");
}

}  // namespace

Result qa_pcs1(const Source& source) {
    return check_addresses(source, {&Client::postcode, &Client::suburbr, "res_pcode", "res_suburb",
                                    "undefined residential postcode/suburb combination!!", false});
}

Result qa_pcs2(const Source& source) {
    return check_addresses(source, {&Client::postcode2, &Client::suburb, "post_pcode", "post_subrb",
                                    "undefined postal postcode/suburb combination!!", true});
}

Result qa_empas(const Source& source) {
    ResultTable table{text("client", 10),    text("surname", 30),  text("firstname", 30),
                      text("hsl", 2),        text("hsl_year", 4),  text("sex", 1),
                      text("birthdate", 8),  text("postcode", 4),  text("atsi", 1),
                      text("language", 4),   text("labour_fs", 2), text("country", 4),
                      text("disab_flag", 1), text("prior_edu", 1), text("atschool", 1),
                      text("eng_spoken", 1), text("trog", 10),     text("remarks", 35)};
    // Completions of any year keep a client in this check, whereas qa_exage accepts only the
    // current ones.
    for (const Client* client : active_clients(source, source.clients(), source.completions())) {
        const Client& c = *client;
        const std::string remarks = labour_force_remarks(c, plausible_age(c, source.year()));
        if (remarks.empty()) continue;
        table.add(c.client, c.surname, c.firstname, c.hsl, c.hsl_year, c.sex, c.birthdate, c.postcode, c.atsi,
                  c.language, c.labour_fs, c.country, c.disab_flag, c.prior_edu, c.atschool, c.eng_spoken,
                  source.systrog, remarks);
    }
    return table.finish();
}

Result qa_exage(const Source& source) {
    // Year and month compare as text: a blank date is before every other, and "@@" is after June.
    const Text<6> earliest = zero_filled(source.year() - 86, 4) + "07";
    // The two bounds admit ages 15 to 85 as at 30 June. For 2010 they are "192407" and "199506":
    // someone born in June 1995 has just turned 15 and passes, while July 1995 is too young and
    // June 1924, at 86, too old.
    const Text<6> latest = zero_filled(source.year() - 15, 4) + "06";
    const auto out_of_range = [&](const Client& client) {
        const DateParts born = DateParts::of(client.birthdate);
        const Text<6> month = joined(born.yy, born.mm);
        // Only a year of "@@@@" is excused. With the month alone unknown the year decides: for
        // 2010, "1924@@" lies within the bounds and "1995@@" is listed.
        return born.yy != "@@@@" && (month < earliest || month > latest);
    };
    return {List<Client>{
        active_clients(source, source.clients().where(out_of_range), source.current_completions())}};
}

Result qa_atsi(const Source& source) {
    const auto indigenous_from_abroad = [](const Client& client) {
        return client.atsi.one_of("1", "2", "3") &&
               !client.country.one_of("1101", "1100", "@@@@", "1603", "1199");
    };
    // Searches the whole client table, not just source.clients(), so enrolment plays no part. A
    // blank country is not among the exempt codes and is listed.
    return {source.data.nat00080.all().where(indigenous_from_abroad).list()};
}

}  // namespace quendra::reports
