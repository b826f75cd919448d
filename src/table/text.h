// Blank-padded text: the rules that every field and every key follows.
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/encoding.h"

namespace quendra {

constexpr std::string_view trim_right(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

constexpr std::string_view trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return trim_right(text);
}

constexpr bool is_blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

constexpr bool is_digit(char character) {
    return character >= '0' && character <= '9';
}

/// Digits and nothing else, and at least one.
constexpr bool is_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), is_digit);
}

/// The digits that stand first, after any blanks, as a number; 0 when there are none.
constexpr std::int64_t number_in(std::string_view text) {
    constexpr std::size_t most_digits = 18;
    std::int64_t number = 0;
    for (const char digit : trim(text).substr(0, most_digits)) {
        if (!is_digit(digit)) break;
        number = number * 10 + (digit - '0');
    }
    return number;
}

/// Orders by unsigned byte, the shorter text filled up with blanks.
constexpr std::strong_ordering compare_padded(std::string_view a, std::string_view b) {
    const std::size_t shared = std::min(a.size(), b.size());
    if (const int order = a.substr(0, shared).compare(b.substr(0, shared))) return order <=> 0;
    for (const unsigned char rest : a.substr(shared)) {
        if (rest != ' ') return rest <=> ' ';
    }
    for (const unsigned char rest : b.substr(shared)) {
        if (rest != ' ') return ' ' <=> rest;
    }
    return std::strong_ordering::equal;
}

/// Puts the text into `width` characters: cut, or filled with blanks. The two may overlap.
constexpr void fill_field(char* field, std::size_t width, std::string_view text) {
    const std::size_t kept = std::min(width, text.size());
    std::char_traits<char>::move(field, text.data(), kept);
    std::char_traits<char>::assign(field + kept, width - kept, ' ');
}

/// Cut or filled with blanks to exactly that width.
std::string padded(std::string_view text, std::size_t width);
/// Trimmed, with zeros in front up to that width; never cut. A blank text becomes all zeros.
std::string zero_filled(std::string_view text, std::size_t width);
std::string zero_filled(std::int64_t number, std::size_t width);
/// With blanks in front up to that width; never cut.
std::string right_aligned(std::int64_t number, std::size_t width);

}  // namespace quendra
