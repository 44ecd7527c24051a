#include "chart/zones.h"

#include <gtest/gtest.h>

namespace zodiara {
namespace {

TEST(ZoneTables, HoldTheSeventyOneZonesWithSlot71Empty) {
    ZoneTables t;
    InitZoneTables(t);
    EXPECT_EQ(t.ZoneNameTable[0], "Alaska/Hawaii Daylight Time,AHDT,-9.0");
    EXPECT_EQ(t.ZoneNameTable[11], "Azores Time, AT, -2.0");
    EXPECT_EQ(t.ZoneNameTable[70], "Yukon War Time,YWT,-8.0");
    EXPECT_TRUE(t.ZoneNameTable[71].empty());
    for (int i = 0; i < kZoneCount; ++i) {
        EXPECT_FALSE(t.ZoneNameTable[i].empty()) << i;
        EXPECT_FALSE(t.ZoneHourTable[i].empty()) << i;
        EXPECT_FALSE(t.ZoneMinuteTable[i].empty()) << i;
    }
}

struct ZoneCase {
    int index;
    const char* hourText;
    const char* minuteText;
};

TEST(ZoneTables, CarryTheOffsetWithReversedSign) {
    ZoneTables t;
    InitZoneTables(t);
    const ZoneCase cases[] = {
        {27, "5", "0"},     // Eastern Standard Time, -5.0
        {34, "-5", "-30"},  // Indian Time, +5.3
        {50, "3", "30"},    // Newfoundland, -3.5
        {46, "-13", "0"},   // New Zealand Std Summer Time, +13.0
        {67, "1", "0"},     // West Africa Time, -1.0
        {29, "0", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(t.ZoneHourTable[c.index], c.hourText) << c.index;
        EXPECT_EQ(t.ZoneMinuteTable[c.index], c.minuteText) << c.index;
    }
}

TEST(ZoneTables, FillingTwiceChangesNothing) {
    ZoneTables once;
    InitZoneTables(once);
    once.ZoneNameTable[71] = "kept";
    ZoneTables twice = once;
    InitZoneTables(twice);
    EXPECT_EQ(once.ZoneNameTable, twice.ZoneNameTable);
    EXPECT_EQ(once.ZoneHourTable, twice.ZoneHourTable);
    EXPECT_EQ(once.ZoneMinuteTable, twice.ZoneMinuteTable);
}

}  // namespace
}  // namespace zodiara
