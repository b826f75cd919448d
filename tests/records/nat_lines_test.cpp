// The lines of the NAT files.
#include "records/nat_lines.h"

#include <gtest/gtest.h>

namespace quendra {
namespace {

// A line is cut by position, so one wrong field width would shift the fields after it. The sum of
// the widths catches that for each file and release.
TEST(NatLines, HaveTheLengthsOfTheirReleases) {
    using enum NatFile;
    using Lengths = std::array<std::size_t, 3>;
    // The first three lengths are for writing, the last three for reading, in the order of
    // releases four, five and six. The two differ for locations and clients in releases five and
    // six: a locations line of release five is written with 180 characters but read with 219.
    const std::tuple<NatFile, Lengths, Lengths> written_and_read[] = {
        {organisation, {406, 488, 468}, {406, 488, 468}}, {locations, {118, 180, 184}, {118, 219, 219}},
        {courses, {131, 131, 130}, {131, 131, 130}},      {modules, {129, 129, 124}, {129, 129, 124}},
        {clients, {424, 104, 163}, {424, 169, 178}},      {postal_details, {287, 390, 390}, {287, 390, 390}},
        {disabilities, {12, 12, 12}, {12, 12, 12}},       {prior_education, {13, 13, 13}, {13, 13, 13}},
        {enrolments, {89, 121, 134}, {89, 121, 134}},     {completions, {25, 35, 35}, {25, 35, 35}},
    };
    for (const auto& [file, written, read] : written_and_read) {
        for (const Release release : {Release::four, Release::five, Release::six}) {
            SCOPED_TRACE(file_name(release, file));
            // Release four has place 0, which holds as long as the enumerators have the values 4
            // to 6.
            const int place = static_cast<int>(release) - 4;
            EXPECT_EQ(line_layout(release, file).row_width(), written[place]);
            EXPECT_EQ(layout_as_read(release, file).row_width(), read[place]);
        }
    }
}

}  // namespace
}  // namespace quendra
