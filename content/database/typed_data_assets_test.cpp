// The data assets read into their classes by the definition database's
// set-up and handed out by the look-up facade; a record that does not
// read into its class is an error line and stays absent.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/league_assets_configurator.h"
#include "content/presentation/raid_scaling_configuration.h"
#include "content/presentation/tolk_colors.h"
#include "engine/core/harness.h"

namespace {

class TypedDataAssetsTest : public ::testing::Test {
 protected:
  // The members below are built before this body runs, so the manager already exists here. The
  // root and readers are still in time, because the set-up starts only in RunSetup.
  TypedDataAssetsTest() {
    assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "content/testdata/tables/database");
    RegisterContentReaders(assets);
  }

  // Allows 400 steps for m_IsLoaded to be raised. The tests assert the result, since their later
  // checks mean nothing after an unfinished set-up.
  bool RunSetup() {
    engine::StartTask(manager, manager.Setup());
    return h.StepUntil([&] { return manager.m_IsLoaded; }, 400);
  }

  // Must stay the first member: the two references below are initialised from it, in declaration
  // order.
  engine::Harness h;
  engine::Assets& assets = h->Facility<engine::Assets>();
  AddressableManager& manager = h->CreateObject("PersistentManagers").Add<AddressableManager>();
};

TEST_F(TypedDataAssetsTest, TheFacadeHandsOutTheReadAssets) {
  const GameDataLookup& data = GameUtils::GameData();
  EXPECT_EQ(data.GetTolkColors(), nullptr) << "nothing before the set-up";
  ASSERT_TRUE(RunSetup());
  const TolkColors* colors = data.GetTolkColors();
  ASSERT_NE(colors, nullptr);
  // Compares addresses: the facade must hand out the manager's own object, not a copy.
  EXPECT_EQ(colors, manager.GetTolkColors());
  EXPECT_EQ(colors->GetColor(TolkColors::ColorId::ALLY_COLOR), (engine::Color32{40, 160, 255, 255}));
  ASSERT_NE(data.GetLeagueAssetsConfigurator(), nullptr);
  EXPECT_EQ(data.GetLeagueAssetsConfigurator()->m_DivisionSprites.At(Raid::Division::I), "division_1");
  ASSERT_NE(data.GetRaidScalingConfiguration(), nullptr);
  EXPECT_EQ(data.GetRaidScalingConfiguration()->m_RaidScalingConfig.size(), 1u);
  EXPECT_NE(data.GetTrackingDataConfiguration(), nullptr);
}

// Two ways to fail: TutorialData is stopped by the type check, and PowerTiersConfiguration by its
// reader.
TEST_F(TypedDataAssetsTest, ARecordOfAnotherTypeOrWithABadMemberStaysAbsent) {
  ASSERT_TRUE(RunSetup());
  using Asset = AddressableManager::DataAsset;
  // Both are loaded as written; neither reads into its class.
  EXPECT_NE(manager.GetDataAsset(Asset::TutorialData), nullptr);
  // The raw JSON asset stays available even though its typed form is absent.
  EXPECT_NE(manager.GetDataAsset(Asset::PowerTiersConfiguration), nullptr);
  EXPECT_EQ(manager.GetTutorialData(), nullptr);
  EXPECT_EQ(manager.GetPowerTiersConfiguration(), nullptr);
  EXPECT_EQ(h.GetJournal().Count(
                "game", "Error when reading asset TutorialData: it is a TolkColors record, not a TutorialData record"),
            1u);
  // Only the start of the line is matched, because the rest is the reader's own error text.
  EXPECT_EQ(h.GetJournal().Count("game", "Error when reading asset PowerTiersConfiguration"), 1u);
  EXPECT_TRUE(manager.m_DefsLoaded) << "the set-up goes on";
}

}  // namespace
