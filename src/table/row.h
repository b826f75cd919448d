// Row types: one declaration gives both the struct and its layout.
//
//     struct LocalFund {
//         QUENDRA_FIELDS(
//             (local_fund, Text<3>),
//             (detail, Text<30>))
//     };
//
// A column whose name is a keyword is declared with an underscore behind it: `class_` is the column "class".
#pragma once

#include <cstring>
#include <type_traits>

#include "table/field.h"
#include "table/layout.h"

#define QUENDRA_FIELDS(...)                                                                 \
    QUENDRA_EACH(QUENDRA_MEMBER, __VA_ARGS__)                                               \
    static const ::quendra::Layout& layout() {                                              \
        static const ::quendra::Layout columns =                                            \
            ::quendra::detail::layout_of({QUENDRA_EACH(QUENDRA_DECLARATION, __VA_ARGS__)}); \
        return columns;                                                                     \
    }

#define QUENDRA_MEMBER(name, ...) __VA_ARGS__ name{};
#define QUENDRA_DECLARATION(name, ...) ::quendra::detail::declare(#name, std::type_identity<__VA_ARGS__>{}),

// Applies a macro to each of up to 80 parenthesised argument lists.
#define QUENDRA_EACH(macro, ...) QUENDRA_SCAN64(QUENDRA_EACH_STEP(macro, __VA_ARGS__, ))
#define QUENDRA_EACH_STEP(macro, first, ...) \
    macro first __VA_OPT__(QUENDRA_EACH_AGAIN QUENDRA_NO_ARGUMENTS(macro, __VA_ARGS__))
#define QUENDRA_EACH_AGAIN() QUENDRA_EACH_STEP
#define QUENDRA_NO_ARGUMENTS ()
#define QUENDRA_SCAN64(...) QUENDRA_SCAN16(QUENDRA_SCAN16(QUENDRA_SCAN16(QUENDRA_SCAN16(__VA_ARGS__))))
#define QUENDRA_SCAN16(...) QUENDRA_SCAN4(QUENDRA_SCAN4(QUENDRA_SCAN4(QUENDRA_SCAN4(__VA_ARGS__))))
#define QUENDRA_SCAN4(...) QUENDRA_SCAN(QUENDRA_SCAN(QUENDRA_SCAN(QUENDRA_SCAN(__VA_ARGS__))))
#define QUENDRA_SCAN(...) __VA_ARGS__

namespace quendra {

/// A struct that is nothing but the fields of its layout, byte for byte as a table stores them.
template <class Row>
concept RowType = std::is_trivially_copyable_v<Row> && alignof(Row) == 1 &&
                  std::is_same_v<decltype(Row::layout()), const Layout&>;

template <RowType Row>
const char* bytes_of(const Row& row) {
    return reinterpret_cast<const char*>(&row);
}

template <RowType Row>
char* bytes_of(Row& row) {
    return reinterpret_cast<char*>(&row);
}

/// Null stays null.
template <RowType Row>
const Row* row_at(const char* bytes) {
    return reinterpret_cast<const Row*>(bytes);
}

template <RowType Row>
bool operator==(const Row& a, const Row& b) {
    return std::memcmp(&a, &b, sizeof(Row)) == 0;
}

namespace detail {

struct Declaration {
    const char* name;
    ColumnType type;
    std::size_t width;
    int decimals;
};

template <std::size_t Width>
constexpr Declaration declare(const char* name, std::type_identity<Text<Width>>) {
    return {name, ColumnType::text, Width, 0};
}

template <std::size_t Width, int Decimals>
constexpr Declaration declare(const char* name, std::type_identity<Number<Width, Decimals>>) {
    return {name, ColumnType::number, Width, Decimals};
}

constexpr Declaration declare(const char* name, std::type_identity<Logical>) {
    return {name, ColumnType::logical, 1, 0};
}

Layout layout_of(std::initializer_list<Declaration> fields);

}  // namespace detail
}  // namespace quendra
