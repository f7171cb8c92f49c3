/*
 * Exercises the accumulate, read and reset cycle of TrackingData, and the stat table it rests on.
 * Each test builds its own record or table, feeds it through the public methods and then reads the
 * public fields directly, so no state passes between tests. The per-id containers are null until
 * first needed, so the checks tell a null container from an empty one.
 */
#include "sim/records/tracking_data.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Raid {
namespace {

TEST(TrackingDataTest, SumsAndMaxima) {
  struct Case {
    TrackingStat stat;
    std::vector<int32_t> values;
    int32_t expected;
  };
  // The pair -5, -9 has to give -5; a maximum that began at 0 would give 0. The empty lists cover
  // reading a statistic that was never added.
  const Case cases[] = {
      {TrackingStat::HIGHEST_DAMAGE, {40, 25}, 40}, {TrackingStat::DAMAGE, {40, 25}, 65},
      {TrackingStat::HIGHEST_HEAL, {-5}, -5},  // the first maximum is stored even when negative
      {TrackingStat::HIGHEST_SHIELD, {-5, -9}, -5}, {TrackingStat::KILLS, {}, 0},
      {TrackingStat::HIGHEST_SHIELD, {}, 0},
  };
  for (const Case& c : cases) {
    TrackingData data;
    for (int32_t value : c.values) data.AddStat(c.stat, value);
    EXPECT_EQ(data.GetStat(c.stat), c.expected) << ToNumber(c.stat);
    const bool maximum = TrackingData::IsMaximum(c.stat);
    // Looks at the table the statistic does not belong to, so a value filed in both tables fails
    // even when GetStat returns the right number.
    EXPECT_EQ((maximum ? data.m_BaseStats : data.m_MaxStats).Count(), 0u) << "kept in its own table";
  }
}

TEST(TrackingDataTest, TheStatTableRefusesAStatOutsideTheListAndASecondAdd) {
  TrackingStatTable table;
  // kSize is BUFFS_PURGED + 1, so this is the first value past the end of the table.
  const auto outside = static_cast<TrackingStat>(TrackingStatTable::kSize);
  EXPECT_THROW(table.Add(outside, 1), std::out_of_range);
  EXPECT_EQ(table.Find(outside), nullptr);
  // A negative value needs its own check, since a signed comparison against the upper bound alone
  // would let it through.
  EXPECT_THROW(table.Add(static_cast<TrackingStat>(-1), 1), std::out_of_range);

  table.Add(TrackingStat::BUFFS_PURGED, 7);
  // The refused 8 must leave no trace: below, the value is still 7 and the count still 1.
  EXPECT_THROW(table.Add(TrackingStat::BUFFS_PURGED, 8), DuplicateKeyError);
  ASSERT_NE(table.Find(TrackingStat::BUFFS_PURGED), nullptr);
  EXPECT_EQ(*table.Find(TrackingStat::BUFFS_PURGED), 7);
  EXPECT_EQ(table.Find(TrackingStat::KILLS), nullptr);
  EXPECT_EQ(table.Count(), 1u);
}

TEST(TrackingDataTest, HitsAndPerSkillTotals) {
  TrackingData data;
  data.RecordHit(30, true, false, false, 1, std::nullopt, StatusEffectType::UNDEFINED, std::nullopt);
  ASSERT_TRUE(data.m_Hits.has_value());
  EXPECT_EQ(data.m_Hits->size(), 1u);
  EXPECT_FALSE(data.m_BasicSpellData.has_value()) << "a hit without skill makes no per-skill entry";

  data.RecordHit(30, false, false, false, 2, "skill_a", StatusEffectType::UNDEFINED, std::nullopt);
  // A hit caused by a status effect still counts towards its skill: 30 + 50 = 80 in total, with 50
  // as the highest. The first hit of 30 named no skill and stays out.
  data.RecordHit(50, false, false, true, 2, "skill_a", StatusEffectType::BURN, "status_effect_0039");
  data.AddSpellHeal("skill_b", 30);
  data.AddSpellHeal("skill_b", 50);
  data.AddSpellPlayed("skill_b");
  const auto& a = data.m_BasicSpellData->At("skill_a");
  EXPECT_EQ(a.m_TotalDamage, 80);
  EXPECT_EQ(a.m_HighestDamage, 50);
  // Recording hits does not count as playing the skill; only AddSpellPlayed raises this number.
  EXPECT_EQ(a.m_TimesPlayed, 0);
  const auto& b = data.m_BasicSpellData->At("skill_b");
  EXPECT_EQ(b.m_TotalHeal, 80);
  EXPECT_EQ(b.m_HighestHeal, 50);
  EXPECT_EQ(b.m_TimesPlayed, 1) << "counted from the heal-created entry";
  EXPECT_EQ(b.m_TotalCrits, 0);
}

TEST(TrackingDataTest, NullOrEmptyIdsChangeNothing) {
  TrackingData data;
  for (const std::optional<std::string>& id : {std::optional<std::string>(), std::optional<std::string>("")}) {
    data.AddSpellPlayed(id);
    data.AddSpellHeal(id, 3);
    data.AddSpellShield(id, 3);
    data.AddStatusApplied(id);
    data.AddStatusAmountApplied(id, 3);
    data.AddStatusTriggered(id);
  }
  // Tests for null rather than for no entries, so creating an empty dictionary before checking the
  // id would fail here.
  EXPECT_FALSE(data.m_BasicSpellData || data.m_StatusApplied || data.m_StatusAmountsApplied || data.m_StatusTriggered);
}

TEST(TrackingDataTest, StatusCountsAndHealth) {
  TrackingData data;
  data.AddStatusApplied("status_effect_0001");
  data.AddStatusApplied("status_effect_0001");
  data.AddStatusAmountApplied("status_effect_0001", 4);
  data.AddStatusAmountApplied("status_effect_0001", 6);
  data.AddStatusTriggered("status_effect_0002");
  data.AddHealthPercentage(Decimal::Parse("62.5"));
  EXPECT_EQ(data.m_StatusApplied->At("status_effect_0001"), 2);
  EXPECT_EQ(data.m_StatusAmountsApplied->At("status_effect_0001"), 10);
  EXPECT_EQ(data.m_StatusTriggered->At("status_effect_0002"), 1);
  EXPECT_EQ(*data.m_HealthPercentagePerRound, std::vector<Decimal>{Decimal::Parse("62.5")});
}

TEST(TrackingDataTest, AReusedRecordStartsAsANewOne) {
  TrackingData data;
  data.AddStat(TrackingStat::DAMAGE, 40);
  data.AddStat(TrackingStat::HIGHEST_DAMAGE, 40);
  data.RecordHit(40, true, false, true, 2, std::string("skill_0001"), StatusEffectType::POISON,
                 std::string("status_effect_0030"));
  data.AddSpellHeal(std::string("skill_0002"), 5);
  data.AddStatusApplied("status_effect_0001");
  data.AddStatusAmountApplied("status_effect_0001", 4);
  data.AddStatusTriggered("status_effect_0002");
  data.AddHealthPercentage(Decimal::Parse("62.5"));

  // Every container was filled above, so each check below would catch a field that the reset
  // forgot.
  data.ResetForReuse();
  EXPECT_EQ(data.m_BaseStats.Count() + data.m_MaxStats.Count(), 0u);
  EXPECT_FALSE(data.m_Hits.has_value()) << "a list no match has needed yet is null";
  EXPECT_FALSE(data.m_HealthPercentagePerRound.has_value());
  EXPECT_FALSE(data.m_BasicSpellData || data.m_StatusApplied || data.m_StatusAmountsApplied || data.m_StatusTriggered);

  // Recording again shows that the lists come back without old entries: a leftover hit would make
  // the size 2, and a leftover 62.5 would stand before the 100.
  data.RecordHit(7, false, false, false, 1, std::nullopt, StatusEffectType::UNDEFINED, std::nullopt);
  data.AddHealthPercentage(Decimal(100));
  ASSERT_TRUE(data.m_Hits.has_value());
  ASSERT_EQ(data.m_Hits->size(), 1u) << "the last match's hits are gone";
  EXPECT_EQ(data.m_Hits->front().m_Damage, 7);
  EXPECT_EQ(*data.m_HealthPercentagePerRound, std::vector<Decimal>{Decimal(100)});
}

}  // namespace
}  // namespace Raid
