// Windows-1252, the encoding of every text in the tables and in the program, and its borders with Unicode.
#pragma once

#include <bit>
#include <optional>
#include <string>
#include <string_view>

namespace quendra {

/// Upper case, the accented letters included.
char upper(char letter);
std::string upper(std::string_view text);
bool equal_ignoring_case(std::string_view a, std::string_view b);

char32_t to_unicode(char character);
/// NUL, tab and the other characters that are not text, and the five bytes that stand for no character.
bool is_control(char character);
/// Nothing when Windows-1252 has no such character.
std::optional<char> from_unicode(char32_t code_point);

std::string to_utf8(std::string_view text);
bool is_utf8(std::string_view bytes);
/// What is not UTF-8, or has no place in Windows-1252, becomes "?".
std::string from_utf8(std::string_view bytes);
/// Of two bytes a character, in either order and without a byte-order mark. Any character without a place
/// in Windows-1252, a lone half of a surrogate pair and a byte left over become "?".
std::string from_utf16(std::string_view bytes, std::endian order);
/// Whether from_utf8() keeps every character.
bool fits_windows_1252(std::string_view utf8);

}  // namespace quendra
