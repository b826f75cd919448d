// The three kinds of field. Each is exactly the bytes that a table stores for it.
#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <optional>
#include <ostream>

#include "table/text.h"

namespace quendra {

template <class T>
concept TextLike = std::convertible_to<const T&, std::string_view>;

/// What can be asked of a text field. It compares without its trailing blanks, but it converts and
/// concatenates at its full width, so that `systrog + course` is a key.
template <class Field>
class TextField {
public:
    constexpr operator std::string_view() const { return text(); }

    constexpr std::string_view trimmed() const { return trim(text()); }
    constexpr std::string str() const { return std::string{trimmed()}; }
    constexpr std::string_view substr(std::size_t from, std::size_t count = std::string_view::npos) const {
        return text().substr(from, count);
    }
    constexpr char front() const { return text().front(); }
    constexpr std::int64_t number() const { return number_in(text()); }

    constexpr bool blank() const { return is_blank(text()); }
    /// A digit in every position.
    constexpr bool all_digits() const { return is_digits(text()); }
    constexpr bool starts_with(std::string_view start) const { return text().starts_with(start); }
    constexpr bool contains(std::string_view part) const {
        return text().find(part) != std::string_view::npos;
    }
    [[gnu::always_inline]] constexpr bool one_of(const TextLike auto&... codes) const {
        return (equals(codes) || ...);
    }

    [[gnu::always_inline]] friend constexpr bool operator==(const Field& a, const TextLike auto& b) {
        return a.equals(b);
    }
    friend constexpr std::strong_ordering operator<=>(const Field& a, const TextLike auto& b) {
        return compare_padded(a, b);
    }
    friend std::string operator+(const Field& a, const TextLike auto& b) {
        return std::string{a.view()}.append(std::string_view{b});
    }
    friend std::string operator+(std::string a, const Field& b) { return std::move(a.append(b.view())); }
    friend std::ostream& operator<<(std::ostream& out, const Field& field) {
        return out << '"' << trim_right(field) << '"';
    }

private:
    constexpr std::string_view text() const { return static_cast<const Field&>(*this).view(); }
    // Inlined, both lengths are as a rule constants, and this is an instruction or two.
    [[gnu::always_inline]] constexpr bool equals(std::string_view other) const {
        const std::size_t shared = std::min(text().size(), other.size());
        return std::char_traits<char>::compare(text().data(), other.data(), shared) == 0 &&
               is_blank(text().substr(shared)) && is_blank(other.substr(shared));
    }
};

/// Text of a fixed width. A longer value is cut, a shorter one filled with blanks.
template <std::size_t Width>
class Text : public TextField<Text<Width>> {
public:
    constexpr Text() { clear(); }
    constexpr Text(const TextLike auto& text) { fill_field(characters_, Width, text); }

    constexpr std::string_view view() const { return {characters_, Width}; }
    constexpr void clear() { fill_field(characters_, Width, ""); }

private:
    friend class TextRef;
    char characters_[Width];
};

/// The fields one behind the other, as `a + b` but without taking memory: a key for each of a million rows.
template <std::size_t... Widths>
Text<(Widths + ...)> joined(const Text<Widths>&... fields) {
    char characters[(Widths + ...)];
    char* end = characters;
    ((end = std::copy_n(fields.view().data(), Widths, end)), ...);
    return std::string_view{characters, end};
}

/// A reference to a Text of any width: assigning to it changes that Text.
class TextRef : public TextField<TextRef> {
public:
    template <std::size_t Width>
    TextRef(Text<Width>& field) : characters_(field.characters_), width_(Width) {}
    TextRef(const TextRef&) = default;

    const TextRef& operator=(const TextLike auto& text) const {
        fill_field(characters_, width_, text);
        return *this;
    }
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): fill_field() allows overlaps.
    const TextRef& operator=(const TextRef& other) const { return *this = other.view(); }

    std::string_view view() const { return {characters_, width_}; }
    std::size_t width() const { return width_; }
    void clear() const { *this = ""; }

private:
    char* characters_;
    std::size_t width_;
};

constexpr bool is_true(char stored) {
    return stored == 'T' || stored == 't' || stored == 'Y' || stored == 'y';
}

class Logical {
public:
    constexpr Logical() = default;
    constexpr Logical(std::same_as<bool> auto value) : stored_(value ? 'T' : 'F') {}
    constexpr operator bool() const { return is_true(stored_); }

private:
    char stored_ = 'F';
};

// Numbers are exact. They are counted in units of their last decimal place: 12.50 with two decimals is 1250.

std::string format_number(std::int64_t units, int decimals);
/// Further decimals are rounded half away from zero. Nothing when the text is blank or no number.
std::optional<std::int64_t> parse_number(std::string_view text, int decimals);
/// Right-aligns the number in the field, or throws std::range_error: a number is never cut.
void fill_number(char* field, std::size_t width, std::int64_t units, int decimals);

template <std::size_t Width, int Decimals = 0>
class Number {
public:
    Number(std::int64_t units = 0) { fill_number(characters_, Width, units, Decimals); }
    /// A blank field counts as 0.
    std::int64_t units() const { return parse_number({characters_, Width}, Decimals).value_or(0); }

private:
    char characters_[Width];
};

}  // namespace quendra

template <std::size_t Width>
struct std::hash<quendra::Text<Width>> {
    std::size_t operator()(const quendra::Text<Width>& text) const noexcept {
        std::array<std::uint64_t, (Width + 7) / 8> words{};
        std::memcpy(words.data(), text.view().data(), Width);
        std::uint64_t mixed = 0;
        for (const std::uint64_t word : words) {
            mixed = (mixed ^ word) * 0x9E3779B97F4A7C15;
            mixed = (mixed ^ mixed >> 32U) * 0x9E3779B97F4A7C15;
        }
        return mixed ^ mixed >> 32U;
    }
};
