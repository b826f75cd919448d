// The reader of NAT text files.
#include "import/reader.h"

#include "import/recodes.h"
#include "import/source.h"
#include "import/staging.h"
#include "table/fixed_width.h"
#include "table/sort.h"

namespace quendra::importing {
namespace {

using enum NatFile;

// Reads the text files of one release into work tables and evens out on the way what the releases
// state differently. read_nat_files clears old tables and calls read_files, which looks for every
// file and then takes them in the order below. For each it cuts the lines into rows, runs the
// steps that steps_for chose, and checks or completes the whole table where the file needs it. The
// order matters: the organisation comes first, so that a wrong one is refused before the other
// staging tables are erased, and clients precede the postal details, which may amend them.
constexpr NatFile reading_order[] = {organisation, locations,       courses,        modules,    clients,
                                     disabilities, prior_education, postal_details, enrolments, completions};

// Releases five and six share the prefix im5, so erasing or reading the one also replaces the
// tables of the other.
std::string input_name(Release release, NatFile file) {
    return (release == Release::four ? "im4" : "im5") + file_number(file);
}

void erase_input_tables(Database& data, Release release) {
    for (const NatFile file : reading_order) data.erase_work_table(input_name(release, file));
}

// What is done to a line once it has been cut into its fields.

using Field = std::span<char>;

// Blanks at the end are padding and stay, while those before the last character become zeros: "  4
// 2  " becomes "00402  ".
void fill_gaps_with_zeros(Field field) {
    std::ranges::replace(field.first(trim_right({field.data(), field.size()}).size()), ' ', '0');
}

void capitalise(Field field) {
    for (char& letter : field) letter = upper(letter);
}

void blank_out(Field field) {
    std::ranges::fill(field, ' ');
}

struct Amendment {
    Release release;
    NatFile file;
    std::string_view column;
    void (*amend)(Field);
};

constexpr Amendment amendments[] = {
    {Release::six, clients, "suburbr", capitalise},
    {Release::six, postal_details, "suburb", capitalise},
    {Release::five, clients, "pci", blank_out},
    {Release::five, clients, "pcsi", blank_out},
};

/// The two halves are one column, which should read "surname, first name". A gap of blanks before the comma
/// shows that the name stands in its two halves after all, and that the comma is the first name's own.
void split_name(char* row, const Column& surname, const Column& firstname) {
    // Both columns are read as one stretch, so the first name must directly follow the surname in
    // the row. This is a copy, because the puts below write over the same bytes.
    const Text<60> name = std::string_view{row + surname.offset, surname.width + firstname.width};
    const std::size_t comma = name.view().find(',');
    if (comma == std::string_view::npos) return;
    const std::string_view before = trim(name.substr(0, comma));
    // "Smith, Anna" has "Smith" before the comma and is split there. "Smith" padded to its
    // column's width, with "Anna, Maria" in the next, has a run of blanks before the comma, and
    // the row stays as it is.
    if (before.find("  ") != std::string_view::npos) return;
    surname.put(row, before);
    firstname.put(row, trim(name.substr(comma + 1)));
}

using Step = std::function<void(char* row, std::string_view line)>;

// Settles once for a file which changes its rows need. The steps keep references to the columns of
// the layout, which must therefore outlive them.
std::vector<Step> steps_for(Release release, NatFile file, const Layout& layout) {
    std::vector<Step> steps;
    const auto amend = [&](const Column& column, void (*change)(Field)) {
        steps.emplace_back([&column, change](char* row, auto) {
            change({row + column.offset, column.width});
        });
    };
    if (const Column* client = layout.find("client")) amend(*client, fill_gaps_with_zeros);
    for (const Amendment& rule : amendments) {
        if (rule.release == release && rule.file == file) amend(layout.at(rule.column), rule.amend);
    }
    if (file == clients) {
        steps.emplace_back([&surname = layout.at("surname"), &firstname = layout.at("firstname")](
                               char* row, auto) { split_name(row, surname, firstname); });
    }
    if (const Column* vsn = layout.find("vsn")) {
        // A line as we write it has no purchasing contract, and the student number stands in its place.
        steps.emplace_back([vsn, &pci = layout.at("pci")](char* row, std::string_view line) {
            // The line as it was read decides, since the row has its full width whatever came in.
            // With pci at offset 300 and a vsn of 10, say, lines of up to 310 characters have
            // their number moved.
            if (line.size() > pci.offset + vsn->width) return;
            vsn->put(row, pci.in(row));
            pci.put(row, "");
        });
    }
    return steps;
}

void read_lines(LineReader& lines, Release release, NatFile file, TableFile& table, std::size_t line_width) {
    const Layout& layout = table.layout();
    const std::vector<Step> steps = steps_for(release, file, layout);
    std::string row(layout.row_width(), ' ');
    for (std::string_view line; lines.next(line);) {
        // An enrolment's row is wider than its line by the class column. Cutting the line at the
        // file's own width keeps an overlong one from running into that column.
        fill_field(row.data(), row.size(), line.substr(0, line_width));
        // A line with nothing in its first column, such as an empty one, makes no row.
        if (is_blank(layout[0].in(row.data()))) continue;
        for (const Step& step : steps) step(row.data(), line);
        table.append_bytes(row.data());
    }
}

/// The files know no classes. Enrolments that agree in all that a class states are taken to share one, and
/// its code is the start of the module's with a counter that runs over the whole file.
void number_classes(TableFile& table) {
    const Layout& layout = table.layout();
    const Layout grouping =
        layout.only({"tpl", "course", "module", "enrl_start", "enrl_end", "sch_hr", "st_fund"});
    const Column& module = layout.at("module");
    const Column& class_ = layout.at("class");

    std::unordered_map<std::string, std::string> codes;
    // Rows point to their codes, which are finished only when all groups are known. An
    // unordered_map leaves its elements in place as it grows, so the pointers stay good.
    std::vector<const std::string*> code_of_row;
    std::string key;
    for (std::size_t number = 0; number < table.size(); ++number) {
        key.clear();
        // Columns go in at their full width, so that AB beside C cannot pass for A beside BC.
        for (const Column& column : grouping) key += column.in(table.records()[number]);
        code_of_row.push_back(&codes.try_emplace(key, module.in(table.records()[number])).first->second);
    }

    std::vector<decltype(codes)::pointer> in_order;
    in_order.reserve(codes.size());
    for (auto& group : codes) in_order.push_back(&group);
    // Sorting makes the numbers depend on the file's contents alone and not on the order of the
    // hash table.
    sort_by_key(in_order, [](const auto* group) -> std::string_view { return group->first; });
    // Four digits serve up to 9999 classes. From 10000 on every code has five, and keeps one
    // character less of the module's.
    const std::size_t digits = std::max<std::size_t>(4, std::to_string(codes.size()).size());
    for (std::int64_t counter = 0; auto* group : in_order) {
        std::string& code = group->second;
        // In a class column of ten, say, module ABC12 in the third group becomes "ABC12 0003", and
        // the next line makes that ABC1200003.
        code.replace(class_.width - digits, digits, zero_filled(++counter, digits));
        std::ranges::replace(code, ' ', '0');
    }

    // change_each visits the rows in the order of the loop above, marked ones too, so the iterator
    // keeps step with them.
    auto code = code_of_row.begin();
    change_each(table, [&](char* row) { class_.put(row, **code++); });
}

/// Release 4 has the postal details twice, and those of the survey file count.
void update80(TableFile& clients_read, const Records& survey) {
    const Layout& layout = clients_read.layout();
    const Copier copy = Copier::by_name(survey.layout().only({"street", "suburb", "postcode2", "tele_home",
                                                              "tele_work", "mobile", "fax", "email"}),
                                        layout);
    // The steps have filled the client numbers of both files in the same way, so they can be
    // compared as text. Of several rows for one client, only the first is amended.
    const auto first_rows = first_rows_by(clients_read.records(), "client");
    for (std::size_t number = 0; number < survey.size(); ++number) {
        const auto found = first_rows.find(survey.layout().at("client").in(survey[number]));
        if (found == first_rows.end()) continue;
        // Starting from the stored row keeps the columns that the survey file does not replace.
        std::string row{found->second, layout.row_width()};
        copy(survey[number], row.data());
        layout.at("title").put(row.data(), title_for(layout.at("sex").in(row.data())));
        clients_read.update_bytes(found->second, row.data());
    }
}

Verdict check_organisation(const Records& read, const Text<10>& systrog) {
    if (read.size() != 1) return not_one_organisation();
    const Text<10> trog = read.layout().at("trog").in(read[0]);
    // Both are filled up with zeros before they are compared, so 1234 agrees with 0000001234.
    if (!same_organisation(trog, systrog)) return other_organisation(trog, systrog);
    return {};
}

Verdict read_files(Database& data, Release release) {
    const ImportFolder folder{data};
    const std::string extension = file_extension(data.nat00000[Setting::imports].misc2);
    const auto name_of = [&](NatFile file) { return file_name(release, file) + extension; };
    // Looking for all the files first means that a missing one leaves the earlier import's staging
    // tables untouched.
    for (const NatFile file : reading_order) {
        if (!folder.holds(name_of(file))) return folder.missing(name_of(file));
    }

    for (const NatFile file : reading_order) {
        data.erase_work_table(staging_name(file_number(file)));
        std::optional<LineReader> lines;
        // A file that was found above may still fail to open, which is then reported as missing
        // too.
        try {
            lines.emplace(data.disk(), folder.path_of(name_of(file)));
        } catch (const FileError&) {
            return folder.missing(name_of(file));
        }
        Layout layout = layout_as_read(release, file);
        // Taken before the class column is added, because the lines of the file do not have it.
        const std::size_t line_width = layout.row_width();
        if (file == enrolments) layout.add(Class::layout().at("class"));
        TableFile& table = data.new_work_table(input_name(release, file), layout);
        read_lines(*lines, release, file, table, line_width);

        if (file == organisation) {
            if (Verdict refusal = check_organisation(table.records(), data.collection().systrog)) {
                return refusal;
            }
        } else if (file == enrolments) {
            number_classes(table);
        } else if (file == postal_details && release == Release::four) {
            update80(*data.find_work_table(input_name(release, clients)), table.records());
        }
    }
    return {};
}

}  // namespace

Verdict read_nat_files(Database& data, Release release) {
    erase_input_tables(data, release);
    Verdict failure = read_files(data, release);
    // A refusal may come when some files have already been read, and their tables must not remain.
    if (failure) erase_input_tables(data, release);
    return failure;
}

const Records& input_table(Database& data, Release release, NatFile file) {
    const TableFile* table = data.find_work_table(input_name(release, file));
    if (table == nullptr) throw std::logic_error("the files have not been read");
    return table->records();
}

}  // namespace quendra::importing
