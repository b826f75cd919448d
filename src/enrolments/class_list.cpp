// The class list.
#include "enrolments/class_list.h"

#include "enrolments/lists.h"
#include "table/copy.h"

namespace quendra::enrolments {
namespace {

// clang-format off
struct ClassListRow {
    // row_of fills these columns by name from an enrolment, so a column's name decides where its
    // value comes from. special and comment are then set from the client's comments.
    QUENDRA_FIELDS(
        (surname, Text<30>),
        (firstname, Text<30>),
        (client, Text<10>),
        (dsi, Text<2>),
        (outcome, Text<2>),
        (sch_hr, Text<4>),
        (commence, Text<1>),
        (pr_outcome, Text<3>),
        (st_fund, Text<3>),
        (fee_type, Text<1>),
        (local_fund, Text<3>),
        (class_key, Text<27>),
        (tele_home, Text<20>),
        (tele_work, Text<20>),
        (mobile, Text<20>),
        (fax, Text<20>),
        (eng_spoken, Text<1>),
        (email, Text<80>),
        (street, Text<50>),
        (suburb, Text<50>),
        (postcode, Text<4>),
        (st_reason, Text<2>),
        (contractid, Text<10>),
        (client_app, Text<10>),
        (postcode2, Text<6>),
        (pci, Text<12>),
        (pcsi, Text<3>),
        (comment, Text<10>),
        (special, Text<1>))
};
// clang-format on

ClassListRow row_of(const Database& data, const Enrolment& enrolment) {
    // An enrolment has no contact details, so those columns stay empty.
    ClassListRow row = copy_by_name<ClassListRow>(enrolment);

    // The key is the collection's systrog followed by the client's id. A client without a comments
    // row gives null and keeps the row as copied.
    const ClientComments* comments =
        data.nat00081.by_trogclient.find(data.collection().systrog + enrolment.client);
    // The three parts are joined so that text in any of them sets the flag. With text in comment2
    // alone, special is "Y" while the comment column takes a blank comment1.
    if (comments && !is_blank(comments->comment1 + comments->comment2 + comments->comment3)) {
        row.special = "Y";
        row.comment = comments->comment1;
    }
    return row;
}

}  // namespace

Listing mrg12080(const Database& data, const Class& listed) {
    std::vector<ClassListRow> rows;
    for (const Enrolment& enrolment : enrolments_of(data, listed.class_key)) {
        rows.push_back(row_of(data, enrolment));
    }
    return List<ClassListRow>{std::move(rows)};
}

}  // namespace quendra::enrolments
