// What a check knows beside the row in hand: the other files under check, and the code lists.
#pragma once

#include "records/database.h"
#include "table/row_map.h"

namespace quendra::checks {

template <RowType Row>
using Rows = std::vector<const Row*>;

/// The rows under check, each file in stored order.
struct Files {
    Rows<Organisation> organisations;
    Rows<Location> locations;
    Rows<Course> courses;
    Rows<Module> modules;
    Rows<Class> classes;
    Rows<Client> clients;
    Rows<Disabilities> disabilities;
    Rows<PriorEducation> prior_education;
    Rows<Enrolment> enrolments;
    Rows<Completion> completions;
};

/// Some rows of the postcode table. Where several match, the first stored one answers; else null.
class Postcodes {
public:
    explicit Postcodes(const View<Postcode>& rows);

    const Postcode* find(const Text<4>& postcode) const { return by_postcode_.find(postcode); }
    /// Letter case and the blanks around the suburb do not matter.
    const Postcode* find(const Text<4>& postcode, std::string_view suburb) const;

private:
    RowMap<4, Postcode> by_postcode_;
    RowMap<54, Postcode> by_suburb_;
};

constexpr bool is_post_box(const Postcode* place) {
    return place != nullptr && place->category.one_of("POB", "BOX");
}

/// Once made it reads no table, so that several threads may share it.
struct Context {
    /// The files' rows must outlive it.
    Context(const Database& data, Files checked);

    Files files;
    Text<10> systrog;
    Text<4> ref_yr;

    // The files' rows by their bare codes.
    RowMap<10, Location> locations{files.locations, &Location::tpl};
    RowMap<10, Course> courses{files.courses, &Course::course};
    RowMap<12, Module> modules{files.modules, &Module::module};
    RowMap<12, Class> classes{files.classes, &Class::class_};
    RowMap<10, Client> clients{files.clients, &Client::client};
    RowMap<10, Disabilities> disabilities{files.disabilities, &Disabilities::client};
    RowMap<10, PriorEducation> prior_education{files.prior_education, &PriorEducation::client};

    // The code lists. A blank code is in none of them.
    Postcodes postcodes;
    Postcodes postcodes_with_state;
    RowMap<4, Country> country;
    RowMap<4, Language> language;
    RowMap<3, Classif3> qual;
    RowMap<4, QualificationField> q_foe;
    RowMap<6, ModuleField> m_foe;
    RowMap<6, Occupation> anzsco;
    RowMap<3, StateFund> st_fund;
    RowMap<1, Classif8> fee_type;
    RowMap<10, Course> acc00030;
    RowMap<12, Module> acc00060;
};

}  // namespace quendra::checks
