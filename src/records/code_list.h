// A list of codes as a box or a check sees it, whichever table it comes from.
#pragma once

#include "records/database.h"

namespace quendra {

/// Like the views that it is made of, it holds no rows and always shows the table as it is now.
class CodeList {
public:
    struct Source {
        Selection by_code;
        Selection by_name;
        std::string_view code;  ///< The columns of the code and of its description.
        std::string_view detail = "detail";
        std::string prefix = {};  ///< What stands before the code in the key of `by_code`.
    };

    explicit CodeList(Source source);

    /// A blank code is in no list.
    bool has(std::string_view code) const { return find(code) != nullptr; }
    /// Blank for a code that is not in the list.
    std::string_view describe(std::string_view code) const;

    /// Only the codes that are wanted. It is asked anew at every use.
    CodeList where(std::function<bool(std::string_view code)> wanted) const;
    /// A short list: it shows these columns in code order, and always opens at its first row.
    CodeList briefly(std::vector<std::string_view> columns) const;
    /// The same, as stored. `rows` are the list's rows in that order.
    CodeList briefly(std::vector<std::string_view> columns, Selection rows) const;

    /// The lists for the user, opening on the nearest code or name; at the top for a blank one.
    Listing by_code(std::string_view near = "") const;
    Listing by_name(std::string_view near = "") const;
    /// The code of a row of one of those lists.
    std::string_view code_of(const char* row) const { return code_->shown(row); }

private:
    const char* find(std::string_view code) const;

    Source source_;
    const Column* code_;
    const Column* detail_;
    std::optional<Selection> brief_rows_;
    std::vector<std::string_view> brief_columns_;
};

enum class FamilyOrder { stored, code };

/// One family of classif2, classif3 or classif8, as a short list of `code` and `detail`.
template <RowType Row>
CodeList family(const Families<Row>& table, std::string_view title, FamilyOrder order = FamilyOrder::stored) {
    const auto in_family = [title = Text<12>{title}](const Row& row) { return row.title == title; };
    const Selection by_code = table.by_codex.where(in_family).selection();
    const Selection listed = order == FamilyOrder::code ? by_code : table.all().where(in_family).selection();
    return CodeList{{by_code, by_code, "code"}}.briefly({"code", "detail"}, listed);
}

/// The rows of a code table that are wanted.
template <RowType Row, auto code, Keys keys>
CodeList codes_of(const CodeTable<Row, code, keys>& table, std::predicate<const Row&> auto wanted) {
    return CodeList{{table.by_code.where(wanted).selection(), table.by_detail.where(wanted).selection(),
                     Row::layout()[0].name}};
}

template <RowType Row, auto code, Keys keys>
CodeList codes_of(const CodeTable<Row, code, keys>& table) {
    return codes_of(table, [](const Row&) { return true; });
}

// An organisation's own rows.
CodeList locations_of(const Database& data, const Text<10>& trog);
CodeList courses_of(const Database& data, const Text<10>& trog);
CodeList modules_of(const Database& data, const Text<10>& trog);

}  // namespace quendra
