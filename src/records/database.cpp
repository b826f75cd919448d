// Every table of a working folder.
#include "records/database.h"

namespace quendra {

Database::Database(Path folder, Disk& disk) : Store(std::move(folder), disk) {}

Database::~Database() = default;

Collection Database::collection() const {
    // The three fields are filled by position, so their order must match that of Collection.
    const ControlRecord& record = nat00000[Setting::collection];
    return {record.trog, record.ref_year, record.stat_group};
}

std::vector<TableFile*> Database::nat_tables() {
    // The pointers lead to members of this object and are valid only while it lives.
    return {&nat00010, &nat00020, &nat00030, &nat00060, &nat00070, &nat00080,
            &nat00090, &nat00100, &nat00120, &nat00130, &nat00081};
}

std::vector<TableFile*> Database::national_tables() {
    return {&classif2, &classif3, &classif8, &postcode, &country, &language, &m_foe,
            &dgi_foe,  &q_foe,    &fos_foe,  &anzsco,   &anzsic,  &asco,     &prioredu};
}

std::vector<TableFile*> Database::state_tables() {
    // The `layout` tables stand in none of the three lists, so code that walks the lists does not
    // reach them.
    return {&acc00030, &acc00060, &st_fund, &acfe, &l_fund, &sla_regn, &concorda};
}

}  // namespace quendra
