// The utility members that read definitions, over a small set of rarities
// delivered out of rarity order, and the facade's derived look-ups.
#include "content/game_utils/definition_utils.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "content/defs/hero_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/status_effect_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"

namespace {

// Loads the economy test database through a real AddressableManager, which is what the GameUtils
// look-ups then read. The harness is declared before the two references because both are
// initialised from it.
class DefinitionUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "content/testdata/database/economy");
    // The readers are registered before Setup starts, so they are in place when the manager begins
    // loading.
    RegisterContentReaders(assets);
    engine::StartTask(manager, manager.Setup());
    // Setup runs as an engine task, so the harness has to be stepped until the manager reports
    // loaded. A load that does not finish within the limit is a fatal failure in SetUp, and the
    // test body is then not run.
    ASSERT_TRUE(h.StepUntil([&] { return manager.m_IsLoaded; }, 400));
  }

  // Turns a null rarity into a readable mismatch instead of a null dereference inside an
  // expectation.
  static std::string IdOf(const RarityDef* rarity) { return rarity != nullptr ? rarity->m_Id : "none"; }

  engine::Harness h;
  engine::Assets& assets = h->Facility<engine::Assets>();
  AddressableManager& manager = h->CreateObject("PersistentManagers").Add<AddressableManager>();
};

TEST_F(DefinitionUtilsTest, PricesTakeTheLastRarityWhoseMinimumIsNotAboveThem) {
  EXPECT_EQ(IdOf(GameUtils::GetRarityForHeroOrbPrice(50)), "rarity_0000");
  // A price equal to the minimum already belongs to that rarity, since the walk stops only at a
  // minimum strictly above the amount.
  EXPECT_EQ(IdOf(GameUtils::GetRarityForHeroOrbPrice(100)), "rarity_0001");
  EXPECT_EQ(IdOf(GameUtils::GetRarityForHeroOrbPrice(10000)), "rarity_0002");
  EXPECT_EQ(IdOf(GameUtils::GetRarityForHeroOrbPrice(-5)), "rarity_0000") << "below every minimum: the lowest";
  // The same amount gives different rarities for soft and hard currency, which shows that the flag
  // picks the threshold.
  EXPECT_EQ(IdOf(GameUtils::GetRarityForShopPrice(999, true)), "rarity_0001");
  EXPECT_EQ(IdOf(GameUtils::GetRarityForShopPrice(999, false)), "rarity_0002");
}

TEST_F(DefinitionUtilsTest, UpgradeCostsSumTheStepsFromTheLaterOfTheFirstStepAndTheNextLevel) {
  const RarityDef& common = manager.GetRarityById("rarity_0001");
  using Cost = GameUtils::UpgradeCost;
  // Together with the next expectation this fixes the split: the step of level 3 costs 8 copies
  // and 40 soft currency, so the steps before it add up to 6 and 30.
  EXPECT_EQ(GameUtils::GetUpgradeCost(common, 0, 3), (Cost{14, 70})) << "from below the first step: all steps";
  EXPECT_EQ(GameUtils::GetUpgradeCost(common, 2, 3), (Cost{8, 40})) << "from level 2: only the step of level 3";
  EXPECT_EQ(GameUtils::GetUpgradeCost(common, 3, 3), Cost{}) << "nothing to raise";
  // Error lines begin with the function's name while the success line begins with "Upgrade cost",
  // so a count of zero means that no error was logged so far, even for the call with nothing to
  // raise.
  EXPECT_EQ(h.GetJournal().Count("game", "GetUpgradeCost"), 0u);
  EXPECT_EQ(GameUtils::GetUpgradeCost(common, 1, 9), Cost{}) << "past the last step";
  EXPECT_EQ(h.GetJournal().Count("game", "has no level step for level 9"), 1u);

  EXPECT_EQ(GameUtils::GetUpgradeCost("skill_0001", 2, 3), (Cost{8, 40})) << "by the skill's rarity";
  // The skill itself exists but its rarity is not loaded, so the result is the default cost and
  // one error line rather than an exception.
  EXPECT_EQ(GameUtils::GetUpgradeCost("skill_0002", 1, 2), Cost{});
  EXPECT_EQ(h.GetJournal().Count("game", "the rarity of skill skill_0002 is not loaded"), 1u);
}

TEST_F(DefinitionUtilsTest, ElementColoursFallBackToWhite) {
  EXPECT_EQ(GameUtils::GetElementColor(Raid::Element::WATER), (engine::Color{0, 0, 1, 1}));
  // The test data has no definition for FIRE, which leads to the white fallback.
  EXPECT_EQ(GameUtils::GetElementColor(Raid::Element::FIRE), engine::Color::White());
}

TEST_F(DefinitionUtilsTest, StatusEffectKindsSkipDefinitionsLeftOutOfConditionHeaders) {
  const GameDataLookup& data = GameUtils::GameData();
  // STUN must resolve to a definition that is not left out, while BLOCK_DEBUFFS has only a
  // left-out one and so gives null.
  const StatusEffectDef* stun = data.GetStatusEffectDef(Raid::StatusEffectType::STUN);
  ASSERT_NE(stun, nullptr);
  EXPECT_EQ(stun->m_Id, "status_effect_0002");
  EXPECT_EQ(data.GetStatusEffectDef(Raid::StatusEffectType::BLOCK_DEBUFFS), nullptr) << "its only one is left out";
  EXPECT_EQ(data.GetStatusEffectDef(Raid::StatusEffectType::UNDEFINED), nullptr);
}

TEST_F(DefinitionUtilsTest, TheFightReadsStatusEffectExpirationsThroughCoresSlot) {
  // Reads through the slot interface instead of the database, then compares with the definition's
  // own expiration; an unknown id must give an empty optional.
  const StatusEffectKinds* kinds = SlotsOf(h.GetEngine()).statusEffectKinds.Get();
  ASSERT_NE(kinds, nullptr);
  EXPECT_EQ(kinds->GetExpiration("status_effect_0002"), manager.GetStatusEffectById("status_effect_0002").m_Expiration);
  EXPECT_EQ(kinds->GetExpiration("status_effect_9999"), std::nullopt);
}

// Goes through three states of one hero: no dictionary at all, a dictionary without the wanted
// kind, and one that has it. No definitions are looked up on this path, so recording slots are
// enough and no database is loaded.
TEST(CannotDoThatVoiceLineTest, PlaysALoadedLineWithoutInterruptingAndNothingWithoutOne) {
  engine::Harness h;
  core_testing::RecordingSlots slots;
  slots.FillAll(h.GetEngine());
  HeroDef hero;
  GameUtils::PlayCannotDoThatVoiceLine(hero);
  hero.m_LoadedVoicelinesDictionary.emplace();
  hero.m_LoadedVoicelinesDictionary->Add(VoiceLineType::SKILL_SELECTED,
                                         {std::make_shared<const engine::AudioClip>(engine::AudioClip{"selected", 1})});
  GameUtils::PlayCannotDoThatVoiceLine(hero);
  // Checked once for both calls above, neither of which may reach the audio slot.
  EXPECT_TRUE(slots.audio.calls.empty());
  hero.m_LoadedVoicelinesDictionary->Add(VoiceLineType::CANNOT_DO_THAT,
                                         {std::make_shared<const engine::AudioClip>(engine::AudioClip{"nope", 1})});
  GameUtils::PlayCannotDoThatVoiceLine(hero);
  EXPECT_EQ(slots.audio.calls, std::vector<std::string>{"PlayVoiceLineNoInterrupt nope"});
}

}  // namespace
