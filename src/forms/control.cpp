// A control of a form.
#include "forms/control.h"

namespace quendra {

// Tests the whole input before cutting it to length. With digits and a length of 4, "12345" gives
// "1234", but "1234x" gives nothing, although the x would have been cut off.
std::optional<std::string> parts::Box::admit(std::string_view typed) const {
    const auto refused = [&](char character) {
        // With digits set, a space is refused even where spaces is true.
        return is_control(character) || (digits && !is_digit(character)) || (!spaces && character == ' ');
    };
    if (std::ranges::any_of(typed, refused)) return std::nullopt;
    typed = typed.substr(0, length);
    return upper ? quendra::upper(typed) : std::string{typed};
}

Control::Control(Part part, Live<std::string> text) : part(std::move(part)), text(std::move(text)) {}
Control::Control(const Control&) = default;
Control::Control(Control&&) noexcept = default;
Control& Control::operator=(const Control&) = default;
Control& Control::operator=(Control&&) noexcept = default;
Control::~Control() = default;

}  // namespace quendra
