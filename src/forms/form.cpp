// The builders of controls.
#include "forms/form.h"

namespace quendra {

using Style = parts::Choice::Style;

// The box takes as many characters as the field holds, and is drawn as wide, until length() or
// columns() says otherwise.
Box::Box(TextRef field) : Builder({std::make_shared<const TextRef>(field), field.width(), field.width()}) {}

// Both functions keep a reference, so the field has to outlive every copy of the control.
TickBox::TickBox(Live<std::string> caption, Logical& field)
    : Builder({.style = Style::tick_box,
               .field = &field,
               .get = [&field] { return field ? 1 : 0; },
               .set = [&field](int ticked) { field = ticked != 0; }},
              std::move(caption)) {}

DropDown::DropDown(TextRef field, const std::vector<std::string>& entries)
    : Builder({.style = Style::drop_down,
               .entries = entries,
               .field = field.view().data(),
               .get =
                   [field, entries] {
                       // A value outside the list gives -1, and the field keeps it until the user
                       // chooses an entry.
                       const auto entry = std::find(entries.begin(), entries.end(), field);
                       return entry == entries.end() ? -1 : static_cast<int>(entry - entries.begin());
                   },
               .set = [field, entries](int entry) { field = entries.at(entry); }}) {}

// The group counts from 0 and chosen from 1: a chosen of 3 selects entry 2, and 0 selects none.
// Since field is set, the control needs a name unless chosen lies in one of the form's buffers.
Options::Options(int& chosen, std::vector<std::string> captions)
    : Builder({.style = Style::options,
               .entries = std::move(captions),
               .field = &chosen,
               .get = [&chosen] { return chosen - 1; },
               .set = [&chosen](int entry) { chosen = entry + 1; }}) {}

Grid& Grid::choices(const std::string& column, std::vector<std::string> entries) {
    // A second call for the same column replaces its entries.
    part().choices[column] = std::move(entries);
    return *this;
}

}  // namespace quendra
