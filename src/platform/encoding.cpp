// Windows-1252 and its borders with Unicode.
#include "platform/encoding.h"

#include <algorithm>
#include <array>

namespace quendra {
namespace {

// The bytes 0x80 to 0x9F. Every other byte, and each of the five unassigned ones, is its own code point.
constexpr char32_t first_special = 0x80;
// Indexed by the byte less 0x80: 0x85 is entry 5, U+2026. from_unicode() searches the same table
// backwards, so a value that occurred twice would not come back as the same byte.
constexpr std::array<char32_t, 32> specials{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<char, 256> capitals = [] {
    std::array<char, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte) {
        // In both ranges a capital lies 0x20 below its small letter: 0xE9 becomes 0xC9. 0xF7 is
        // left out because it is the division sign, and 0xD7 the multiplication sign.
        const bool small = (byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7);
        table[byte] = static_cast<char>(small ? byte - 0x20 : byte);
    }
    // These four do not lie 0x20 above their capitals, so the loop left them as they were.
    table[0x9A] = '\x8A';  // s with caron
    table[0x9C] = '\x8C';  // oe
    table[0x9E] = '\x8E';  // z with caron
    table[0xFF] = '\x9F';  // y with diaeresis
    return table;
}();

/// Takes one character off the front; of a malformed one it takes the first byte and returns nothing.
std::optional<char32_t> take_character(std::string_view& bytes) {
    // There must be at least one byte: front() of an empty view is undefined.
    const auto lead = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin an overlong one, and
    // a lead above 0xF4 would pass the end of Unicode.
    if (lead < 0xC2 || lead > 0xF4 || bytes.size() < more) return std::nullopt;
    // The mask keeps the lead's own bits, five, four or three for one, two or three more bytes.
    // For E2 82 AC it gives 2, then the loop makes 0x82 and 0x20AC.
    char32_t code_point = lead & (0x3FU >> more);
    for (const unsigned char byte : bytes.substr(0, more)) {
        if ((byte & 0xC0U) != 0x80) return std::nullopt;
        code_point = code_point << 6U | (byte & 0x3FU);
    }
    // The smallest code point that needs each number of further bytes. A lower one is overlong: E0
    // 80 80 would be a second spelling of zero.
    constexpr std::array<char32_t, 4> least{0, 0x80, 0x800, 0x10000};
    const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
    if (code_point < least[more] || code_point > 0x10FFFF || surrogate) return std::nullopt;
    // The further bytes go only now that the character is valid. After a malformed one, decoding
    // resumes right behind its lead byte.
    bytes.remove_prefix(more);
    return code_point;
}

}  // namespace

char upper(char letter) {
    // Where char is signed, a letter from 0x80 up would be a negative index without the cast.
    return capitals[static_cast<unsigned char>(letter)];
}

std::string upper(std::string_view text) {
    std::string result{text};
    for (char& letter : result) letter = upper(letter);
    return result;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return upper(x) == upper(y); });
}

char32_t to_unicode(char character) {
    const char32_t byte = static_cast<unsigned char>(character);
    // For a byte below 0x80 the unsigned subtraction wraps to a huge number, so one comparison
    // checks both ends of the range.
    return byte - first_special < specials.size() ? specials[byte - first_special] : byte;
}

bool is_control(char character) {
    const char32_t code_point = to_unicode(character);
    // Tested on the code point, not the byte: 0x80 is U+20AC and thus text, while the unassigned
    // 0x81 stays U+0081 and counts as a control.
    return code_point < 0x20 || (code_point >= 0x7F && code_point < 0xA0);
}

std::optional<char> from_unicode(char32_t code_point) {
    // Within 0x80 to 0x9F the table decides: U+0081 is found there, but U+0080 is not and gives
    // nothing.
    if (code_point <= 0xFF && code_point - first_special >= specials.size()) {
        return static_cast<char>(code_point);
    }
    const auto* special = std::ranges::find(specials, code_point);
    if (special == specials.end()) return std::nullopt;
    return static_cast<char>(first_special + (special - specials.begin()));
}

std::string to_utf8(std::string_view text) {
    std::string bytes;
    const auto put = [&](char32_t byte) { bytes += static_cast<char>(byte); };
    for (const char character : text) {
        const char32_t code_point = to_unicode(character);
        if (code_point < 0x80) {
            put(code_point);
            continue;
        }
        // Three bytes are enough for the rest, as the largest code point in the table is U+2122.
        if (code_point < 0x800) {
            put(0xC0U | code_point >> 6U);
        } else {
            put(0xE0U | code_point >> 12U);
            put(0x80U | (code_point >> 6U & 0x3FU));
        }
        put(0x80U | (code_point & 0x3FU));
    }
    return bytes;
}

bool is_utf8(std::string_view bytes) {
    while (!bytes.empty()) {
        if (!take_character(bytes)) return false;
    }
    return true;
}

std::string from_utf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) text += from_unicode(take_character(bytes).value_or('?')).value_or('?');
    return text;
}

std::string from_utf16(std::string_view bytes, std::endian order) {
    const auto unit_at = [&](std::size_t at) {
        const char32_t first = static_cast<unsigned char>(bytes[at]);
        const char32_t second = static_cast<unsigned char>(bytes[at + 1]);
        return order == std::endian::big ? first << 8U | second : second << 8U | first;
    };
    const auto is_high_half = [](char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; };
    const auto is_low_half = [](char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; };

    std::string text;
    text.reserve(bytes.size() / 2);
    std::size_t at = 0;
    for (; at + 2 <= bytes.size(); at += 2) {
        const char32_t unit = unit_at(at);
        // The two halves of a surrogate pair are one character, beyond any that Windows-1252 has.
        if (is_high_half(unit) && at + 4 <= bytes.size() && is_low_half(unit_at(at + 2))) at += 2;
        // After a pair, `unit` still holds the high half, so the two units together give a single
        // "?".
        const bool half = is_high_half(unit) || is_low_half(unit);
        text += half ? '?' : from_unicode(unit).value_or('?');
    }
    // An odd length leaves one byte that the loop could not pair.
    if (at < bytes.size()) text += '?';
    return text;
}

bool fits_windows_1252(std::string_view utf8) {
    // A lost character comes back as "?" and differs from the bytes that stood there; a genuine
    // "?" comes back equal.
    return to_utf8(from_utf8(utf8)) == utf8;
}

}  // namespace quendra
