// Text and numbers as fields hold them, and copies between layouts.
#include "students.h"
#include "table/copy.h"

namespace quendra {
namespace {

TEST(Fields, TextComparesByUnsignedByteWithoutItsBlanksButJoinsAtFullWidth) {
    const Text<4> code = "AB";
    EXPECT_TRUE(code == "AB" && code == "AB      " && code != " AB" && code != "A");
    // As an unsigned byte "\xC9" is 201 and comes after "z" at 122; as a signed one it would be
    // negative and come first.
    EXPECT_TRUE(code < "ab" && Text<1>{"z"} < "\xC9");
    // "XYZ" is cut to the 2 places of its type, while "AB" brings its two blanks along.
    EXPECT_EQ(code + Text<2>{"XYZ"}, "AB  XY");
}

TEST(Fields, ANumberIsNeverCut) {
    using Fee = Number<6, 2>;
    EXPECT_EQ(Fee{99'999}.units(), 99'999);
    // The sign takes one of the 6 places: 999.99 and -99.99 both fill them.
    EXPECT_EQ(Fee{-9'999}.units(), -9'999);
    EXPECT_THROW(Fee{100'000}, std::range_error);
    EXPECT_THROW(Fee{-10'000}, std::range_error);

    Student row{.fee = 100};
    // 999.995 rounds to 1000.00, which needs 7 places, so the row keeps its fee of 1.00.
    EXPECT_THROW(Student::layout().at("fee").put(bytes_of(row), "999.995"), std::range_error);
    EXPECT_EQ(row.fee.units(), 100);
}

// 1.005 has no exact binary form: by way of a double it would come out as 100 and not 101.
TEST(Fields, NumbersAreReadExactlyAndRoundedAwayFromZero) {
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {" 12 ", 1200},   {".5", 50},      {"+1.", 100}, {"1.005", 101},
        {"-1.005", -101}, {"1.0049", 100}, {"", {}},     {"-", {}},
        {"***", {}},      {"1.2.3", {}},   {"1 2", {}},  {"99999999999999999999", {}},
    };
    for (const auto& [text, units] : cases) EXPECT_EQ(parse_number(text, 2), units) << text;
}

// clang-format off
struct Payment {
    QUENDRA_FIELDS(
        (fee, Text<4>),
        (receipt, Number<3>),
        (name, Text<3>))
};
// clang-format on

TEST(Copies, GoByNameOrByPositionAndLeaveTheRest) {
    // The receipt has no partner and is dropped. Nor has active, which keeps the value of the
    // target row.
    EXPECT_EQ(copy_by_name(Payment{"12.5", 7, "Ann"}, Student{.active = true}), (Student{"Ann", 1250, true}));
    Student placed;
    Copier::by_position(Payment::layout(), Student::layout())(bytes_of(Payment{"12.5", 7, "Tom"}),
                                                              bytes_of(placed));
    // The fee lands in the name and receipt 7 becomes 700 units, while "Tom" leaves active false.
    EXPECT_EQ(placed, (Student{"12.5", 700, false}));
}

}  // namespace
}  // namespace quendra
