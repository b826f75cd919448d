// Numbers as a table stores them.
#include "table/field.h"

#include <stdexcept>

namespace quendra {

std::string format_number(std::int64_t units, int decimals) {
    // One digit more than the decimals leaves a digit before the point: 5 units with two decimals
    // become 005, then 0.05.
    std::string digits = zero_filled(units < 0 ? -units : units, decimals + 1);
    if (decimals > 0) digits.insert(digits.size() - decimals, ".");
    return units < 0 ? "-" + digits : digits;
}

std::optional<std::int64_t> parse_number(std::string_view text, int decimals) {
    text = trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    const std::string_view whole = text.substr(0, text.find('.'));
    std::string fraction{text.substr(std::min(whole.size() + 1, text.size()))};
    constexpr std::size_t most_digits = 18;
    // With at most 18 digits even rounding up gives no more than 10^18, which fits in 64 bits.
    if (!is_digits(std::string{whole} + fraction) || whole.size() + decimals > most_digits)
        return std::nullopt;

    // Keeps one decimal too many to round by. With two decimals 2.345 gives 234 and a 5, so 235.
    // The sign comes last, so -2.345 gives -235.
    fraction.resize(decimals + 1, '0');
    const bool rounds_up = fraction.back() >= '5';
    fraction.pop_back();
    const std::int64_t units = number_in(std::string{whole} + fraction) + (rounds_up ? 1 : 0);
    return negative ? -units : units;
}

void fill_number(char* field, std::size_t width, std::int64_t units, int decimals) {
    const std::string number = format_number(units, decimals);
    // The sign and the point count too: -12.50 needs a width of 6. The field is untouched when
    // this throws.
    if (number.size() > width) {
        throw std::range_error("the number " + number + " is too wide for a column of " +
                               std::to_string(width));
    }
    fill_field(field, width, std::string(width - number.size(), ' ') + number);
}

}  // namespace quendra
