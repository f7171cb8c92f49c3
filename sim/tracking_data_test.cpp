/*
 * Checks the tracking rules through the public tables as well as the getters, because whether a
 * table exists is part of the contract. The cases cover sums against maxima, per-skill totals, and
 * ids that must be ignored. Each test starts from its own empty TrackingData, so none depends on
 * another.
 */
#include "sim/tracking_data.h"

#include <gtest/gtest.h>

namespace Raid {
namespace {

TEST(TrackingDataTest, SumsAndMaximaKeepTheirOwnTables) {
  TrackingData tracking;
  tracking.AddStat(TrackingStat::HIGHEST_DAMAGE, 40);
  tracking.AddStat(TrackingStat::HIGHEST_DAMAGE, 25);
  tracking.AddStat(TrackingStat::DAMAGE, 40);
  tracking.AddStat(TrackingStat::DAMAGE, 25);
  // A lone negative value must survive as the maximum; starting the comparison from 0 would lose
  // it.
  tracking.AddStat(TrackingStat::HIGHEST_SHIELD, -3);
  EXPECT_EQ(tracking.m_MaxStats.At(TrackingStat::HIGHEST_DAMAGE), 40);
  EXPECT_EQ(tracking.m_BaseStats.At(TrackingStat::DAMAGE), 65);
  // Guards the split: a maximum that also landed in the sum table would not show up through
  // GetStat.
  EXPECT_FALSE(tracking.m_BaseStats.ContainsKey(TrackingStat::HIGHEST_DAMAGE));
  EXPECT_EQ(tracking.GetStat(TrackingStat::HIGHEST_SHIELD), -3);
  EXPECT_EQ(tracking.GetStat(TrackingStat::KILLS), 0);
  EXPECT_EQ(tracking.GetStat(TrackingStat::HIGHEST_HEAL), 0);
}

TEST(TrackingDataTest, PerSkillTotalsStartWithoutPlays) {
  TrackingData tracking;
  tracking.AddSpellHeal(std::string("skill_0002"), 30);
  tracking.AddSpellHeal(std::string("skill_0002"), 50);
  // This reference is used only until the next call that changes the table; later checks look the
  // entry up again, since adding an entry may move the stored ones.
  const TrackingData::BasicSpellData& heal = tracking.m_BasicSpellData->At("skill_0002");
  EXPECT_EQ(heal.m_TotalHeal, 80);
  EXPECT_EQ(heal.m_HighestHeal, 50);
  // Two heals create and update the entry without counting as plays; only AddSpellPlayed raises
  // the number.
  EXPECT_EQ(heal.m_TimesPlayed, 0);
  tracking.AddSpellPlayed(std::string("skill_0002"));
  EXPECT_EQ(tracking.m_BasicSpellData->At("skill_0002").m_TimesPlayed, 1);

  tracking.RecordHit(12, false, false, true, 2, std::string("skill_0001"), StatusEffectType::UNDEFINED, std::nullopt);
  // The smaller second hit adds to the total, 12 + 9 = 21, but leaves the highest at 12.
  tracking.RecordHit(9, false, false, false, 2, std::string("skill_0001"), StatusEffectType::UNDEFINED, std::nullopt);
  EXPECT_EQ(tracking.m_BasicSpellData->At("skill_0001").m_TotalDamage, 21);
  EXPECT_EQ(tracking.m_BasicSpellData->At("skill_0001").m_HighestDamage, 12);
}

TEST(TrackingDataTest, NullOrEmptyIdsCountNothingAndCreateNoTable) {
  TrackingData tracking;
  // Poison damage carries a status effect id but no skill id: the hit is listed, and no skill
  // table appears.
  tracking.RecordHit(5, true, false, false, 1, std::nullopt, StatusEffectType::POISON, std::string("status_effect_0030"));
  EXPECT_EQ(tracking.m_Hits->size(), 1u);
  EXPECT_FALSE(tracking.m_BasicSpellData.has_value());
  // Null and empty ids run through the same calls, since both have to be ignored.
  for (const std::optional<std::string>& id : {std::optional<std::string>(), std::optional<std::string>("")}) {
    tracking.AddSpellPlayed(id);
    tracking.AddSpellShield(id, 3);
    tracking.AddStatusApplied(id);
    tracking.AddStatusAmountApplied(id, 2);
    tracking.AddStatusTriggered(id);
  }
  EXPECT_FALSE(tracking.m_BasicSpellData.has_value());
  EXPECT_FALSE(tracking.m_StatusApplied.has_value());
  EXPECT_FALSE(tracking.m_StatusAmountsApplied.has_value());
  EXPECT_FALSE(tracking.m_StatusTriggered.has_value());

  tracking.AddStatusAmountApplied(std::string("status_effect_0030"), 2);
  // Repeated amounts add up under one id, 2 + 3 = 5, and this table exists from the first valid id
  // on.
  tracking.AddStatusAmountApplied(std::string("status_effect_0030"), 3);
  EXPECT_EQ(tracking.m_StatusAmountsApplied->At("status_effect_0030"), 5);
}

}  // namespace
}  // namespace Raid
