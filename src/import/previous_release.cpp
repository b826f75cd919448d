// The import of a previous installation's own tables.
#include "import/previous_release.h"

#include "checks/activity.h"
#include "checks/catalogue.h"
#include "import/recodes.h"
#include "import/source.h"
#include "import/staging.h"
#include "platform/new_file.h"
#include "table/dbf.h"

namespace quendra::importing {
namespace {

// clang-format off
struct LocationOfRelease4 {
    // Release 4 joins the organisation and the location in `trogtpl`, with the organisation in
    // front. The staging step compares that front part with the current organisation and takes the
    // location from `tpl`.
    QUENDRA_FIELDS(
        (trogtpl, Text<20>),
        (tpl, Text<10>),
        (tpl_locn, Text<100>),
        (postcode, Text<4>),
        (state_id, Text<2>))
};
// clang-format on

Path installation(const Database& data, const std::string& name) {
    return entry_in(data.folder() / "..", name);
}

// Number "00080" gives "QND00080.DBF", the same form of name that copy6 writes.
std::string qnd_name(std::string_view number) {
    return "QND" + std::string{number} + ".DBF";
}

void erase_staging_tables(Database& data) {
    for (const char* number : staged_numbers) data.erase_work_table(staging_name(number));
    data.erase_work_table(staging_name(table_number<ClientComments>));
}

/// A file that cannot be read or written is a failure like any other.
Verdict all_or_nothing(Database& data, const std::function<Verdict()>& step) {
    Verdict failure;
    try {
        failure = step();
    } catch (const FileError& error) {
        failure = import_failure(from_utf8(error.what()));
    }
    // A refusal returned by the step and a FileError caught above both arrive here, so the tables
    // staged before the failure do not stay behind as half an import. Only the staging tables are
    // erased; files already copied into the import folder remain.
    if (failure) erase_staging_tables(data);
    return failure;
}

// Stages one set of tables, once, through `run`. The organisation comes first and is checked, then
// the tables that both releases treat alike, then those that need a path of their own. It leaves
// the cleaning up after a failure to all_or_nothing.
class TableImport {
public:
    TableImport(Database& data, Release release) : data_(data), release_(release) {}

    Verdict run() {
        // Every name in this list is looked for before the first table is staged, so a missing
        // file is reported before any reading begins.
        for (const char* number :
             {"00010", "00020", "00030", "00060", "00080", "00090", "00100", "00070", "00120", "00130"}) {
            if (!folder_.holds(qnd_name(number))) return folder_.missing(qnd_name(number));
        }
        // Must come before check_organisation, which reads the staged row and not the source file.
        by_name<Organisation>([&](Organisation& row) { row.organ_type = is_release_4() ? "15" : "31"; });
        if (Verdict refusal = check_organisation()) return refusal;

        by_name<Course>([](Course& row) { row.anzsco.clear(); }, staged_as_);
        by_name<Module>();
        by_name<Disabilities>();
        by_name<PriorEducation>();
        is_release_4() ? stage_release_4() : stage_release_5();
        return {};
    }

private:
    bool is_release_4() const { return release_ == Release::four; }

    template <RowType Row>
    Records source() const {
        return read_dbf(data_.disk(), folder_.path_of(qnd_name(table_number<Row>)));
    }

    /// Takes the rows whose first field is not empty.
    template <RowType Row>
    void fill(RowWriter<Row> staged, const Records& from, const std::function<void(Row&)>& amend = {}) {
        for_each_as<Row>(from, [&](Row& row) {
            if (is_blank(Row::layout()[0].in(bytes_of(row)))) return;
            // Runs after the test for a blank first field, so `amend` sees only rows that will be
            // appended.
            if (amend) amend(row);
            staged.append(row);
        });
    }
    // Stages with the current columns unless told otherwise. In `run` only the courses pass
    // `staged_as_`, so they alone of these tables get the release 4 columns when release 4 is
    // imported.
    template <RowType Row>
    void by_name(const std::function<void(Row&)>& amend = {}, Release columns = Release::six) {
        fill(stage<Row>(data_, columns), source<Row>(), amend);
    }

    /// Takes the rows for which `take`, which may change them, returns true.
    template <RowType Row>
    void by_position(std::predicate<Row&> auto take) {
        const Records from = source<Row>();
        auto staged = stage<Row>(data_, staged_as_);
        // Pairs the first source column with the first of Row, the second with the second, and so
        // on. Names may differ between the two, but a column inserted into Row before its end
        // would shift all that follow.
        for_each_as<Row>(from, Copier::by_position(from.layout(), Row::layout()), [&](Row& row) {
            if (take(row)) staged.append(row);
        });
    }

    // The empty table is dealt with first, since front() needs a row, and it is reported as
    // another organisation with a blank identifier. Release 4 is compared with the current
    // collection only; release 5 must also agree with the first row of the organisation's own NAT
    // table. Two rows of which the first matches get as far as the last test and are refused
    // there.
    Verdict check_organisation() const {
        const Staged<Organisation> staged{data_};
        const Text<10> trog = staged.rows.empty() ? "" : staged.rows.front()->trog.view();
        if (staged.rows.empty() || trog != systrog_) return other_organisation(trog, systrog_);
        if (const Organisation* own = data_.nat00010.all().first();
            !is_release_4() && (!own || own->trog != trog)) {
            return import_failure("Different Training Organisation Identifier ! ");
        }
        if (staged.rows.size() != 1) return not_one_organisation();
        return {};
    }

    void stage_comments(const std::vector<Path>& candidates) {
        const auto file = std::ranges::find_if(candidates, file_exists);
        // The first candidate that exists is read. If none does, an empty set of records is used,
        // so the staging table is still created, without rows, and the import goes on.
        fill(stage<ClientComments>(data_),
             file == candidates.end() ? Records{} : read_dbf(data_.disk(), *file));
    }

    void stage_release_5() {
        by_position<Location>([&](Location& row) {
            row.country = checks::is_australian_state(row.state_id) ? "1101" : "";
            return !row.tpl.blank() && row.trog == systrog_;
        });
        // The assignment runs from right to left, so `suburbr` receives the suburb already in
        // capitals.
        by_name<Client>([](Client& row) { row.suburbr = row.suburb = upper(row.suburb); });
        by_name<Class>([](Class& row) { recode(row.dsi, delivery_modes); });
        by_position<Enrolment>([](Enrolment& row) {
            // Recoding comes first, so that the study reason is judged on the row as it will be
            // staged.
            recode(row);
            if (checks::invalid_study_reason(row)) row.st_reason = "@@";
            return true;
        });
        by_name<Completion>();
        stage_comments({folder_.path_of(qnd_name(table_number<ClientComments>))});
    }

    void stage_release_4() {
        stage_locations_of_release_4();
        stage_clients_of_release_4();
        by_name<Class>();
        stage_enrolments_of_release_4();
        by_position<Completion>([&](Completion& row) {
            row.report_in = data_.collection().ref_yr;
            return true;
        });
        // The import folder comes first, so a copy placed there is preferred to the one in the old
        // installation.
        stage_comments(
            {folder_.path_of("CLIENTM.DBF"), entry_in(installation(data_, "QUENDRA4"), "CLIENTM.DBF")});
    }

    void stage_locations_of_release_4() {
        auto staged = stage<Location>(data_, staged_as_);
        for_each_as<LocationOfRelease4>(source<Location>(), [&](const LocationOfRelease4& row) {
            if (row.tpl.blank() || !row.trogtpl.starts_with(systrog_)) return;
            // The values follow the order of Location's fields, so a change of that order must be
            // made here too. The location's name is given twice, the second time as the last
            // value.
            staged.append({systrog_, row.tpl, row.tpl_locn, row.postcode, row.state_id, row.tpl_locn});
        });
    }

    void stage_clients_of_release_4() {
        const Records from = source<Client>();
        // Two passes over each row. The first copies by position; the second copies five columns
        // again by name and so overwrites what the first put there. In the opposite order the
        // values found by name would be lost.
        const Copier in_place = Copier::by_position(from.layout(), Client::layout());
        const Copier moved = Copier::by_name(
            from.layout(),
            Client::layout().only({"street", "suburb", "postcode2", "tele_home", "trogclient"}));
        auto staged = stage<Client>(data_, staged_as_);
        for (std::size_t number = 0; number < from.size(); ++number) {
            if (Records::is_marked(from[number])) continue;
            Client row;
            in_place(from[number], bytes_of(row));
            moved(from[number], bytes_of(row));
            row.contractid = row.client_app = "";
            row.title = title_for(row.sex);
            // Settled before the lookup, which uses it as its key. A postcode that is found
            // decides the state; one that is not leaves the state as it was copied.
            row.postcode2 = postal_postcode(row);
            if (const Postcode* place = data_.postcode.by_code.find(row.postcode2)) {
                row.state_id = place->state_id;
            }
            staged.append(row);
        }
    }

    /// These end in the fees still owing, which no NAT table keeps.
    void stage_enrolments_of_release_4() {
        Layout columns = staging_layout(table_number<Enrolment>, Enrolment::layout(), staged_as_);
        // Added before the table is created and the copier is built, because both use the widened
        // columns. From here on a row is handled as raw bytes of row_width(), since Enrolment has
        // no field for the balance.
        columns.add({"balance", ColumnType::number, 7, 2});
        TableFile& staged = data_.new_work_table(staging_name(table_number<Enrolment>), columns);

        const Listing from = listing_of(source<Enrolment>());
        const Copier copy = Copier::by_position(from.columns, columns);
        for (const char* stored : from.rows) {
            std::string row(columns.row_width(), ' ');
            copy(stored, row.data());
            // These two are written after the copying, which would otherwise put the source's
            // values over them.
            columns.at("client_app").put(row.data(), "");
            columns.at("st_reason").put(row.data(), "@@");
            staged.append_bytes(row.data());
        }
    }

    // Members are initialised in the order of declaration. `staged_as_` calls is_release_4(),
    // which reads `release_`, and the last two read `data_`, so neither of the first two may move
    // below its users.
    Database& data_;
    const Release release_;
    /// The tables of release 5 are staged with every current column.
    const Release staged_as_ = is_release_4() ? Release::four : Release::six;
    const ImportFolder folder_{data_};
    const Text<10> systrog_ = data_.collection().systrog;
};

}  // namespace

Verdict copy6(Database& data) {
    return all_or_nothing(data, [&] {
        const ImportFolder folder{data};
        for (const Path& file : files_in(installation(data, "quendra5"), "nat", ".dbf")) {
            // "nat00080.dbf" becomes "NAT00080.DBF", loses its first three characters and ends as
            // "QND00080.DBF". The capitals matter, since qnd_name asks for the same spelling.
            const std::string name = "QND" + upper(from_utf8(file.filename().string())).substr(3);
            write_file(data.disk(), folder.path_of(name), data.disk().read_all(file));
        }
        return Verdict{};
    });
}

Verdict stage_tables(Database& data, Release release) {
    erase_staging_tables(data);
    // The object is made inside the step, so a FileError raised while its members are set up is
    // caught as well.
    return all_or_nothing(data, [&] { return TableImport{data, release}.run(); });
}

}  // namespace quendra::importing
