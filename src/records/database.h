// Every table of a working folder, with its tags.
#pragma once

#include "records/code_rows.h"
#include "records/control.h"
#include "records/nat_rows.h"
#include "records/template_rows.h"
#include "table/store.h"

namespace quendra {

/// The key of a tag that orders by a name.
template <RowType Row, std::size_t Width>
auto name_in(Text<Width> Row::*field) {
    // The key is trimmed and in upper case, so a name that is sought must go through name_key() as
    // well.
    return [field](const Row& row) { return name_key(row.*field); };
}

/// The key of the `name` tags.
inline constexpr auto full_name = [](const auto& row) { return name_key(row.surname, row.firstname); };

/// The key of the tags from which the next client number is taken.
inline constexpr auto numbered_client = [](const auto& row) {
    // The first ten characters of `trogclient` are the organisation, the rest the client. The
    // number is filled to ten digits so that text order agrees with number order: 9 becomes
    // 0000000009 and sorts before 0000000010, whereas the bare "9" would sort after "10".
    return number_key(row.trogclient, client_number(row.trogclient));
};

struct Organisations : Table<Organisation> {
    using Table::Table;
    // The base table is constructed before its members, so `*this` can be handed to a tag here.
    // The other tables rely on the same order.
    Tag<Organisation> by_trog{*this, &Organisation::trog, Keys::unique};
};

struct Locations : Table<Location> {
    using Table::Table;
    // Both parts keep their full width, so two different pairs cannot run together into the same
    // key.
    Tag<Location> by_trogtpl{*this, [](const Location& row) { return row.trog + row.tpl; }, Keys::unique};
    // Not unique, because two organisations may use the same location identifier; `by_trogtpl`
    // tells them apart.
    Tag<Location> by_tpl{*this, &Location::tpl};
    Tag<Location> by_tpl_name{*this, name_in(&Location::tpl_name)};
};

struct Courses : Table<Course> {
    using Table::Table;
    Tag<Course> by_trogcourse{*this, &Course::trogcourse, Keys::unique};
    Tag<Course> by_coursename{*this, name_in(&Course::coursename)};
};

struct Modules : Table<Module> {
    using Table::Table;
    Tag<Module> by_trogmodule{*this, &Module::trogmodule, Keys::unique};
    Tag<Module> by_modulename{*this, name_in(&Module::modulename)};
};

struct Classes : Table<Class> {
    using Table::Table;
    // enrolments_in() finds the class of each enrolment through this tag. The key begins with
    // organisation, year and statistical group, so one collection's classes lie next to each
    // other.
    Tag<Class> by_class_key{*this, &Class::class_key};
    Tag<Class> by_classname{*this, name_in(&Class::classname)};
};

struct Clients : Table<Client> {
    using Table::Table;
    Tag<Client> by_trogclient{*this, &Client::trogclient, Keys::unique};
    Tag<Client> by_name{*this, full_name};
    // Unlike `by_name`, this key is not put into upper case and leaves out the first name, so a
    // key made for one tag does not suit the other.
    Tag<Client> by_surname{*this, [](const Client& row) { return row.surname.trimmed(); }};
    Tag<Client> by_client_number{*this, numbered_client};
};

/// Comments, disabilities or prior education.
template <RowType Row, Keys keys = Keys::unique>
struct ClientDetails : Table<Row> {
    using Table<Row>::Table;
    // `nat00081` passes Keys::repeated, so that a client may have several rows of comments;
    // `nat00090` and `nat00100` keep the default.
    Tag<Row> by_trogclient{*this, &Row::trogclient, keys};
};

struct Enrolments : Table<Enrolment> {
    using Table::Table;
    // Many enrolments share a class, a client or a name, so none of the tags of this table is
    // unique.
    Tag<Enrolment> by_class_key{*this, &Enrolment::class_key};
    // This key includes the organisation, so it finds a client's enrolments in one organisation
    // only, where `by_client` crosses them.
    Tag<Enrolment> by_trogclient{*this, &Enrolment::trogclient};
    Tag<Enrolment> by_name{*this, full_name};
    /// Commencement dates follow a client identifier across organisations.
    Tag<Enrolment> by_client{*this, &Enrolment::client};
    Tag<Enrolment> by_client_number{*this, numbered_client};
};

struct Completions : Table<Completion> {
    using Table::Table;
    // One course has many completions and one client may have several, so these keys repeat.
    Tag<Completion> by_trogcourse{*this, &Completion::trogcourse};
    Tag<Completion> by_trogclient{*this, &Completion::trogclient};
    Tag<Completion> by_name{*this, full_name};
    Tag<Completion> by_client_number{*this, numbered_client};
};

template <RowType Row>
struct Families : Table<Row> {
    using Table<Row>::Table;
    // The key is the code alone, without `title`. The same code may occur in several families, so
    // whoever looks one up must also compare the title.
    Tag<Row> by_codex{*this, &Row::code};
};

/// A list of codes with their descriptions. `by_code` is the tag that bears the code field's name.
template <RowType Row, auto code, Keys keys = Keys::unique>
struct CodeTable : Table<Row> {
    using Table<Row>::Table;
    // `code` is a pointer to a field given as a template argument, so each table fixes its key
    // field in its type and the tag's name stays the same for all.
    Tag<Row> by_code{*this, code, keys};
    Tag<Row> by_detail{*this, name_in(&Row::detail)};
};

struct DisciplineConversions : Table<DisciplineConversion> {
    using Table::Table;
    // There is a tag for each direction of the conversion. Neither is unique, since several older
    // groups may lead to the same field of education.
    Tag<DisciplineConversion> by_dgi{*this, &DisciplineConversion::dgi};
    Tag<DisciplineConversion> by_m_foe{*this, &DisciplineConversion::m_foe};
};

struct FieldOfStudyConversions : Table<FieldOfStudyConversion> {
    using Table::Table;
    Tag<FieldOfStudyConversion> by_fos{*this, &FieldOfStudyConversion::fos};
    Tag<FieldOfStudyConversion> by_q_foe{*this, &FieldOfStudyConversion::q_foe};
};

struct AccreditedCourses : Table<Course> {
    using Table::Table;
    // The row type is that of `nat00030`, but the key is the course code without the organisation.
    // A `trogcourse` key will therefore not find a row here.
    Tag<Course> by_course{*this, &Course::course, Keys::unique};
    Tag<Course> by_coursename{*this, name_in(&Course::coursename)};
};

struct AccreditedModules : Table<Module> {
    using Table::Table;
    // As with the accredited courses, the key is the module code alone.
    Tag<Module> by_module{*this, &Module::module, Keys::unique};
    Tag<Module> by_modulename{*this, name_in(&Module::modulename)};
};

struct Areas : Table<Area> {
    using Table::Table;
    Tag<Area> by_sla_code{*this, &Area::sla_code};
};

/// A table of exactly one row.
template <RowType Row>
struct TemplateTable : Table<Row> {
    using Table<Row>::Table;
    // Both methods work on row 0, so the row must exist before either is called. write() replaces
    // that row and does not add one.
    const Row& read() const { return this->at(0); }
    void write(const Row& value) { this->update(read(), value); }
};

/// A table is read at its first use and then stays in memory, with its tags, for as long as this lives.
class Database : public Store {
public:
    explicit Database(Path folder, Disk& disk = real_disk());
    ~Database();

    /// The current collection.
    Collection collection() const;

    /// The tables that a backup holds beside the control table.
    std::vector<TableFile*> nat_tables();
    std::vector<TableFile*> national_tables();
    std::vector<TableFile*> state_tables();

    // Its rows are found by position, Setting 1 being the first row, so their order in the table
    // carries meaning.
    ControlTable nat00000{*this, "nat00000"};

    Organisations nat00010{*this, "nat00010"};
    Locations nat00020{*this, "nat00020"};
    Courses nat00030{*this, "nat00030"};
    Modules nat00060{*this, "nat00060"};
    Classes nat00070{*this, "nat00070"};
    Clients nat00080{*this, "nat00080"};
    ClientDetails<ClientComments, Keys::repeated> nat00081{*this, "nat00081"};
    ClientDetails<Disabilities> nat00090{*this, "nat00090"};
    ClientDetails<PriorEducation> nat00100{*this, "nat00100"};
    Enrolments nat00120{*this, "nat00120"};
    Completions nat00130{*this, "nat00130"};

    Families<Classif2> classif2{*this, "classif2"};
    Families<Classif3> classif3{*this, "classif3"};
    Families<Classif8> classif8{*this, "classif8"};
    // A postcode has one row for each of its suburbs, so the code repeats.
    CodeTable<Postcode, &Postcode::postcode, Keys::repeated> postcode{*this, "postcode"};
    CodeTable<Country, &Country::country, Keys::repeated> country{*this, "country"};
    CodeTable<Language, &Language::language, Keys::repeated> language{*this, "language"};
    CodeTable<ModuleField, &ModuleField::m_foe> m_foe{*this, "m_foe"};
    CodeTable<QualificationField, &QualificationField::q_foe> q_foe{*this, "q_foe"};
    DisciplineConversions dgi_foe{*this, "dgi_foe"};
    FieldOfStudyConversions fos_foe{*this, "fos_foe"};
    CodeTable<Occupation, &Occupation::anzsco> anzsco{*this, "anzsco"};
    CodeTable<Industry, &Industry::anzsic> anzsic{*this, "anzsic"};
    CodeTable<OlderOccupation, &OlderOccupation::asco> asco{*this, "asco"};
    // A plain Table declares no tag, so there is no key here by which to look up a code.
    Table<Achievement> prioredu{*this, "prioredu"};

    AccreditedCourses acc00030{*this, "acc00030"};
    AccreditedModules acc00060{*this, "acc00060"};
    CodeTable<StateFund, &StateFund::st_fund> st_fund{*this, "st_fund"};
    CodeTable<AcfeProgram, &AcfeProgram::acfe> acfe{*this, "acfe"};
    CodeTable<LocalFund, &LocalFund::local_fund> l_fund{*this, "l_fund"};
    Areas sla_regn{*this, "sla_regn"};
    // A postcode that is split between areas has several rows, each with its own percentage.
    Table<Concordance> concorda{*this, "concorda"};

    TemplateTable<ClassTemplate> layout70{*this, "layout70"};
    TemplateTable<ClientTemplate> layout80{*this, "layout80"};
    TemplateTable<EnrolmentTemplate> layout12{*this, "layout12"};
};

}  // namespace quendra
