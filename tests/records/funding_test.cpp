// The groups of state funding codes.
#include "records/funding.h"

#include <gmock/gmock.h>

namespace quendra {
namespace {

/// Those of a few telling codes that are in the group; a blank one shows as "[]".
std::string members(bool (*in_group)(const FundingCode&)) {
    std::string found;
    for (const std::string code :
         {"", "P", "PSG", "L", "LX", "QIL", "T", "TX", "SSG", "F", "Z", "Z36", "Z55"}) {
        if (in_group(code)) found += "[" + code + "]";
    }
    return found;
}

TEST(Funding, GroupsGoByWholeCodesByFirstLettersOrByContainment) {
    EXPECT_EQ(members(in_delta_group), "[L][LX][QIL][Z55]");
    EXPECT_EQ(members(in_skillsvic_contract_group), "[PSG][L][T][TX][Z55]");
    EXPECT_EQ(members(in_skillsvic_schedule_group), "[PSG][T][TX]");
    EXPECT_EQ(members(in_fee_for_service_group), "[SSG][F][Z36]");
    EXPECT_EQ(members(in_hours_attended_group), "[PSG][L][T][Z][Z55]");
}

}  // namespace
}  // namespace quendra
