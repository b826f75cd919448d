// The find dialog.
#include "shell/find.h"

#include "shell/browse.h"
#include "shell/buttons.h"

namespace quendra {
namespace {

/// The rows that are searched, in both orders.
struct Scope {
    // The rows in identifier order; find_by_id searches these, and the dialog starts with them
    // listed.
    Selection by_id;
    Selection by_name;
    // The accredited tables leave it empty, so there the padded identifier alone is the key.
    std::string prefix = {};  ///< What stands before the identifier in the key.
};

/// The rows of one organisation or collection.
template <RowType Row, class Key>
Scope own(std::string_view prefix, Key Row::*key, const Tag<Row>& by_key, const Tag<Row>& by_name) {
    // As a rule the table holds nobody else's rows, and a list by name then need not look at each.
    const auto is_own = [&](const Row* row) { return row != nullptr && (row->*key).starts_with(prefix); };
    // The tag is in key order, so if its first and last rows both start with the prefix, the rows
    // between them do too. An empty table has neither row and takes the filtered path below, which
    // is harmless.
    const bool all_own = is_own(by_key.with_marked().first()) && is_own(by_key.with_marked().last());
    return {by_key.starting_with(prefix).selection(),
            all_own ? by_name.selection() : by_name.within(key, prefix).selection(), std::string{prefix}};
}

/// One table as the dialog searches it.
struct Search {
    std::string sel_title;
    std::string prompt;
    Scope rows;
    std::string_view id;  ///< The identifier's column.
    /// The name's column or, for a client, its two columns.
    std::vector<std::string_view> name;
};

// Each button handler sets listed_ to the order it searches and ends in finish(), which sets
// found_ and closes the form once there is a row. If no row is chosen, the form stays open for
// another try.
class FindDialog {
public:
    FindDialog(Desk& desk, Search search, const char* shown)
        : desk_(desk),
          search_(std::move(search)),
          id_(search_.rows.by_id.layout().at(search_.id)),
          name_(search_.rows.by_id.layout().only(search_.name)),
          listed_(search_.rows.by_id),
          sel_label2_(id_.in(shown)) {
        // A client's surname and first name are joined without a blank: SMITH and JOHN show as
        // SMITHJOHN. find_by_name() copes with that by trying the blank in each place.
        for (const Column& part : name_) sel_label4_ = sel_label4_.str().append(trim(part.in(shown)));
    }

    // Returns the row's bytes, or null when the form was closed without a row, since found_ is
    // then still null.
    const char* run() {
        // The identifier wins when both boxes are filled. The box starts with the identifier of
        // the row shown, so the user has to empty it before a plain click searches by name.
        desk_.show(Form{
            .caption = search_.sel_title,
            .body = {Group{search_.prompt,
                           {Line{Label{"Id"}, Box{sel_label2_}.named("sel_label2").upper()},
                            Line{Label{"Name"}, Box{sel_label4_}.named("sel_label4").upper()}}}},
            .buttons = {Button{Picture::find,
                               "Lclick  by Id or Name (as the specified field), Rclick by Partial search - "
                               "on name only."}
                            .primary()
                            .on_click([this] { sel_label2_.blank() ? find_by_name() : find_by_id(); })
                            .on_right_click([this] { find_part_of_name(); }),
                        cancel_button(desk_)},
            .close_box = false,
        });
        return found_;
    }

private:
    void find_by_id() {
        // The key is compared at the column's full width, so a short identifier is padded to
        // id_.width before the search.
        const std::string key = search_.rows.prefix + padded(sel_label2_, id_.width);
        listed_ = search_.rows.by_id;
        finish(listed_.find(key), key);
    }

    void find_by_name() {
        // An empty name finds nothing and goes straight to the list.
        const std::string name = name_key(sel_label4_);
        listed_ = search_.rows.by_name;
        const char* hit = name.empty() ? nullptr : listed_.find(name);
        // Only a client has two name columns. If the text as typed has no hit, a blank is tried
        // after each character in turn: for SMITHJOHN, "S MITHJOHN" comes first and "SMITH JOHN"
        // is the fifth try. The first hit ends the loop.
        for (std::size_t split = 1; name_.size() > 1 && hit == nullptr && split < name.size(); ++split) {
            hit = listed_.find(std::string{name}.insert(split, " "));
        }
        finish(hit, name);
    }

    void find_part_of_name() {
        // With a blank name box nothing is filtered, and the list is whatever the previous search
        // left in listed_, or the identifier order if there was none.
        if (!sel_label4_.blank()) {
            listed_ = search_.rows.by_name;
            // The part may stand anywhere in the name: ITH keeps SMITH. Both sides must be in
            // upper case for the comparison to work.
            listed_.keep_if([this, part = name_key(sel_label4_)](const char* row) {
                std::string name;
                for (const Column& column : name_) name += column.in(row);
                return upper(name).find(part) != std::string::npos;
            });
        }
        // This search never counts as a hit, so even a single remaining row is offered in the list
        // for the user to pick.
        finish(nullptr, "");
    }

    /// Without a hit the user picks from the list, which opens near what was sought.
    void finish(const char* hit, std::string_view sought) {
        // The list comes from listed_, so the caller must have set it to the order that the sought
        // text belongs to; otherwise seek() looks for a name among identifiers.
        found_ = hit ? hit
                     : pick_row(desk_, listed_.listing_at(listed_.seek(sought)), search_.sel_title,
                                Pick::with_cancel);
        // Cancelling the list gives null and leaves the find form open.
        if (found_ != nullptr) desk_.close();
    }

    Desk& desk_;
    // Must stay declared ahead of the members below: id_, name_ and listed_ are initialised from
    // it, and the two boxes from id_ and name_.
    const Search search_;
    const Column& id_;
    const Layout name_;
    Selection listed_;
    Text<12> sel_label2_;
    Text<60> sel_label4_;
    const char* found_ = nullptr;
};

// Row must be the type of the rows in the search, because the dialog reads the shown row through
// their layout and its result is taken as a Row.
template <RowType Row>
const Row* find1(Desk& desk, Search search, const Row& shown) {
    return row_at<Row>(FindDialog{desk, std::move(search), bytes_of(shown)}.run());
}

constexpr const char* course_prompt = "Enter Course_id or Coursename to search";
constexpr const char* module_prompt = "Enter Module_id or Modulename to search";
constexpr const char* class_prompt = "Enter Class_id  or Classname, then press the associated button";
constexpr const char* client_prompt =
    "Enter Client_id  or Surname + Firstname, then press the associated button";

}  // namespace

const Course* find_course(Desk& desk, const Database& data, const Course& shown) {
    const Courses& table = data.nat00030;
    const Scope rows =
        own(data.collection().systrog, &Course::trogcourse, table.by_trogcourse, table.by_coursename);
    return find1(desk, {"Find an existing course", course_prompt, rows, "course", {"coursename"}}, shown);
}

// These rows are not narrowed to an organisation; the whole table is searched, and the key is the
// course alone.
const Course* find_accredited_course(Desk& desk, const Database& data, const Course& shown) {
    const AccreditedCourses& table = data.acc00030;
    const Scope rows{table.by_course.selection(), table.by_coursename.selection()};
    return find1(desk, {"Find an accrediated course", course_prompt, rows, "course", {"coursename"}}, shown);
}

const Module* find_module(Desk& desk, const Database& data, const Module& shown) {
    const Modules& table = data.nat00060;
    const Scope rows =
        own(data.collection().systrog, &Module::trogmodule, table.by_trogmodule, table.by_modulename);
    return find1(desk, {"Find an existing module", module_prompt, rows, "module", {"modulename"}}, shown);
}

const Module* find_accredited_module(Desk& desk, const Database& data, const Module& shown) {
    const AccreditedModules& table = data.acc00060;
    const Scope rows{table.by_module.selection(), table.by_modulename.selection()};
    return find1(desk, {"Find an accrediated module", module_prompt, rows, "module", {"modulename"}}, shown);
}

// Classes are narrowed by the collection's class prefix, where courses, modules and clients use
// the organisation alone.
const Class* find_class(Desk& desk, const Database& data, const Class& shown) {
    const Classes& table = data.nat00070;
    const Scope rows =
        own(data.collection().sysclass(), &Class::class_key, table.by_class_key, table.by_classname);
    return find1(desk, {"Find a particular class", class_prompt, rows, "class", {"classname"}}, shown);
}

// Giving two name columns is what turns on the search for the missing blank in find_by_name().
const Client* find_client(Desk& desk, const Database& data, const Client& shown) {
    const Clients& table = data.nat00080;
    const Scope rows =
        own(data.collection().systrog, &Client::trogclient, table.by_trogclient, table.by_name);
    return find1(desk, {"Find a particular client", client_prompt, rows, "client", {"surname", "firstname"}},
                 shown);
}

}  // namespace quendra
