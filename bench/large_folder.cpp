// Working folders with a large collection.
#include "large_folder.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <numeric>
#include <random>

#include "deliver/deliver.h"
#include "records/database.h"
#include "records/standard.h"

namespace quendra::bench {
namespace {

// Clients go through their classes in intakes.
constexpr std::size_t intake_clients = 20;
// An intake is 20 clients in the same 5 classes, which makes 100 enrolments. The total should be a
// multiple of 100: a broken intake would have clients without all of their classes.
constexpr std::size_t intake_classes = 5;
constexpr std::size_t location_count = 20;
constexpr std::size_t course_count = 100;
// Course c owns the modules from 20c to 20c + 19, so there are 2,000 in all.
constexpr std::size_t modules_per_course = 20;

// Relations follow from the numbers alone, by arithmetic, so rows can be added in any order within
// a table. Random draws fill in only what no other row depends on, or what is later copied from
// the stored row.
class Maker {
public:
    // Expects a delivered database: the suburbs come from its postcode table, and at least one
    // must match, because add_client picks among them.
    Maker(Database& data, std::size_t enrolments)
        : data_(data),
          classes_(enrolments / intake_clients),
          clients_(enrolments / intake_classes),
          suburbs_(data.postcode.all()
                       .where([](const Postcode& p) { return p.state_id == "02" && p.category.blank(); })
                       .rows()) {}

    // Classes and clients come before the enrolments and awards, which read them through the
    // stored pointers. All steps draw from one generator, so an added or moved draw changes the
    // data that follow it.
    void fill() {
        describe_organisation();
        for (const std::size_t n : shuffled(location_count)) add_location(n);
        for (const std::size_t n : shuffled(course_count)) add_course(n);
        for (const std::size_t n : shuffled(course_count * modules_per_course)) add_module(n);
        for (const std::size_t n : shuffled(classes_.size())) add_class(n);
        for (const std::size_t n : shuffled(clients_.size())) add_client(n);
        // Each n stands for one pair of client and class, so no pair is repeated: n = 12 is client
        // 2 in the third class of the intake.
        for (const std::size_t n : shuffled(clients_.size() * intake_classes)) {
            const std::size_t client = n / intake_classes;
            enrol(*clients_[client], class_of(client, n % intake_classes));
        }
        for (const std::size_t n : shuffled(clients_.size())) {
            // Any of the client's classes would do, as all five of an intake belong to one course.
            if (n % 5 == 0) award(*clients_[n], class_of(n, 0).course);
        }
    }

private:
    static std::string tpl(std::size_t n) { return "SITE" + zero_filled(n, 2); }
    static std::string course(std::size_t n) { return "CRS" + zero_filled(n, 5); }
    static std::string module(std::size_t n) { return "UNIT" + zero_filled(n, 5) + 'A'; }
    // From 20 to 100 in steps of 10: module 13 gives 13 % 9 = 4 and so "0060". A class asks for
    // the same module number and gets the same hours.
    static std::string hours(std::size_t module) { return zero_filled(20 + module % 9 * 10, 4); }

    // The division must come first, to find the intake. Client 47 is in intake 2, whose classes
    // start at 10, so its fourth class (nth = 3) is number 13.
    const Class& class_of(std::size_t client, std::size_t nth) const {
        return *classes_[client / intake_clients * intake_classes + nth];
    }

    std::vector<std::size_t> shuffled(std::size_t count) {
        std::vector<std::size_t> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        std::ranges::shuffle(numbers, random_);
        return numbers;
    }
    // Gives 0 to limit - 1; the limit must not be 0.
    std::size_t below(std::size_t limit) { return random_() % limit; }
    // A text that is listed more than once is drawn more often: with "P", "P", "S" two in three
    // are "P".
    std::string_view any(std::initializer_list<std::string_view> texts) {
        return std::data(texts)[below(texts.size())];
    }
    // Days stop at 28, so the date exists in every month. Day 5 of month 3 in 2010 is "05032010".
    std::string day_in(std::size_t month, std::size_t year) {
        return zero_filled(1 + below(28), 2) + zero_filled(month, 2) + std::to_string(year);
    }
    std::string name() {
        std::string text;
        // Two to four syllables of at most three letters, so a name has no more than 12 letters.
        for (std::size_t syllables = 2 + below(3); syllables > 0; --syllables) {
            text += any({"AN", "BER", "CO", "DA", "EL", "FOR", "GU",  "HAM", "IS", "JO",  "KEL",
                         "LI", "MAR", "NG", "OS", "PA", "RI",  "SON", "TH",  "VA", "WIL", "ZE"});
        }
        return text;
    }

    void describe_organisation() {
        data_.nat00010.change(data_.nat00010.at(0), [](Organisation& row) {
            row.organ_type = "61";
            row.address_12 = "1 COLLINS STREET";
            row.address_3 = "MELBOURNE";
            row.postcode = "3000";
            row.state_id = "02";
            row.contact = "THE REGISTRAR";
            row.phone = "03 9000 0000";
        });
    }

    void add_location(std::size_t n) {
        data_.nat00020.append({systrog_, tpl(n), "CAMPUS " + tpl(n), "3000", "02", "1 COLLINS STREET", "",
                               "MELBOURNE", "1101"});
    }

    void add_course(std::size_t n) {
        Course row{course(n), "CERTIFICATE IN " + name(), "0600", "11", any({"511", "514", "521"}), "0101"};
        // The row goes into two tables. The key with the organisation's prefix is set between the
        // two appends, so that only the row in nat00030 carries it.
        row.vet_flag = "Y";
        row.anzsco = "111111";
        data_.acc00030.append(row);
        row.trogcourse = systrog_ + row.course;
        data_.nat00030.append(row);
    }

    void add_module(std::size_t n) {
        Module row{module(n), "WORK WITH " + name(), "C", "010101", "Y", hours(n), "0000"};
        data_.acc00060.append(row);
        // As with the courses, the key is set only after the accredited row has been stored.
        row.trogmodule = systrog_ + row.module;
        data_.nat00060.append(row);
    }

    void add_class(std::size_t n) {
        // Class 1013 is in intake 202, which takes course 2. Its module is 2 * 20 + (2 + 3) % 20 =
        // 45. The five classes of an intake get five different modules of the course, and each
        // further round of 100 intakes begins one module later.
        const std::size_t intake = n / intake_classes;
        const std::size_t of_course = intake % course_count;
        const std::size_t taught = of_course * modules_per_course +
                                   (intake / course_count + n % intake_classes) % modules_per_course;
        // January to September, so that the end, three months later, still falls in 2010.
        const std::size_t month = 1 + below(9);
        Class row{.class_ = "C" + zero_filled(n, 7),
                  .classname = "CLASS IN " + name(),
                  .tpl = tpl(below(location_count)),
                  .course = course(of_course),
                  .module = module(taught),
                  .st_fund = any({"P", "P", "S"}),
                  .dsi = any({"10", "10", "20", "30"}),
                  .sch_hr = hours(taught),
                  .enrl_start = day_in(month, 2010),
                  .enrl_end = day_in(month + 3, 2010)};
        row.class_key = data_.collection().sysclass() + row.class_;
        // The address is kept for the enrolments, so a stored row must not move while the table
        // grows. The slot is n, whatever the order of adding.
        classes_[n] = &data_.nat00070.append(row);
    }

    void add_client(std::size_t n) {
        // Postcode and suburb are taken from the same row, so that they agree.
        const Postcode& home = *suburbs_[below(suburbs_.size())];
        // Born from 1945 to 1989, so school ended in 2006 at the latest, before the collection
        // year.
        const std::size_t born = 1945 + below(45);
        // The numbers are scattered, so that an intake is no run of neighbours.
        const Text<10> id = zero_filled(1 + n * 7919 % clients_.size(), 10);
        // 7919 is prime and divides neither 20,000 nor 200,000, so every client gets a number of
        // its own. With 20,000 clients, n = 3 gives 23,757 % 20,000 + 1 and so "0000003758".
        const Client& row = data_.nat00080.append({.client = id,
                                                   .surname = name(),
                                                   .firstname = name(),
                                                   .hsl = any({"09", "10", "11", "12"}),
                                                   .hsl_year = std::to_string(born + 17),
                                                   .sex = any({"M", "F"}),
                                                   .birthdate = day_in(1 + below(12), born),
                                                   .postcode = home.postcode,
                                                   .atsi = "4",
                                                   .language = "1201",
                                                   .labour_fs = any({"01", "02", "06", "08"}),
                                                   .country = "1101",
                                                   .disab_flag = below(10) == 0 ? "Y" : "N",
                                                   .prior_edu = below(3) == 0 ? "Y" : "N",
                                                   .atschool = "N",
                                                   .street = "12 " + name() + " STREET",
                                                   .suburb = home.detail,
                                                   .postcode2 = home.postcode,
                                                   .state_id = "02",
                                                   .mobile = "04" + zero_filled(n, 8),
                                                   .trogclient = systrog_ + id,
                                                   .suburbr = home.detail});
        // The flag is read back from the stored row, so that a client has a row of codes exactly
        // when its flag says "Y".
        if (row.disab_flag == "Y") add_flag(data_.nat00090, row, disability_codes);
        if (row.prior_edu == "Y") add_flag(data_.nat00100, row, prior_education_codes);
        if (below(20) == 0) data_.nat00081.append({row.trogclient, "PREFERS EVENING CLASSES"});
        clients_[n] = &row;
    }

    template <RowType Row>
    void add_flag(Table<Row>& table, const Client& client, const auto& flags) {
        Row row{.client = client.client, .trogclient = client.trogclient};
        // `field` is a pointer to a member of Row, so the list of codes must belong to the table's
        // row type. One code is set for each client.
        row.*flags[below(flags.size())].field = true;
        table.append(row);
    }

    // Names, keys, dates, hours and funding are copied from the client and the class, so that the
    // three tables agree. The fixed course commencement, 1 January 2010, is no later than any
    // class's start.
    void enrol(const Client& client, const Class& taken) {
        data_.nat00120.append({.surname = client.surname,
                               .firstname = client.firstname,
                               .client = client.client,
                               .dsi = taken.dsi,
                               .outcome = any({"20", "20", "20", "30", "40", "81"}),
                               .sch_hr = taken.sch_hr,
                               .commence = "3",
                               .st_fund = taken.st_fund,
                               .fee_type = any({"Z", "Z", "H", "P"}),
                               .enrl_start = taken.enrl_start,
                               .enrl_end = taken.enrl_end,
                               .class_ = taken.class_,
                               .class_key = taken.class_key,
                               .trogclient = client.trogclient,
                               .st_reason = any({"01", "03", "12", "@@"}),
                               .tution_fee = "0137",
                               .vetis = "N",
                               .crscomm = "01012010",
                               .eligexem = "N",
                               .vetfeeh = "N"});
    }

    void award(const Client& client, const Text<10>& completed) {
        data_.nat00130.append({completed, client.client, client.surname, client.firstname, "2010", "Y",
                               "2010", systrog_ + completed, client.trogclient});
    }

    Database& data_;
    // Read from data_, which must therefore be declared before it.
    const Text<10> systrog_ = data_.collection().systrog;
    // The fixed seed gives the same sequence of draws in each run, so that times can be compared.
    std::mt19937 random_{2010};
    std::vector<const Class*> classes_;
    std::vector<const Client*> clients_;
    std::vector<const Postcode*> suburbs_;
};

}  // namespace

const Path& large_folder(std::size_t enrolments) {
    // A map never moves its entries, so a returned path stays valid when a folder of another size
    // is added, until the program ends.
    static std::map<std::size_t, ScratchFolder> folders;
    const auto [place, is_new] = folders.try_emplace(enrolments);
    const Path& folder = place->second.path();
    if (is_new) {
        deliver(folder, {"1234", "Large College"});
        for (const char* name : {"EXPORT", "IMPORT", "REPORTS", "BACKUP"}) make_folder(folder / name);
        // The block ends after the commit, so the database is closed before anyone copies or opens
        // the folder.
        Database data{folder};
        Maker{data, enrolments}.fill();
        data.commit();
    }
    return folder;
}

LargeFolderCopy::LargeFolderCopy(std::size_t enrolments) {
    // The base class has made the empty folder by now. Recursive, because the subfolders have to
    // come along too.
    std::filesystem::copy(large_folder(enrolments), path(), std::filesystem::copy_options::recursive);
    ::sync();  // Otherwise the first commit would wait for the whole copy to reach the disk.
}

void at_both_sizes(benchmark::internal::Benchmark* benchmark) {
    // The wall clock includes waiting for the disk, which processor time would leave out.
    benchmark->Arg(100'000)->Arg(1'000'000)->UseRealTime()->Unit(benchmark::kMillisecond);
}

PeakMemory::PeakMemory(benchmark::State& state) : state_(state) {
    // Free heap memory goes back to the system first; otherwise what earlier benchmarks left
    // behind would count towards the new peak.
    malloc_trim(0);
    std::ofstream{"/proc/self/clear_refs"} << "5";  // Sets the high-water mark back.
}

PeakMemory::~PeakMemory() {
    std::ifstream status{"/proc/self/status"};
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    // Stays 0 if the label was not found. The system gives the figure in units of 1,024 bytes, so
    // 524,288 is reported as 512.
    double kilobytes = 0;
    status >> kilobytes;
    state_.counters["peak_MB"] = kilobytes / 1024;
}

}  // namespace quendra::bench
