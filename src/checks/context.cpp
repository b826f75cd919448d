// What a check knows beside the row in hand.
#include "checks/context.h"

namespace quendra::checks {
namespace {

// Builds the lookups that the checks share. The code lists are first narrowed to rows whose code
// is filled, then mapped by that code, so a blank code finds nothing in them. Postcodes are mapped
// twice, by code alone and by code with suburb.
template <RowType Row, std::size_t Width>
View<Row> coded(const View<Row>& rows, Text<Width> Row::*code) {
    return rows.where([code](const Row& row) { return !(row.*code).blank(); });
}

template <RowType Row, std::size_t Width>
RowMap<Width, Row> codes(const Table<Row>& table, Text<Width> Row::*code) {
    return {coded(table.all(), code), code};
}

// Keeps one family before mapping, or the same code under another title could answer for it.
template <RowType Row>
auto codes_of_family(const Table<Row>& table, std::string_view title) {
    const auto in_family = [title](const Row& row) { return row.title == title; };
    return RowMap{coded(table.all().where(in_family), &Row::code), &Row::code};
}

// The postcode takes four places of the 54-wide key, leaving fifty for the suburb.
std::string suburb_key(const Text<4>& postcode, std::string_view suburb) {
    return postcode + name_key(suburb);
}

}  // namespace

Postcodes::Postcodes(const View<Postcode>& rows)
    : by_postcode_(rows, &Postcode::postcode),
      by_suburb_(rows, [](const Postcode& row) { return suburb_key(row.postcode, row.detail); }) {}

// Must build its key with the same function as the constructor, or names would not meet.
const Postcode* Postcodes::find(const Text<4>& postcode, std::string_view suburb) const {
    return by_suburb_.find(suburb_key(postcode, suburb));
}

// Members are initialised in the order of their declaration. files must stay declared ahead of the
// maps of its rows, which have default initialisers reading from it.
Context::Context(const Database& data, Files checked)
    : files(std::move(checked)),
      systrog(data.collection().systrog),
      ref_yr(data.collection().ref_yr),
      postcodes(coded(data.postcode.all(), &Postcode::postcode)),
      postcodes_with_state(coded(coded(data.postcode.all(), &Postcode::postcode), &Postcode::state_id)),
      country(codes(data.country, &Country::country)),
      language(codes(data.language, &Language::language)),
      qual(codes_of_family(data.classif3, "QUAL")),
      q_foe(codes(data.q_foe, &QualificationField::q_foe)),
      m_foe(codes(data.m_foe, &ModuleField::m_foe)),
      anzsco(codes(data.anzsco, &Occupation::anzsco)),
      st_fund(codes(data.st_fund, &StateFund::st_fund)),
      fee_type(codes_of_family(data.classif8, "FEE_TYPE")),
      acc00030(codes(data.acc00030, &Course::course)),
      acc00060(codes(data.acc00060, &Module::module)) {}

}  // namespace quendra::checks
