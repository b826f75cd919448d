// The lines of the AVETMISS NAT text files. Each file is one table of columns in line order, in which a
// column that not every line has says where it belongs.
#include "records/nat_lines.h"

#include <span>

#include "table/text.h"

namespace quendra {
namespace {

// A set of the ways in which a line occurs: each release as it is written, and as it is read.
using Uses = unsigned;
// Each use is a bit of its own, so that sets are joined with `|` and tested with `&`. A new
// release needs two new bits and a place in `written` and `read`.
constexpr Uses written4 = 1, written5 = 2, written6 = 4, read4 = 8, read5 = 16, read6 = 32;
// These join the two directions of one release; the next line joins the releases of one direction.
constexpr Uses r4 = written4 | read4, r5 = written5 | read5, r6 = written6 | read6;
constexpr Uses written = written4 | written5 | written6, read = read4 | read5 | read6;

// The order of the columns in a table is their order in the line, so a changed width or place
// shifts all that follows. A column that names no uses belongs to every line.
struct LineColumn {
    std::string_view name;
    std::size_t width;
    Uses uses = written | read;
};

// clang-format off
constexpr LineColumn nat00010[] = {
    {"trog", 10},
    {"trog_name", 100},
    {"trog_sname", 20, r4 | r5},
    {"organ_type", 2, r5 | r6},
    {"address_12", 100},
    {"address_3", 50},
    {"postcode", 4},
    {"state_id", 2},
    {"contact", 60},
    {"phone", 20},
    {"fax", 20},
    {"email", 80, r5 | r6},
    {"systemname", 20},
};

// `suburb` and `country` each stand twice, with uses that do not overlap, so no single layout
// holds either name twice. A written release 5 line is 180 characters; as read it goes on with the
// 35 of `suburb` and the 4 of `country`, to 219.
constexpr LineColumn nat00020[] = {
    {"trog", 10, r5 | r6},
    {"tpl", 10},
    {"tpl_type", 2, r4},
    {"tpl_name", 100},
    {"postcode", 4},
    {"state_id", 2},
    {"suburb", 50, written5 | written6},
    {"address", 50, read5 | read6},
    {"country", 4, r6},
    {"st_local", 4, r5 | r6},
    {"suburb", 35, read5 | read6},
    {"country", 4, read5},
};

// The occupation column changes its code and its width, so `vet_flag` starts at offset 130 in
// releases 4 and 5 but at 129 in release 6.
constexpr LineColumn nat00030[] = {
    {"course", 10},
    {"coursename", 100},
    {"curr_hr", 4},
    {"recognite", 2},
    {"qual", 3},
    {"q_foe", 4},
    {"asco", 7, r4 | r5},
    {"anzsco", 6, r6},
    {"vet_flag", 1},
};

// The columns that release 6 lacks are the last two, so the positions before them are the same in
// every release.
constexpr LineColumn nat00060[] = {
    {"m_u_flag", 1},
    {"module", 12},
    {"modulename", 100},
    {"m_foe", 6},
    {"vet_flag", 1},
    {"curr_hr", 4},
    {"unsup_hr", 4, r4 | r5},
    {"acfe", 1, r4 | r5},
};

// `name` covers the same 60 characters as the two halves that are read, so everything after it
// keeps its place. In release 6 `vsn` starts at offset 154 when written, but at 169 when read,
// after the 15 characters of `pci` and `pcsi`.
constexpr LineColumn nat00080[] = {
    {"client", 10},
    {"name", 60, written},
    {"surname", 30, read},
    {"firstname", 30, read},
    {"hsl", 2},
    {"hsl_year", 4},
    {"sex", 1},
    {"birthdate", 8},
    {"postcode", 4},
    {"atsi", 1},
    {"language", 4},
    {"labour_fs", 2},
    {"country", 4},
    {"disab_flag", 1},
    {"prior_edu", 1},
    {"atschool", 1},
    {"eng_spoken", 1},
    {"suburbr", 50, r6 | read5},
    {"pci", 12, read5 | read6},
    {"pcsi", 3, read5 | read6},
    {"vsn", 9, r6},
    {"title", 4, r4},
    {"street", 100, r4},
    {"suburb", 50, r4},
    {"postcode2", 4, r4},
    {"state_id", 2, r4},
    {"tele_home", 20, r4},
    {"tele_work", 20, r4},
    {"mobile", 20, r4},
    {"fax", 20, r4},
    {"email", 80, r4},
};

// Used for releases 5 and 6. The name fields are 40 wide here, against 30 in the client file.
constexpr LineColumn nat00085[] = {
    {"client", 10},
    {"title", 4},
    {"firstname", 40},
    {"surname", 40},
    {"street", 100},
    {"suburb", 50},
    {"postcode2", 4},
    {"state_id", 2},
    {"tele_home", 20},
    {"tele_work", 20},
    {"mobile", 20},
    {"email", 80},
};

// The columns name no uses because the table is chosen only for release 4. Their order and widths
// differ from `nat00085`: `postcode2` takes 6 characters, not 4.
constexpr LineColumn out_surv[] = {
    {"client", 10},
    {"firstname", 30},
    {"surname", 30},
    {"street", 50},
    {"suburb", 50},
    {"postcode2", 6},
    {"tele_home", 20},
    {"add_flag", 1},
    {"tele_work", 20},
    {"mobile", 20},
    {"fax", 20},
    {"email", 30},
};

constexpr LineColumn nat00090[] = {
    {"client", 10},
    {"disable", 2},
};

constexpr LineColumn nat00100[] = {
    {"client", 10},
    {"prior_ach", 3},
};

// `st_reason` comes before `vetis` in release 6 but after `st_fund` in release 5. Its two entries
// must keep separate uses, or one line would hold the field twice.
constexpr LineColumn nat00120[] = {
    {"tpl", 10},
    {"client", 10},
    {"module", 12},
    {"course", 10},
    {"enrl_start", 8},
    {"enrl_end", 8},
    {"dsi", 2},
    {"outcome", 2},
    {"sch_hr", 4},
    {"funding", 2},
    {"commence", 1},
    {"contractid", 10, r5 | r6},
    {"client_app", 10, r5 | r6},
    {"st_reason", 2, r6},
    {"vetis", 1, r6},
    {"pr_outcome", 3},
    {"st_fund", 3},
    {"st_reason", 2, r5},
    {"tution_fee", 4, r5 | r6},
    {"fee_type", 1},
    {"local_fund", 3, r4},
    {"delta_id", 10, r4},
    {"pci", 12, r5 | r6},
    {"pcsi", 3, r5 | r6},
    {"hourattend", 4, r5 | r6},
    {"crscomm", 8, r6},
    {"eligexem", 1, r6},
    {"vetfeeh", 1, r6},
    {"anzsic", 2, r6},
};

// A release 4 line starts with the course and does not name the organisation.
constexpr LineColumn nat00130[] = {
    {"trog", 10, r5 | r6},
    {"course", 10},
    {"client", 10},
    {"compl_year", 4},
    {"issue_flag", 1},
};
// clang-format on

constexpr bool is_out_surv(Release release, NatFile file) {
    return release == Release::four && file == NatFile::postal_details;
}

std::span<const LineColumn> columns_of(Release release, NatFile file) {
    // This test has to come before the switch, which knows only the file and would give `nat00085`
    // for release 4 as well.
    if (is_out_surv(release, file)) return out_surv;
    switch (file) {
    case NatFile::organisation: return nat00010;
    case NatFile::locations: return nat00020;
    case NatFile::courses: return nat00030;
    case NatFile::modules: return nat00060;
    case NatFile::clients: return nat00080;
    case NatFile::postal_details: return nat00085;
    case NatFile::disabilities: return nat00090;
    case NatFile::prior_education: return nat00100;
    case NatFile::enrolments: return nat00120;
    case NatFile::completions: return nat00130;
    }
    // Reached only by a value that is none of the named files; the layout is then empty.
    return {};
}

Layout layout_for(Release release, NatFile file, Uses direction) {
    // One direction and one release have exactly one bit in common: `written` and `r5` leave
    // `written5`, which is 2.
    const Uses use = direction & (release == Release::four ? r4 : release == Release::five ? r5 : r6);
    Layout layout;
    for (const LineColumn& column : columns_of(release, file)) {
        // The columns are added in table order. For a written release 5 line, `vsn` with its uses
        // 36 (4 and 32) has no bit in common with 2 and is left out.
        if ((column.uses & use) != 0) layout.add({.name = std::string{column.name}, .width = column.width});
    }
    return layout;
}

}  // namespace

std::string file_number(NatFile file) {
    return zero_filled(static_cast<int>(file), 5);
}

std::string file_name(Release release, NatFile file) {
    return is_out_surv(release, file) ? "OUT_SURV" : "NAT" + file_number(file);
}

std::string file_extension(std::string_view setting) {
    // The blank test comes first, so a setting of spaces becomes "TXT" and not a lone dot. " csv "
    // becomes ".csv", with its case kept.
    const std::string extension{is_blank(setting) ? "TXT" : trim(setting)};
    return extension.starts_with('.') ? extension : '.' + extension;
}

Layout line_layout(Release release, NatFile file) {
    return layout_for(release, file, written);
}

Layout layout_as_read(Release release, NatFile file) {
    return layout_for(release, file, read);
}

}  // namespace quendra
