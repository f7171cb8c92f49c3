// The presentation configurations as the catalogue writes them: their
// dictionaries keyed by enumeration values, the simulator records inside,
// and the choice of an item effect tier by the number of items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/presentation/league_assets_configurator.h"
#include "content/presentation/power_tiers_configuration.h"
#include "content/presentation/powers_vfx_configuration.h"
#include "content/presentation/raid_scaling_configuration.h"
#include "content/presentation/tracking_data_configuration.h"
#include "content/testing/catalogue_fixture.h"

namespace {

class ConfigurationsTest : public content_testing::CatalogueFixture {
 protected:
  ConfigurationsTest() : CatalogueFixture("tables") {}
};

TEST_F(ConfigurationsTest, LeaguePicturesAreKeyedByLeagueAndDivision) {
  const auto leagues = Load<LeagueAssetsConfigurator>("Leagues");
  ASSERT_TRUE(leagues);
  const LeagueAssetsConfigurator::LeagueSprites* bronze = leagues->m_LeagueSprites.Find(Raid::League::BRONZE);
  ASSERT_NE(bronze, nullptr);
  // The names differ from field to field, so a picture read into the wrong field would show up
  // here.
  EXPECT_EQ(bronze->m_Sprite_0, "league_bronze");
  EXPECT_EQ(bronze->m_Sprite_2, "wings_bronze_low");
  EXPECT_EQ(bronze->m_Sprite_Center, "wings_bronze_centre");
  EXPECT_EQ(bronze->m_RingSprite, "ring_bronze");
  EXPECT_EQ(leagues->m_LeagueSprites.At(Raid::League::QUILLMAR).m_CupSprite, "cup_quillmar");
  // Gold has no entry. Find reports that as null, which keeps a missing league apart from one
  // stored with empty pictures.
  EXPECT_EQ(leagues->m_LeagueSprites.Find(Raid::League::GOLD), nullptr);
  // A division stored without a picture shows none.
  EXPECT_EQ(leagues->m_DivisionSprites.At(Raid::Division::NONE), "");
  EXPECT_EQ(leagues->m_DivisionSprites.At(Raid::Division::II), "division_2");
}

TEST_F(ConfigurationsTest, AnItemCountPicksItsTierAndMoreItemsThanTiersTakeTheLast) {
  const auto effects = Load<PowersVFXConfiguration>("ItemEffects");
  ASSERT_TRUE(effects);
  struct Case {
    int count;
    const char* vfx;  // null: no tier
  };
  // A count of n takes the tier at index n - 1, held at the last one: 1 gives index 0, and 5 gives
  // index 2 of the three tiers, the same as 3. Zero and negative counts have no tier.
  const Case cases[] = {{0, nullptr},      {-1, nullptr},     {1, "vfx_item_1"},
                        {2, "vfx_item_2"}, {3, "vfx_item_3"}, {5, "vfx_item_3"}};
  for (const Case& c : cases) {
    const PowersVFXConfiguration::ItemTier* tier = effects->GetTierForItemCount(c.count);
    if (c.vfx == nullptr) {
      EXPECT_EQ(tier, nullptr) << c.count;
    } else {
      // Stops the test here on a null tier, because the next line reads through the pointer.
      ASSERT_NE(tier, nullptr) << c.count;
      EXPECT_EQ(tier->m_VfxOnApplied, c.vfx) << c.count;
    }
  }
  // Entry 0 belongs to one item and entry 2 to three, so these lines check the list's order
  // without going through the method.
  EXPECT_EQ(effects->m_ConfigByAmount[0].m_SfxOnApplied, "sfx_item_1");
  EXPECT_EQ(effects->m_ConfigByAmount[2].m_VfxOnLost, "vfx_lost_3");
  // A configuration without tiers has no last one to fall back on, so even a positive count gives
  // null.
  EXPECT_EQ(PowersVFXConfiguration().GetTierForItemCount(2), nullptr);
}

TEST_F(ConfigurationsTest, PowerTiersKeepTheirOrderAndChancesTheirKeys) {
  const auto tiers = Load<PowerTiersConfiguration>("PowerTiers");
  ASSERT_TRUE(tiers);
  // The sizes are asserted before the entries are read, so that a short list ends the test instead
  // of being indexed past its end.
  ASSERT_EQ(tiers->m_PowerTiers.size(), 2u);
  const Raid::PowerTiersByElo& first = tiers->m_PowerTiers[0];
  ASSERT_EQ(first.m_TiersByOffer.size(), 2u);
  // The floats can be compared exactly, because 70.5 and 29.5 both have an exact binary form; a
  // value such as 70.1 would depend on its rounding.
  EXPECT_EQ(first.m_TiersByOffer[0].m_Tiers,
            (std::vector<Raid::PowerTierData>{{Raid::RarityType::COMMON, 70.5f}, {Raid::RarityType::RARE, 29.5f}}));
  EXPECT_EQ(first.m_TiersByOffer[1].m_Tiers[0].m_PowerRarity, Raid::RarityType::EPIC);
  EXPECT_EQ(tiers->m_PowerTiers[1].m_Elo, 1200);

  ASSERT_EQ(tiers->m_ChancesPerElo.size(), 2u);
  const auto& spiritOnly = tiers->m_ChancesPerElo[0].m_ModificationChances;
  EXPECT_EQ(spiritOnly.Count(), 1u);
  EXPECT_EQ(spiritOnly.At(Raid::ModificationType::SPIRIT), 40);
  // The single chance of 40 is kept as written: the remaining 60 is not filled in under NONE, and
  // the key is absent rather than stored as 0. In the second entry NONE is stored, with 75 beside
  // MECH's 25.
  EXPECT_FALSE(spiritOnly.ContainsKey(Raid::ModificationType::NONE));
  const auto& mixed = tiers->m_ChancesPerElo[1].m_ModificationChances;
  EXPECT_EQ(tiers->m_ChancesPerElo[1].m_ELO, 900);
  EXPECT_EQ(mixed.At(Raid::ModificationType::MECH), 25);
  EXPECT_EQ(mixed.At(Raid::ModificationType::NONE), 75);
}

TEST_F(ConfigurationsTest, RaidScalingAndTrackingVisualsReadInPlace) {
  const auto scaling = Load<RaidScalingConfiguration>("RaidScaling");
  const auto tracking = Load<TrackingDataConfiguration>("Tracking");
  ASSERT_TRUE(scaling && tracking);
  // Compares the whole list at once, so an additional tier, a missing one or a changed order fails
  // as well as a wrong value.
  EXPECT_EQ(scaling->m_RaidScalingConfig,
            (std::vector<Raid::RaidScalingTier>{{Raid::League::SILVER, Raid::Division::III, 15},
                                                {Raid::League::QUILLMAR, Raid::Division::NONE, 60}}));
  // BUFFS_PURGED has the value 22, whatever its place in the enumeration.
  const TrackingDataConfiguration::TrackingData* purged =
      tracking->m_TrackingVisuals.Find(Raid::TrackingStat::BUFFS_PURGED);
  ASSERT_NE(purged, nullptr);
  EXPECT_EQ(purged->m_Tid, "STATS/TID_BUFFS_PURGED");
  // At is used for a key that has to be present; the lookup above uses Find so that a missing key
  // can be reported as null first.
  EXPECT_EQ(tracking->m_TrackingVisuals.At(Raid::TrackingStat::KILLS).m_Image, "stat_kills");
}

}  // namespace
