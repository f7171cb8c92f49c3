// The configuration tables the simulator's database takes over, on records
// laid out as the configuration assets are.
#include <map>
#include <string>
#include <vector>

#include "content/convert/configuration_tables.h"
#include "content/testing/converted_catalogue_fixture.h"

namespace {

// The templates under test read these records by field name, so the names and nesting here must
// match what the templates use; a renamed field stops the test from compiling.
struct ChancesData {
  int32_t m_ELO = 0;
  std::map<Raid::ModificationType, int32_t> m_ModificationChances;
};
// One record serves both power templates: CreatePowerTiersData reads the first list,
// CreatePowerModificationChances the second. The tiers use the simulator's own type, so a result
// can be compared with its source directly.
struct PowerTiersConfig {
  std::vector<Raid::PowerTiersByElo> m_PowerTiers;
  std::vector<ChancesData> m_ChancesPerElo;
};
struct RaidScalingConfig {
  std::vector<Raid::RaidScalingTier> m_RaidScalingConfig;
};
struct HeroConfig {
  std::string m_HeroDefId;
  bool m_IsPlayer = false;
  Raid::CharacterStats m_Stats;
  Raid::Element m_Element = Raid::Element::FIRE;
  std::vector<std::string> m_SkillsOrder;
  int32_t m_StartingCards = 0;
};
struct EnemyActions {
  struct ActionData {
    std::string m_SkillDefId;
    std::string m_TargetDefId;
  };
  struct ItemChoiceData {
    std::string m_ItemDefId;
    std::string m_TargetDefId;
  };
  int32_t m_Round = 0;
  std::vector<ActionData> m_Actions;
  ItemChoiceData m_ItemChoice;
};
// Hides no simulator type: the converted script is Raid::TutorialConfig, and this is the record it
// is made from.
struct TutorialConfig {
  std::string m_RaidDefId;
  std::string m_ChestDefId;
  bool m_Player1GoesSecond = false;
  bool m_SkipMulligan = false;
  bool m_SkipItems = false;
  bool m_SmallFirstOffer = false;
  bool m_DisableUltimates = false;
  std::vector<std::string> m_ForcedItems;
  std::vector<HeroConfig> m_HeroesConfig;
  std::vector<EnemyActions> m_EnemyActions;
};
// The two lists are independent. A script's tutorial index is its raid's position in the ordered
// ids, not its position among the scripts.
struct TutorialDataRecord {
  std::vector<std::string> m_OrderedRaidDefIds;
  std::vector<TutorialConfig> m_TutorialConfigs;
};

class ConfigurationTablesTest : public content_testing::ConvertedCatalogueFixture {};

TEST_F(ConfigurationTablesTest, ModificationChancesComeAsNoneMechSpiritWithZeroForTheUnnamed) {
  PowerTiersConfig config;
  // Each kind's value is its position in the result: MECH with 30 lands at index 1 and SPIRIT with
  // 40 at index 2. COUNT lies past the three positions, so its 9 is dropped instead of being
  // written out of bounds.
  config.m_ChancesPerElo = {{100, {{Raid::ModificationType::MECH, 30}}},
                            {200, {{Raid::ModificationType::SPIRIT, 40}, {Raid::ModificationType::COUNT, 9}}},
                            {300, {}}};
  const std::vector<Raid::PowerModificationChance> chances = SimDataConverter::CreatePowerModificationChances(&config);
  ASSERT_EQ(chances.size(), 3u);
  EXPECT_EQ(chances[0].Key, 100);
  EXPECT_EQ(chances[0].Value, (std::vector<int32_t>{0, 30, 0}));
  EXPECT_EQ(chances[1].Value, (std::vector<int32_t>{0, 0, 40})) << "COUNT is no kind";
  EXPECT_EQ(chances[2].Value, (std::vector<int32_t>{0, 0, 0}));
  // A bare nullptr gives the compiler no type to deduce, so the configuration class is named.
  EXPECT_TRUE(SimDataConverter::CreatePowerModificationChances<PowerTiersConfig>(nullptr).empty());
}

TEST_F(ConfigurationTablesTest, TiersAndScalingAreCopiedInOrder) {
  PowerTiersConfig tiers;
  // The second rating has an offer without tiers. It must survive as an empty offer, because
  // dropping it would shift the offers after it.
  tiers.m_PowerTiers = {{0, {{{{Raid::RarityType::COMMON, 0.75f}, {Raid::RarityType::RARE, 0.25f}}}}},
                        {500, {{{{Raid::RarityType::EPIC, 1.0f}}}, {}}}};
  EXPECT_EQ(SimDataConverter::CreatePowerTiersData(&tiers), tiers.m_PowerTiers);
  RaidScalingConfig scaling;
  // Listed from the higher value to the lower, so a conversion that sorted the tiers would fail
  // the comparison.
  scaling.m_RaidScalingConfig = {{Raid::League::SILVER, Raid::Division::II, 120},
                                 {Raid::League::BRONZE, Raid::Division::I, 100}};
  EXPECT_EQ(SimDataConverter::CreateRaidScalingData(&scaling), scaling.m_RaidScalingConfig);
}

TEST_F(ConfigurationTablesTest, TutorialScriptsAreKeyedByRaidAndIndexedByTheirOrder) {
  TutorialDataRecord data;
  data.m_OrderedRaidDefIds = {"raid_0008", "raid_0013"};
  TutorialConfig second;
  second.m_RaidDefId = "raid_0013";
  // Skipping items while still naming a forced one shows that the flag wins and the list stays
  // empty.
  second.m_SkipItems = true;
  second.m_ForcedItems = {"power_0001"};
  second.m_ChestDefId = "chest_0001";
  // Names a variant on purpose: the look-up returns the hero the variant belongs to, and that
  // hero's id is what the script stores.
  second.m_HeroesConfig = {{"hero_0001_variant_01", true, {}, Raid::Element::WATER, {"skill_0002", "skill_0001"}, 2}};
  second.m_EnemyActions = {{3, {{"skill_0002", "hero_0001"}}, {"power_0001", "enemy_0001"}}};
  TutorialConfig unlisted;
  unlisted.m_RaidDefId = "raid_0001";
  unlisted.m_ForcedItems = {"power_0002"};
  TutorialConfig unknownHero;
  // This raid is in the ordered list, so the unknown hero is the one reason for its script to be
  // missing.
  unknownHero.m_RaidDefId = "raid_0008";
  HeroConfig stranger;
  stranger.m_HeroDefId = "hero_0404";
  unknownHero.m_HeroesConfig = {stranger};
  // Copied after `second` is complete and changed in one flag. Had it replaced the first script,
  // the forced items would hold power_0001 and the check for an empty list would fail.
  TutorialConfig repeated = second;
  repeated.m_SkipItems = false;
  data.m_TutorialConfigs = {second, unlisted, unknownHero, repeated};

  const Raid::TutorialConfigTable table = SimDataConverter::CreateTutorialConfigs(&data);
  // Four scripts go in and two come out: the one with the unknown hero and the repeated one are
  // left out. Asserted because the look-ups below need both remaining entries.
  ASSERT_EQ(table.Count(), 2u);
  const Raid::TutorialConfig& script = *table.At("raid_0013");
  EXPECT_EQ(script.m_TutorialIndex, 1);
  EXPECT_TRUE(script.m_ForcedItems.empty()) << "items are skipped";
  EXPECT_EQ(script.m_ChestDefId, std::optional<std::string>("chest_0001"));
  ASSERT_EQ(script.m_HeroesConfig.size(), 1u);
  EXPECT_EQ(script.m_HeroesConfig[0].m_HeroDefId, std::optional<std::string>("hero_0001")) << "the variant's hero";
  EXPECT_EQ(script.m_HeroesConfig[0].m_SkillsOrder, (std::vector<std::string>{"skill_0002", "skill_0001"}));
  ASSERT_EQ(script.m_EnemyActions.size(), 1u);
  EXPECT_EQ(script.m_EnemyActions[0].m_Round, 3);
  EXPECT_EQ(script.m_EnemyActions[0].m_ItemChoice.m_TargetDefId, std::optional<std::string>("enemy_0001"));
  const Raid::TutorialConfig& other = *table.At("raid_0001");
  // The search through the ordered ids finds no match, so the index keeps its default.
  EXPECT_EQ(other.m_TutorialIndex, 0) << "not in the order";
  EXPECT_EQ(other.m_ForcedItems, std::vector<std::string>{"power_0002"});
  EXPECT_EQ(GameLines("Tutorial raid raid_0008 names the unknown hero hero_0404; its script is left out"), 1u);
  EXPECT_EQ(GameLines("Tutorial raid raid_0013 has a second script; the first is kept"), 1u);
}

}  // namespace
