// The conversion. Release 6 is the base, and a Dialect says how another release differs from it.
#include "import/conversion.h"

#include <map>

#include "import/reader.h"
#include "import/recodes.h"
#include "import/staging.h"
#include "records/standard.h"
#include "table/sort.h"

namespace quendra::importing {
namespace {

constexpr std::string_view english = "1201";

// The defaults describe release 6, so another release names only its differences. The two
// functions default to ones that do nothing, which lets the conversion call them without testing
// for null.
struct Dialect {
    Release release;
    Recodes organisation_types = {};
    Recodes class_delivery_modes = {};
    /// The program category of every module; none to take it as it was read.
    std::optional<std::string_view> acfe = "E";
    /// Whether a client takes postal details and DELTA identifiers from the other files.
    bool completes_clients = true;
    void (*amend_client)(Client&, const Database&) = [](Client&, const Database&) {};
    void (*amend_enrolment)(Enrolment&) = [](Enrolment&) {};
};

// Serves release 5. The fields set here get the same value for every enrolment, whatever the lines
// held.
void fxime120(Enrolment& row) {
    recode(row);
    row.vetis = "N";
    row.pci.clear();
    row.pcsi.clear();
    row.hourattend.clear();
}

// Runs after the general client conversion and overrides parts of it. Spoken English is rewritten
// for every client, blank for English speakers and @ for the rest, and the state is derived from
// the postal postcode.
void amend_client_of_release_4(Client& row, const Database& data) {
    constexpr Recode indigenous_statuses[] = {{"Y", "3"}, {"N", "4"}};
    recode(row.atsi, indigenous_statuses);
    row.eng_spoken = row.language == english ? "" : "@";
    const Postcode* place = data.postcode.by_code.find(postal_postcode(row));
    // A postcode that isn't in the table leaves the state blank.
    row.state_id = place ? place->state_id.view() : "";
}

constexpr Recode organisation_types_5[] = {{"16", "91"}, {"15", "61"}};
constexpr Recode organisation_types_4[] = {{"", "15"}};  // The file has no such column.

constexpr Dialect r6_to_e6{Release::six};
constexpr Dialect r5_to_e6{
    .release = Release::five,
    .organisation_types = organisation_types_5,
    .class_delivery_modes = delivery_modes,
    .amend_client = [](Client& row, const Database&) { row.suburbr = row.suburb; },
    .amend_enrolment = fxime120,
};
// Release 4 keeps each module's own program category, and its clients take neither postal details
// nor DELTA identifiers from other files. Every enrolment gets @@ as its study reason.
constexpr Dialect r4_to_e5{
    .release = Release::four,
    .organisation_types = organisation_types_4,
    .acfe = std::nullopt,
    .completes_clients = false,
    .amend_client = amend_client_of_release_4,
    .amend_enrolment = [](Enrolment& row) { row.st_reason = "@@"; },
};

using ClientsByCode = RowMap<10, Client>;
/// By client: the DELTA identifiers of their first enrolment as an apprentice or trainee.
using Contracts = std::unordered_map<Text<10>, std::pair<Text<10>, Text<10>>>;

// Turns the input tables of one release into staged tables. It keeps references to the database
// and the dialect, so both must outlive it.
class Conversion {
public:
    Conversion(Database& data, const Dialect& dialect) : data_(data), dialect_(dialect) {}

    // The order matters, because later steps read what earlier ones staged: classes take their
    // names from modules, completions need the courses, and completions and enrolments need the
    // clients. The identifiers come from the enrolments but belong to the clients, so they are
    // written back at the very end.
    void run() {
        convert_catalogue();
        make_classes();
        pivot(NatFile::disabilities, "disable", disability_codes);
        pivot(NatFile::prior_education, "prior_ach", prior_education_codes);

        convert_clients();
        // Can be loaded only once convert_clients() has filled the table. The index made from it
        // serves both completions and enrolments.
        const Staged<Client> clients{data_};
        const ClientsByCode by_code{clients.rows, &Client::client};
        convert_completions(by_code);
        const Contracts contracts = convert_enrolments(by_code);
        if (dialect_.completes_clients) give_contracts(clients, contracts);
    }

private:
    const Records& input(NatFile file) const { return input_table(data_, dialect_.release, file); }

    // Reads each line as a Row, lets amend change it and only then stages it, so amend has to set
    // the keys as well.
    template <RowType Row>
    void convert_each(NatFile file, std::invocable<Row&> auto amend) {
        auto staged = stage<Row>(data_, dialect_.release);
        for_each_as<Row>(input(file), [&](Row& row) {
            amend(row);
            staged.append(row);
        });
    }

    void convert_catalogue() {
        convert_each<Organisation>(NatFile::organisation, [&](Organisation& row) {
            // The collection's own code replaces whatever the file holds. It is also the code that
            // check_staging() compares.
            row.trog = systrog_;
            recode(row.organ_type, dialect_.organisation_types);
        });
        convert_each<Location>(NatFile::locations, [&](Location& row) {
            row.trog = systrog_;
            row.suburb = row.address;
            // A blank country becomes 1101, except under postcode OSPC, where it stays blank.
            if (row.country.blank() && row.postcode != "OSPC") row.country = "1101";
        });
        convert_each<Course>(NatFile::courses, [&](Course& row) { row.trogcourse = systrog_ + row.course; });
        convert_each<Module>(NatFile::modules, [&](Module& row) {
            row.trogmodule = systrog_ + row.module;
            if (dialect_.acfe) row.acfe = *dialect_.acfe;
        });
    }

    /// Each from the first enrolment line that bears its code.
    void make_classes() {
        const Records& lines = input(NatFile::enrolments);
        const auto by_code = first_rows_by(lines, "class");
        std::vector<std::pair<std::string_view, const char*>> first_lines{by_code.begin(), by_code.end()};
        // Stages the classes in order of their codes, independent of the order in which the map
        // yields them.
        sort_by_key(first_lines, [](const auto& entry) { return entry.first; });

        // Reads the modules that convert_catalogue() has just staged; before that step no class
        // could be given a name.
        const Staged<Module> modules{data_};
        const RowMap module_by_code{modules.rows, &Module::module};
        const Copier copy = Copier::by_name(lines.layout(), Class::layout());
        auto staged = stage<Class>(data_, dialect_.release);
        for (const auto& [code, line] : first_lines) {
            Class row;
            copy(line, bytes_of(row));
            // Needs the module code that the copy has just filled in. If the module is unknown,
            // the name stays as the copy left it.
            if (const Module* taught = module_by_code.find(row.module)) row.classname = taught->modulename;
            row.class_key = joined(sysclass_, row.class_);
            recode(row.dsi, dialect_.class_delivery_modes);
            staged.append(row);
        }
    }

    /// A line for each code becomes a row of flags for each client.
    template <RowType Row, std::size_t Count>
    void pivot(NatFile file, std::string_view code_column, const std::array<CodedFlag<Row>, Count>& flags) {
        const Records& lines = input(file);
        const Column& client = lines.layout().at("client");
        const Column& code = lines.layout().at(code_column);
        // The keys are views and own no text, so the input lines must stay in place until the rows
        // are staged below. The ordered map also puts the rows in client order.
        std::map<std::string_view, Row> rows;
        for (std::size_t number = 0; number < lines.size(); ++number) {
            // The row is made before the code is looked up. A client whose codes are all unknown
            // therefore still gets a row, with no flag set, and two lines with different known
            // codes set two flags in one row.
            Row& row = rows[client.in(lines[number])];
            const auto flag = std::ranges::find(flags, code.in(lines[number]), &CodedFlag<Row>::code);
            if (flag != flags.end()) row.*flag->field = true;
        }
        auto staged = stage<Row>(data_, dialect_.release);
        for (auto& [identifier, row] : rows) {
            row.client = identifier;
            row.trogclient = joined(systrog_, row.client);
            staged.append(row);
        }
    }

    void convert_clients() {
        const Records& postal = input(NatFile::postal_details);
        const auto postal_lines = first_rows_by(postal, "client");
        // Restricts the copy to these columns, so that a postal line can't overwrite others that
        // it shares with the client, such as the client code.
        const Copier get85 = Copier::by_name(
            postal.layout(), Client::layout().only({"title", "street", "suburb", "postcode2", "state_id",
                                                    "tele_home", "tele_work", "mobile", "email"}));
        convert_each<Client>(NatFile::clients, [&](Client& row) {
            const auto line = postal_lines.find(row.client);
            // Of several postal lines for a client the first is used. A client without one keeps
            // the details from the client file.
            if (dialect_.completes_clients && line != postal_lines.end()) get85(line->second, bytes_of(row));
            if (row.eng_spoken.blank() && row.language != english) row.eng_spoken = "@";
            row.trogclient = joined(systrog_, row.client);
            // Comes last, so that the release sees the finished row: release 5 copies the suburb
            // after the postal details have replaced it.
            dialect_.amend_client(row, data_);
        });
    }

    static void give_contracts(const Staged<Client>& clients, const Contracts& contracts) {
        for (const Client* stored : clients.rows) {
            const auto found = contracts.find(stored->client);
            if (found == contracts.end()) continue;
            // The change is made on a copy, since the update is given both the stored bytes and
            // the new ones.
            Client row = *stored;
            // The pair holds the contract first and the client identifier second, in the order
            // convert_enrolments() stores them.
            std::tie(row.contractid, row.client_app) = found->second;
            clients.table.update_bytes(bytes_of(*stored), bytes_of(row));
        }
    }

    void name_client(auto& row, const Client* client) const {
        row.trogclient = joined(systrog_, row.client);
        // The key is set even for an unknown client; only the names are left alone. Completions
        // rely on this, as they are staged without a matching client.
        if (client == nullptr) return;
        row.surname = client->surname;
        row.firstname = client->firstname;
    }

    void convert_completions(const ClientsByCode& clients) {
        const Staged<Course> courses{data_};
        const auto awardable = award_courses(courses.rows, &Course::course);
        auto staged = stage<Completion>(data_, dialect_.release);
        for_each_as<Completion>(input(NatFile::completions), [&](Completion& row) {
            // A completion of a course that can't be awarded is dropped here, so the courses must
            // have been staged before.
            if (!awardable.contains(row.course)) return;
            name_client(row, clients.find(row.client));
            row.report_in = data_.collection().ref_yr;
            row.trogcourse = joined(systrog_, row.course);
            staged.append(row);
        });
    }

    Contracts convert_enrolments(const ClientsByCode& clients) {
        const Records& lines = input(NatFile::enrolments);
        Layout columns;
        for (Column column : lines.layout()) {
            // Renames a copy of the column, so that the copy by name puts delta_id into the
            // contractid field. The input's own layout is unchanged.
            if (column.name == "delta_id") column.name = "contractid";
            columns.add(column);
        }
        Contracts contracts;
        auto staged = stage<Enrolment>(data_, dialect_.release);
        for_each_as<Enrolment>(lines, Copier::by_name(columns, Enrolment::layout()), [&](Enrolment& row) {
            const Client* client = clients.find(row.client);
            // An enrolment of an unknown client is dropped, whereas a completion is kept.
            if (client == nullptr) return;
            name_client(row, client);
            row.class_key = joined(sysclass_, row.class_);
            dialect_.amend_enrolment(row);
            staged.append(row);
            if (funds_apprentices(row.st_fund.trimmed())) {
                // The first qualifying enrolment wins, even if its identifiers are blank; later
                // ones for the same client change nothing.
                contracts.try_emplace(row.client, row.contractid, row.client_app);
            }
        });
        return contracts;
    }

    Database& data_;
    const Dialect& dialect_;
    // Initialised from data_, so it must stay declared after it.
    const Text<10> systrog_ = data_.collection().systrog;
    const Text<15> sysclass_ = data_.collection().sysclass();
};

}  // namespace

void convert(Database& data, Release release) {
    // Text files have no comments, and those of an earlier import are not these clients'.
    data.erase_work_table(staging_name(table_number<ClientComments>));
    // Any release other than six and five is converted as release 4. The choice yields one of the
    // constants themselves, not a temporary, so the reference that Conversion keeps stays valid.
    Conversion{data, release == Release::six    ? r6_to_e6
                     : release == Release::five ? r5_to_e6
                                                : r4_to_e5}
        .run();
}

}  // namespace quendra::importing
