// The coded fields of an enrolment.
#include "enrolments/code_boxes.h"

namespace quendra::enrolments {

// Gives coded fields their tooltip text and corrects what was typed in them, writing straight to
// the field that the box edits.
Live<std::string> CodeBox::described_or(std::string otherwise) const {
    // The description is fetched at each call, so the tooltip follows the field.
    return [detail = description(), otherwise = std::move(otherwise)] {
        return detail().empty() ? otherwise : detail();
    };
}

void CodeBox::complete_with_zero() const {
    if (field_.trimmed().size() == 1) field_ = field_.str() + "0";
}

void CodeBox::replace_unless(bool accepted, std::string_view title) const {
    if (!accepted && !field_.blank() && choose(title, Pick::with_cancel) == nullptr) field_.clear();
}

CodeList local_funds(const Database& data) {
    return codes_of(data.l_fund).briefly({"local_fund", "detail"});
}

}  // namespace quendra::enrolments
