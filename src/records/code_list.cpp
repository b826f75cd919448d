// A list of codes.
#include "records/code_list.h"

namespace quendra {
namespace {

// Presents a table's rows as codes through two selections, one by code and one by name, that serve
// lookups and listings. own_rows() narrows both to one trog and makes its text the prefix that
// find() puts before each code. where() and briefly() return changed copies and leave the list
// itself alone.
template <RowType Row, class Key>
CodeList own_rows(const Text<10>& trog, const Tag<Row>& by_key, const Tag<Row>& by_name, Key Row::*key,
                  std::string_view code, std::string_view name) {
    return CodeList{{by_key.starting_with(trog).selection(), by_name.within(key, trog).selection(), code,
                     name, std::string{trog.view()}}};
}

}  // namespace

// The columns are looked up in source_, since the parameter has been moved from by then. This
// needs source_ to stay declared before code_ and detail_.
CodeList::CodeList(Source source)
    : source_(std::move(source)),
      code_(&source_.by_code.layout().at(source_.code)),
      detail_(&source_.by_code.layout().at(source_.detail)) {}

const char* CodeList::find(std::string_view code) const {
    // Without the test for a blank, the bare prefix would be looked up as a key.
    return is_blank(code) ? nullptr : source_.by_code.find(source_.prefix + std::string{code});
}

std::string_view CodeList::describe(std::string_view code) const {
    const char* row = find(code);
    return row == nullptr ? "" : detail_->shown(row);
}

CodeList CodeList::where(std::function<bool(std::string_view)> wanted) const {
    // Captures the column pointer and not `this`, so the new list may outlive the one it was made
    // from.
    const auto filter = [code = code_, wanted = std::move(wanted)](const char* row) {
        return wanted(code->shown(row));
    };
    CodeList fewer = *this;
    fewer.source_.by_code.keep_if(filter);
    fewer.source_.by_name.keep_if(filter);
    // The short list has a selection of its own; left as it was, it would show codes that has()
    // denies.
    if (fewer.brief_rows_) fewer.brief_rows_->keep_if(filter);
    return fewer;
}

CodeList CodeList::briefly(std::vector<std::string_view> columns) const {
    return briefly(std::move(columns), source_.by_code);
}

CodeList CodeList::briefly(std::vector<std::string_view> columns, Selection rows) const {
    CodeList brief = *this;
    brief.brief_columns_ = std::move(columns);
    brief.brief_rows_ = std::move(rows);
    return brief;
}

Listing CodeList::by_code(std::string_view near) const {
    if (brief_rows_) {
        Listing listing = brief_rows_->listing();
        listing.columns = listing.columns.only(brief_columns_);
        return listing;
    }
    // The prefix keeps the search at the list's own rows, as the index holds those of others too.
    return source_.by_code.listing_at(source_.by_code.seek(source_.prefix + std::string{trim(near)}));
}

Listing CodeList::by_name(std::string_view near) const {
    // A short list has just one order, so `near` is dropped here.
    if (brief_rows_) return by_code();
    return source_.by_name.listing_at(source_.by_name.seek(name_key(near)));
}

// The key of by_trogtpl begins with the trog, as own_rows() needs for its selection and its
// prefix.
CodeList locations_of(const Database& data, const Text<10>& trog) {
    return own_rows(trog, data.nat00020.by_trogtpl, data.nat00020.by_tpl_name, &Location::trog, "tpl",
                    "tpl_name");
}

CodeList courses_of(const Database& data, const Text<10>& trog) {
    const Courses& courses = data.nat00030;
    return own_rows(trog, courses.by_trogcourse, courses.by_coursename, &Course::trogcourse, "course",
                    "coursename");
}

CodeList modules_of(const Database& data, const Text<10>& trog) {
    const Modules& modules = data.nat00060;
    return own_rows(trog, modules.by_trogmodule, modules.by_modulename, &Module::trogmodule, "module",
                    "modulename");
}

}  // namespace quendra
