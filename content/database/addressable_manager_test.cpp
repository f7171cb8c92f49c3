// The definition database's set-up: its steps and their progress, the data
// assets, failures that must not stop it, and the tracking of its phases.
#include "content/database/addressable_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/catalogue/content_readers.h"
#include "content/describe/descriptions_holder.h"
#include "content/presentation/guild_icons_data.h"
#include "engine/core/harness.h"

namespace {

using DataAsset = AddressableManager::DataAsset;

std::filesystem::path Fixture(const std::string& name) {
  return std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "content/testdata/database" / name;
}

class AddressableManagerTest : public ::testing::Test {
 protected:
  AddressableManagerTest() {
    // The clean fixture is a default: a test may set another root or script a failure, but must do
    // so before Setup starts.
    assets.SetRoot(Fixture("clean"));
    RegisterContentReaders(assets);
  }

  // Starts the set-up and steps until it reports loaded (or a frame limit).
  bool RunSetup(int maxFrames = 400) {
    // Setup runs as a task across frames, so the result is false when m_IsLoaded is still unset
    // after maxFrames. Most callers assert on it; the failed initialisation expects that false.
    engine::StartTask(manager, manager.Setup());
    return h.StepUntil([&] { return manager.m_IsLoaded; }, maxFrames);
  }

  std::vector<std::string> LoadingLines() {
    std::vector<std::string> lines;
    for (const engine::JournalEntry& entry : h.GetJournal().Find("loading")) lines.push_back(entry.text);
    return lines;
  }
  std::vector<std::string> ProgressLines() {
    std::vector<std::string> lines;
    for (const std::string& line : LoadingLines()) {
      // Searching from position 0 makes this a prefix test. It drops the other lines of the
      // channel, such as "LOGIN/TID_ASSETS: 0%" and "SetFakeLoading".
      if (line.rfind("LOGIN/TID_DEFINITIONS", 0) == 0) lines.push_back(line);
    }
    return lines;
  }

  // Declared first because the two references below are initialised from it, and members are built
  // in declaration order.
  engine::Harness h;
  engine::Assets& assets = h->Facility<engine::Assets>();
  AddressableManager& manager = h->CreateObject("PersistentManagers").Add<AddressableManager>();
};

TEST_F(AddressableManagerTest, ProgressCountsThirtyTwoLoadsThenSwitchesToTheAnimatedBar) {
  ASSERT_TRUE(RunSetup());
  std::vector<std::string> expected;
  // Gives 1/32 up to 32/32. Comparing whole lists catches a skipped, repeated or misplaced step
  // that a count would miss.
  for (int step = 1; step <= 32; ++step) expected.push_back("LOGIN/TID_DEFINITIONS: " + std::to_string(step) + "/32");
  EXPECT_EQ(ProgressLines(), expected);
  const std::vector<std::string> lines = LoadingLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "SetFakeLoading");
  EXPECT_TRUE(manager.m_DefsLoaded);
  const auto last = h.GetJournal().Find("loading", "32/32");
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0].Field("value"), "32");
  EXPECT_EQ(last[0].Field("maximum"), "32");
}

TEST_F(AddressableManagerTest, TheFirstProgressShowsBeforeTheLeagueAssetsLoad) {
  // Holding this asset back for five frames opens a window in which the first progress line is out
  // but the second is not.
  assets.Script("LeagueAssetsConfigurator", {.frames = 5});
  engine::StartTask(manager, manager.Setup());
  ASSERT_TRUE(h.StepUntil([&] { return !ProgressLines().empty(); }, 50));
  EXPECT_EQ(ProgressLines(), std::vector<std::string>{"LOGIN/TID_DEFINITIONS: 1/32"});
  EXPECT_NE(manager.GetDataAsset(DataAsset::Descriptions), nullptr);
  EXPECT_EQ(manager.GetDataAsset(DataAsset::LeagueAssets), nullptr);
  // Three steps stay inside the five-frame delay, so a second line here would mean that the set-up
  // did not wait.
  h.Step(3);
  EXPECT_EQ(ProgressLines().size(), 1u) << "the next step waits for the league assets";
  ASSERT_TRUE(h.StepUntil([&] { return manager.m_IsLoaded; }, 400));
  EXPECT_NE(manager.GetDataAsset(DataAsset::LeagueAssets), nullptr);
}

TEST_F(AddressableManagerTest, TheLastProgressShowsBeforeThePerksLoad) {
  // Replaces the root set in the constructor. The set-up has not started yet, so nothing from the
  // clean fixture is loaded.
  assets.SetRoot(Fixture("bad_input"));
  assets.Script("Good Rune", {.frames = 5});
  engine::StartTask(manager, manager.Setup());
  // A progress line is written before its step's load finishes, so 32/32 marks the last load as
  // begun, not done. That is why m_DefsLoaded is still false at this point.
  ASSERT_TRUE(h.StepUntil([&] { return ProgressLines().size() == 32u; }, 400));
  EXPECT_EQ(ProgressLines().back(), "LOGIN/TID_DEFINITIONS: 32/32");
  EXPECT_TRUE(manager.GetAllPerks().empty()) << "the perks are the last label and still loading";
  EXPECT_EQ(manager.GetAllSkills().size(), 2u) << "the earlier labels are in";
  EXPECT_FALSE(manager.m_DefsLoaded);
  ASSERT_TRUE(h.StepUntil([&] { return manager.m_IsLoaded; }, 400));
  EXPECT_EQ(manager.GetAllPerks().size(), 2u);
  EXPECT_EQ(LoadingLines().back(), "SetFakeLoading");
}

TEST_F(AddressableManagerTest, DataAssetsAreKeptAsWrittenAndTheTablesAreReadAsTheirClasses) {
  ASSERT_TRUE(RunSetup());
  // The cast walks the whole enumeration, which needs the enumerators to run from 0 to
  // kDataAssetCount - 1 without gaps.
  for (std::size_t index = 0; index < AddressableManager::kDataAssetCount; ++index) {
    EXPECT_NE(manager.GetDataAsset(static_cast<DataAsset>(index)), nullptr) << index;
  }
  EXPECT_EQ(manager.GetDataAsset(DataAsset::ExpData)->type, "ExpDataSDef");
  ASSERT_NE(manager.GetDescriptions(), nullptr);
  EXPECT_EQ(manager.GetDescriptions()->m_KeywordDescriptions, nullptr) << "a holder naming no tables";
  ASSERT_NE(manager.GetGuildIconsData(), nullptr) << "an empty record reads as empty picture lists";
  EXPECT_TRUE(manager.GetGuildIconsData()->m_FrameSprites.empty());
  EXPECT_NE(manager.GetTipsSystem(), nullptr);
  EXPECT_NE(manager.GetRankingData(), nullptr);
  EXPECT_NE(manager.GetExperienceData(), nullptr);
  EXPECT_NE(manager.GetProgressionRewardsData(), nullptr);
}

TEST_F(AddressableManagerTest, ADataAssetThatFailsOrIsMissingIsLoggedAndSetUpGoesOn) {
  assets.Script("TutorialData", {.fail = true});
  // Two kinds of failure are covered: TutorialData has a scripted failing load, while this address
  // does not exist. The reference must change before Setup uses it.
  manager.m_GameTipsReference = "NoSuchTips";
  ASSERT_TRUE(RunSetup());
  EXPECT_EQ(h.GetJournal().Count("game", "Error when loading asset TutorialData"), 1u);
  EXPECT_EQ(h.GetJournal().Count("game", "Error when loading asset NoSuchTips"), 1u);
  EXPECT_EQ(manager.GetDataAsset(DataAsset::TutorialData), nullptr);
  EXPECT_EQ(manager.GetDataAsset(DataAsset::GameTips), nullptr);
  EXPECT_NE(manager.GetDataAsset(DataAsset::RaidScalingConfiguration), nullptr);
  EXPECT_EQ(ProgressLines().size(), 32u);
  // A failed load has to be counted down like a successful one; otherwise the counter would stay
  // above zero.
  EXPECT_EQ(manager.m_PendingLoads, 0);
}

TEST_F(AddressableManagerTest, AFailedInitialisationLoadsNothingAndNeverReportsLoaded) {
  assets.ScriptInitialize({.frames = 3, .fail = true});
  // The failure comes after three frames, so 60 leave ample room for a set-up that wrongly went on
  // to show itself.
  EXPECT_FALSE(RunSetup(60));
  EXPECT_FALSE(manager.m_DefsLoaded);
  EXPECT_TRUE(ProgressLines().empty());
  EXPECT_EQ(h.GetJournal().Count("game", "---- The initialisation of the asset system failed ----"), 1u);
  EXPECT_EQ(h.GetJournal().Count("game", "scripted failure"), 1u);
  EXPECT_EQ(manager.GetDataAsset(DataAsset::Descriptions), nullptr);
  EXPECT_TRUE(manager.GetAllSkills().empty());
  EXPECT_TRUE(manager.GetAllRarities().empty());
  EXPECT_FALSE(manager.m_IsLoaded);
  const std::vector<std::string> lines = LoadingLines();
  ASSERT_FALSE(lines.empty());
  // The asset phase writes its first line before the failure arrives, so the channel is not empty
  // although no definition progress was shown.
  EXPECT_EQ(lines.front(), "LOGIN/TID_ASSETS: 0%");
}

TEST_F(AddressableManagerTest, ASecondRunOfTheDefinitionsChangesNothing) {
  ASSERT_TRUE(RunSetup());
  // The journal's length stands in for the work done: a repeated load would add progress, tracking
  // or duplicate-id lines and change it.
  const std::size_t entries = h.GetJournal().Entries().size();
  engine::StartTask(manager, manager.SetupDefinitions());
  h.Step(5);
  EXPECT_EQ(h.GetJournal().Entries().size(), entries);
  EXPECT_EQ(manager.m_PendingLoads, 0);
}

TEST_F(AddressableManagerTest, BothPhasesAreTrackedStartedThenEnded) {
  ASSERT_TRUE(RunSetup());
  std::vector<std::string> events;
  for (const engine::JournalEntry& entry : h.GetJournal().Find("tracking")) {
    // Text and state are joined so that one list comparison checks the nesting as well: the
    // definitions phase starts and ends inside the outer one.
    events.push_back(entry.text + " " + std::string(entry.Field("state")));
  }
  EXPECT_EQ(events,
            (std::vector<std::string>{"06_AddressableManager started", "21_AddressableManagerDefinitions started",
                                      "21_AddressableManagerDefinitions ended", "06_AddressableManager ended"}));
}

}  // namespace
