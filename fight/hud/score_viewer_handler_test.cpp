/*
 * Drives the raid score viewer through a stepped engine loop. The shared fixture builds one viewer
 * on a canvas, links it to the fight whose play speed scales the bar, and fixes the frame time.
 * Each test sets up a match or writes a label directly, then reads back texts, fields, sounds or
 * journal lines. The total score counts at once, but the bar moves frame by frame, so checks on a
 * finished bar need enough steps first. Tests that need an untouched viewer for each case build a
 * second fixture of their own.
 */
#include "fight/hud/score_viewer_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/defs/chest_def.h"
#include "content/defs/rarity_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/engine.h"
#include "engine/testing/the.h"
#include "fight/hud/score_viewer_layout.h"
#include "fight/testing/raid_widgets_fixture.h"
#include "sim/records/sim_config.h"

namespace fight {

namespace {

using engine::testing::The;
using Strings = std::vector<std::string>;
using Raid::RaidChest;
using Raid::SimulationType;

// At 0.1 s a frame the slowest pace, 35 units a second, moves 3.5 units per step, so a fill
// spreads over frames that can be checked one by one.
constexpr float kFrame = 0.1f;

// Chests are written as level, range start, range maximum and an optional chest id: {2, 100, 200,
// nullopt} is level 2 for scores from 100 with the bar's maximum at 200. The raid part is filled
// for all match types, so the type alone decides whether the viewer shows.
Raid::SimConfig Config(SimulationType type, std::vector<RaidChest> chests) {
  Raid::SimConfig config;
  config.m_SimulationType = type;
  config.m_RaidPVEConfig.emplace().m_ProgressChests = std::move(chests);
  return config;
}

class ScoreViewerTest : public ::testing::Test, public fight_testing::RaidWidgetsFixture {
 protected:
  // The viewer reference can be bound here because the fixture base, which holds the canvas, is
  // constructed before the members.
  ScoreViewerTest() : viewer(fight::BuildScoreViewer(*canvasObject, {0.0f, 0.0f})) {
    viewer.m_Fight.Fill(fight);
    h.SetFrameTime(kFrame);
    h.Step();
  }

  std::string BarText() const { return The(The(viewer.m_ProgressBar).m_SliderTextfield).Text(); }
  // Adds `amount` and steps until the fill ends: per frame, what was
  // pending before it and how much it moved into the bar.
  std::vector<std::pair<float, float>> Fill(int amount) {
    std::vector<std::pair<float, float>> frames;
    // Worked out before the call, since UpdateScore already takes the first step and
    // m_PendingScore then holds only the rest.
    float pending = viewer.m_PendingScore + static_cast<float>(amount);
    float shown = viewer.m_ShownScore;
    viewer.UpdateScore(amount);  // its first step runs at once
    // The limit of 200 frames ends the loop if the bar never settles, so a stuck fill fails an
    // assertion instead of hanging the run.
    for (int guard = 0; guard < 200; ++guard) {
      frames.emplace_back(pending, viewer.m_ShownScore - shown);
      pending = viewer.m_PendingScore;
      shown = viewer.m_ShownScore;
      // Tested after the frame is recorded, so the last, usually shorter, step is in the list too.
      if (!viewer.m_Filling) break;
      h.Step();
    }
    return frames;
  }

  ScoreViewerHandler& viewer;
};

TEST_F(ScoreViewerTest, OnlyARaidAgainstTheGameShowsTheViewerAndSetUpStartsItsFirstChest) {
  const struct {
    SimulationType type;
    bool shown;
  } cases[] = {{SimulationType::RAID_PVE, true},
               {SimulationType::PVP, false},
               {SimulationType::TRAINING, false},
               {SimulationType::TOURNAMENT, false}};
  for (const auto& c : cases) {
    // A fixture per case keeps the shown state and texts of one match type out of the next.
    fight_testing::RaidWidgetsFixture own;
    ScoreViewerHandler& v = fight::BuildScoreViewer(*own.canvasObject, {0.0f, 0.0f});
    v.SetUp(Config(c.type, {{1, 0, 150, std::nullopt}}));
    EXPECT_EQ(v.GetObject().ActiveSelf(), c.shown) << static_cast<int>(c.type);
    EXPECT_EQ(v.m_CurrentChest.has_value(), c.shown) << static_cast<int>(c.type);
    EXPECT_EQ(The(The(v.m_ProgressBar).m_SliderTextfield).Text(), c.shown ? "0/150" : "");
  }
}

TEST_F(ScoreViewerTest, AHitFillsFasterWhileMoreIsPendingAndScalesWithThePlaySpeed) {
  for (const float speed : {1.0f, 2.0f}) {
    fight.playSpeed = speed;
    // The maximum of 100000 keeps both fills inside one chest, so no chest change disturbs the
    // measured pace.
    viewer.SetUp(Config(SimulationType::RAID_PVE, {{1, 0, 100000, std::nullopt}}));
    const std::vector<std::pair<float, float>> frames = Fill(120);
    ASSERT_FALSE(frames.empty());
    for (const auto& [pending, moved] : frames) {
      // The pace follows what was pending before the frame. At normal speed 120 pending moves
      // 10.5, then 109.5 moves 10.5, and the 99 left drops to 70 a second and moves 7.
      const float rate = pending >= 100.0f ? 105.0f : pending >= 50.0f ? 70.0f : 35.0f;
      // The smaller value covers the final frame: with 2 units left the bar moves 2, not 3.5.
      EXPECT_NEAR(moved, std::min(pending, rate * kFrame * speed), 1e-3f) << pending << " at speed " << speed;
    }
    EXPECT_FLOAT_EQ(viewer.m_PendingScore, 0.0f);
    EXPECT_FALSE(viewer.m_Filling);
  }
  // A second SetUp does not clear the score, so the two rounds add up to 120 + 120 = 240.
  EXPECT_FLOAT_EQ(viewer.m_ShownScore, 240.0f);
  EXPECT_EQ(viewer.m_Score, 240);
}

TEST_F(ScoreViewerTest, TheBarMovesThroughTheChestsAndKeepsTheLastOnceNoneIsLeft) {
  viewer.SetUp(Config(SimulationType::RAID_PVE, {{1, 0, 100, std::nullopt}, {2, 100, 200, std::nullopt}}));
  // Empties the sound record, so the later checks see only what the fills play.
  TakeSounds();
  Fill(90);
  EXPECT_EQ(viewer.m_CurrentChest->m_Level, 1);
  EXPECT_EQ(BarText(), "90/100");
  EXPECT_EQ(The(viewer.m_LevelTextfield).Text(), "1");

  // 90 + 20 = 110 passes the first maximum of 100 and lands in the range that starts there.
  Fill(20);
  EXPECT_EQ(viewer.m_CurrentChest->m_Level, 2);
  EXPECT_EQ(The(viewer.m_LevelTextfield).Text(), "2");
  EXPECT_EQ(TakeSounds(), Strings{"CHEST_BAR_FILLED"});

  Fill(140);
  EXPECT_TRUE(viewer.m_NoFurtherChest);
  EXPECT_EQ(viewer.m_CurrentChest->m_Level, 2) << "the last chest stays";
  EXPECT_EQ(BarText(), "250/200") << "the value runs past the last maximum";
  EXPECT_EQ(TakeSounds(), Strings{"CHEST_BAR_FILLED"}) << "the failed look-up plays once, later frames none";
}

TEST_F(ScoreViewerTest, WithoutAChestForNoDamageTheBarIsNeverWrittenButTheScoreCounts) {
  for (const std::vector<RaidChest>& chests : {std::vector<RaidChest>{}, std::vector<RaidChest>{{1, 10, 50, "x"}}}) {
    fight_testing::RaidWidgetsFixture own;
    ScoreViewerHandler& v = fight::BuildScoreViewer(*own.canvasObject, {0.0f, 0.0f});
    own.h.SetFrameTime(kFrame);
    // Score 0 lies in neither list: one is empty, the other starts at 10. The later 30 would fit
    // the range 10 to 50, yet the bar and level stay blank because the search has already ended.
    v.SetUp(Config(SimulationType::RAID_PVE, chests));
    EXPECT_TRUE(v.m_NoFurtherChest);
    EXPECT_FALSE(v.m_CurrentChest.has_value());
    v.UpdateScore(30);
    // 30 units at 3.5 a frame need 9 frames, so 20 steps are ample.
    for (int i = 0; i < 20; ++i) own.h.Step();
    EXPECT_EQ(v.m_Score, 30);
    EXPECT_FLOAT_EQ(v.m_ShownScore, 30.0f);
    EXPECT_EQ(The(The(v.m_ProgressBar).m_SliderTextfield).Text(), "");
    EXPECT_EQ(The(v.m_LevelTextfield).Text(), "");
  }
}

TEST_F(ScoreViewerTest, ScoreWhileHiddenWaitsAndTheBarCatchesUpOnceShown) {
  viewer.SetUp(Config(SimulationType::RAID_PVE, {{1, 0, 100, std::nullopt}}));
  viewer.GetObject().SetActive(false);
  viewer.UpdateScore(40);
  for (int i = 0; i < 5; ++i) h.Step();
  EXPECT_EQ(viewer.m_Score, 40);
  EXPECT_FLOAT_EQ(viewer.m_PendingScore, 40.0f);
  EXPECT_FLOAT_EQ(viewer.m_ShownScore, 0.0f);
  // Enabling the object resumes the fill: 40 units at 3.5 a frame take 12 of the 30 steps below.
  viewer.GetObject().SetActive(true);
  for (int i = 0; i < 30; ++i) h.Step();
  EXPECT_FLOAT_EQ(viewer.m_ShownScore, 40.0f);
  EXPECT_EQ(BarText(), "40/100");
}

TEST_F(ScoreViewerTest, TheChestPictureAndLevelComeFromTheChestDefinition) {
  LoadShippedContent();
  // The content must be loaded before these look-ups. Two different sprites are then set, so the
  // picture tells which definition is in use.
  const ChestDef& first = GameUtils::GameData().GetChestById("chest_0002");
  const ChestDef& second = GameUtils::GameData().GetChestById("chest_0004");
  // Pictures as their loading leaves them.
  first.m_Image = engine::Sprite::Make("chest_small", 60.0f, 60.0f);
  second.m_Image = engine::Sprite::Make("chest_big", 60.0f, 60.0f);
  viewer.SetUp(Config(SimulationType::RAID_PVE, {{3, 0, 100, "chest_0002"}, {4, 100, 900, "chest_0004"}}));
  EXPECT_EQ(viewer.m_CurrentChestDef, &first);
  EXPECT_EQ(The(viewer.m_Image).GetSprite(), first.m_Image);
  EXPECT_EQ(The(viewer.m_LevelTextfield).Text(), "3");
  Fill(150);
  EXPECT_EQ(viewer.m_CurrentChestDef, &second);
  EXPECT_EQ(The(viewer.m_Image).GetSprite(), second.m_Image);
  EXPECT_EQ(The(viewer.m_LevelTextfield).Text(), "4");
  viewer.UpdateGold(75);
  viewer.IncreaseChestNumber();
  Snapshot();
}

TEST_F(ScoreViewerTest, EachDropCountsAndFlashesItsRarityColourForHalfASecond) {
  LoadShippedContent();
  // 0.125 is exact in binary, so the frame times add up to 0.5 without rounding.
  h.SetFrameTime(0.125f);  // four frames make the half second exactly
  viewer.SetUp(Config(SimulationType::RAID_PVE, {{1, 0, 100, std::nullopt}}));
  const engine::Image& flash = The(viewer.m_ChestDroppedAnim);
  for (const Raid::RarityType rarity : {Raid::RarityType::COMMON, Raid::RarityType::UNCOMMON, Raid::RarityType::RARE}) {
    viewer.IncreaseChestNumber();
    // The flash is expected before any step, so the task has to run up to its first wait as soon
    // as it starts. Counting is a separate call: the flash alone does not raise the number.
    engine::StartTask(viewer, viewer.ShowChestDroppedAnim(rarity));
    EXPECT_TRUE(flash.GetObject().ActiveSelf());
    EXPECT_EQ(flash.GetColor(), The(GameUtils::GameData().GetRarityById(rarity)).m_UICosmeticsData.m_TextsColor);
    for (int i = 0; i < 3; ++i) h.Step();
    EXPECT_TRUE(flash.GetObject().ActiveSelf()) << "0.375 s in";
    h.Step();
    EXPECT_FALSE(flash.GetObject().ActiveSelf()) << "0.5 s in";
  }
  EXPECT_EQ(The(viewer.m_ChestNumberTextfield).Text(), "+3");
  EXPECT_NE(The(GameUtils::GameData().GetRarityById(Raid::RarityType::COMMON)).m_UICosmeticsData.m_TextsColor,
            The(GameUtils::GameData().GetRarityById(Raid::RarityType::RARE)).m_UICosmeticsData.m_TextsColor)
      << "the colours above tell the rarities apart";
}

TEST_F(ScoreViewerTest, GoldIsWrittenWithTheGoldSprite) {
  for (const auto& [gold, text] : std::vector<std::pair<int, std::string>>{
           {0, "0 <sprite name=currency_gold>"}, {1234, "1234 <sprite name=currency_gold>"}}) {
    viewer.UpdateGold(gold);
    EXPECT_EQ(The(viewer.m_TextRaidGold).Text(), text);
  }
  // SetUp was not called here, so everything but the gold still has its default in the journal
  // line.
  EXPECT_EQ(TakeRaidLines().back(), "score value=0 shown=0 gold=1234 chest=none dropped=0 nofurther=false");
}

}  // namespace

}  // namespace fight
