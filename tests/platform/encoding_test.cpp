// Windows-1252 and its border with UTF-8.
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

TEST(Encoding, UpperCaseCoversTheAccentedLettersAndNothingElse) {
    EXPECT_EQ(to_utf8(upper(from_utf8("az àéñøþ šœžÿ ß÷µ{`@1"))), "AZ ÀÉÑØÞ ŠŒŽŸ ß÷µ{`@1");
}

}  // namespace
}  // namespace quendra
