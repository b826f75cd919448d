// Windows-1252 and its borders with UTF-8 and UTF-16.
#include "platform/encoding.h"

#include <gmock/gmock.h>

namespace quendra {
namespace {

TEST(Encoding, EveryByteComesBackFromUtf8) {
    EXPECT_EQ(to_utf8("Zo\xEB O\x92Neil \x80\x9F"), "Zoë O’Neil €Ÿ");
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    EXPECT_EQ(from_utf8(to_utf8(all)), all);
}

TEST(Encoding, WhatHasNoPlaceBecomesAQuestionMark) {
    EXPECT_EQ(from_utf8("Nguyễn 😀"), "Nguy?n ?");
    EXPECT_FALSE(fits_windows_1252("Nguyễn"));
    EXPECT_TRUE(fits_windows_1252("Zoë?"));
    // A lone byte, a character cut short, an overlong one and a surrogate.
    for (const char* bytes : {"Zo\xEB y", "\xE2\x82", "\xE0\x80\xAF", "\xED\xA0\x80"}) {
        EXPECT_FALSE(is_utf8(bytes) || fits_windows_1252(bytes)) << bytes;
    }
}

TEST(Encoding, Utf16IsReadInEitherByteOrder) {
    using namespace std::string_view_literals;
    EXPECT_EQ(from_utf16("Z\0o\0\xEB\0\xAC\x20"sv, std::endian::little), "Zo\xEB\x80");
    EXPECT_EQ(from_utf16("\0Z\0o\0\xEB\x20\xAC"sv, std::endian::big), "Zo\xEB\x80");
    // A surrogate pair, a lone first half, a lone second half and a byte left over.
    EXPECT_EQ(from_utf16("\xD8\x3D\xDE\x00\xD8\x3D\0A\xDE\x00\0"sv, std::endian::big), "??A??");
}

TEST(Encoding, UpperCaseCoversTheAccentedLettersAndNothingElse) {
    EXPECT_EQ(to_utf8(upper(from_utf8("az àéñøþ šœžÿ ß÷µ{`@1"))), "AZ ÀÉÑØÞ ŠŒŽŸ ß÷µ{`@1");
}

}  // namespace
}  // namespace quendra
