// Blank-padded text.
#include "table/text.h"

namespace quendra {
namespace {

// Never cuts. The smaller of the two lengths is subtracted because sizes are unsigned: a text
// longer than the width would otherwise wrap round to a huge count. "7" at width 4 becomes "0007";
// "12345" stays whole.
std::string filled_in_front(std::string_view text, std::size_t width, char filler) {
    return std::string(width - std::min(width, text.size()), filler).append(text);
}

}  // namespace

std::string padded(std::string_view text, std::size_t width) {
    std::string result{text};
    result.resize(width, ' ');
    return result;
}

std::string zero_filled(std::string_view text, std::size_t width) {
    return filled_in_front(trim(text), width, '0');
}

std::string zero_filled(std::int64_t number, std::size_t width) {
    return filled_in_front(std::to_string(number), width, '0');
}

std::string right_aligned(std::int64_t number, std::size_t width) {
    return filled_in_front(std::to_string(number), width, ' ');
}

}  // namespace quendra
