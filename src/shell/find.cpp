// The find dialog.
#include "shell/find.h"

#include "shell/browse.h"
#include "shell/buttons.h"

namespace quendra {
namespace {

/// One table as the dialog searches it.
struct Search {
    std::string sel_title;
    std::string prompt;
    std::string prefix;  ///< What stands before the identifier in the key.
    Selection by_id;
    Selection by_name;
    std::string_view id;  ///< The identifier's column.
    /// The name's column or, for a client, its two columns.
    std::vector<std::string_view> name;
};

class FindDialog {
public:
    FindDialog(Desk& desk, Search search, const char* shown)
        : desk_(desk),
          search_(std::move(search)),
          id_(search_.by_id.layout().at(search_.id)),
          name_(search_.by_id.layout().only(search_.name)),
          listed_(search_.by_id),
          sel_label2_(id_.in(shown)) {
        for (const Column& part : name_) sel_label4_ = sel_label4_.str().append(trim(part.in(shown)));
    }

    const char* run() {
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
        const std::string key = search_.prefix + padded(sel_label2_, id_.width);
        listed_ = search_.by_id;
        finish(listed_.find(key), key);
    }

    void find_by_name() {
        const std::string name = name_key(sel_label4_);
        listed_ = search_.by_name;
        const char* hit = name.empty() ? nullptr : listed_.find(name);
        for (std::size_t split = 1; name_.size() > 1 && hit == nullptr && split < name.size(); ++split) {
            hit = listed_.find(std::string{name}.insert(split, " "));
        }
        finish(hit, name);
    }

    void find_part_of_name() {
        if (!sel_label4_.blank()) {
            listed_ = search_.by_name;
            listed_.keep_if([this, part = name_key(sel_label4_)](const char* row) {
                std::string name;
                for (const Column& column : name_) name += column.in(row);
                return upper(name).find(part) != std::string::npos;
            });
        }
        finish(nullptr, "");
    }

    /// Without a hit the user picks from the list, which opens near what was sought.
    void finish(const char* hit, std::string_view sought) {
        found_ = hit ? hit
                     : pick_row(desk_, listed_.listing_at(listed_.seek(sought)), search_.sel_title,
                                Pick::with_cancel);
        if (found_ != nullptr) desk_.close();
    }

    Desk& desk_;
    const Search search_;
    const Column& id_;
    const Layout name_;
    Selection listed_;
    Text<12> sel_label2_;
    Text<60> sel_label4_;
    const char* found_ = nullptr;
};

template <RowType Row>
const Row* find1(Desk& desk, Search search, const Row& shown) {
    return row_at<Row>(FindDialog{desk, std::move(search), bytes_of(shown)}.run());
}

constexpr const char* course_prompt = "Enter Course_id or Coursename to search";
constexpr const char* module_prompt = "Enter Module_id or Modulename to search";

}  // namespace

const Course* find_course(Desk& desk, const Database& data, const Course& shown) {
    const std::string systrog{data.collection().systrog.view()};
    const Courses& table = data.nat00030;
    return find1(desk,
                 {"Find an existing course",
                  course_prompt,
                  systrog,
                  table.by_trogcourse.starting_with(systrog).selection(),
                  table.by_coursename.within(&Course::trogcourse, systrog).selection(),
                  "course",
                  {"coursename"}},
                 shown);
}

const Course* find_accredited_course(Desk& desk, const Database& data, const Course& shown) {
    return find1(desk,
                 {"Find an accrediated course",
                  course_prompt,
                  "",
                  data.acc00030.by_course.selection(),
                  data.acc00030.by_coursename.selection(),
                  "course",
                  {"coursename"}},
                 shown);
}

const Module* find_module(Desk& desk, const Database& data, const Module& shown) {
    const std::string systrog{data.collection().systrog.view()};
    const Modules& table = data.nat00060;
    return find1(desk,
                 {"Find an existing module",
                  module_prompt,
                  systrog,
                  table.by_trogmodule.starting_with(systrog).selection(),
                  table.by_modulename.within(&Module::trogmodule, systrog).selection(),
                  "module",
                  {"modulename"}},
                 shown);
}

const Module* find_accredited_module(Desk& desk, const Database& data, const Module& shown) {
    return find1(desk,
                 {"Find an accrediated module",
                  module_prompt,
                  "",
                  data.acc00060.by_module.selection(),
                  data.acc00060.by_modulename.selection(),
                  "module",
                  {"modulename"}},
                 shown);
}

const Class* find_class(Desk& desk, const Database& data, const Class& shown) {
    const std::string sysclass = data.collection().sysclass();
    const Classes& table = data.nat00070;
    return find1(desk,
                 {"Find a particular class",
                  "Enter Class_id  or Classname, then press the associated button",
                  sysclass,
                  table.by_class_key.starting_with(sysclass).selection(),
                  table.by_classname.within(&Class::class_key, sysclass).selection(),
                  "class",
                  {"classname"}},
                 shown);
}

const Client* find_client(Desk& desk, const Database& data, const Client& shown) {
    const std::string systrog{data.collection().systrog.view()};
    const Clients& table = data.nat00080;
    return find1(desk,
                 {"Find a particular client",
                  "Enter Client_id  or Surname + Firstname, then press the associated button",
                  systrog,
                  table.by_trogclient.starting_with(systrog).selection(),
                  table.by_name.within(&Client::trogclient, systrog).selection(),
                  "client",
                  {"surname", "firstname"}},
                 shown);
}

}  // namespace quendra
