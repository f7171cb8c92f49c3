// The raid path for the signed-in player's raid progress.
#include "fight/modes/raid_path_handler.h"

#include <gtest/gtest.h>

#include <string>

#include "account/testing/menus_fixture.h"
#include "content/defs/raid_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/testing/the.h"
#include "engine/ui/canvas.h"
#include "model/player/player_data.h"

namespace fight {

namespace {

// Gives every test a loaded player and a freshly built path on its own canvas. The path has not
// been painted yet, so each test sets the stage first and then calls Setup.
class RaidPath : public account_testing::MenusFixture {
 protected:
  void SetUp() override {
    StartToLogin();
    LoadPlayer(Returning());
    engine::Object& canvas = harness_->CreateObject("Canvas");
    canvas.Add<engine::Canvas>();
    path_ = &BuildRaidPath(canvas, {0.0f, 0.0f});
  }

  // "x" for a cleared marker, "o" for the others, in order.
  std::string Looks() const {
    std::string looks;
    for (const auto& slot : path_->m_RaidAreaSlots) looks += engine::testing::The(slot.Get()).IsCleared() ? "x" : "o";
    return looks;
  }

  RaidPathHandler* path_ = nullptr;
};

TEST_F(RaidPath, EverySixStagesClearOneAreaAndEachSetUpRedrawsAll) {
  const RaidDef& raid = GameUtils::GameData().GetRaidById("raid_0001");
  // The stages sit on both sides of the area borders: 5 / 6 = 0 and 6 / 6 = 1, then 41 / 6 = 6 and
  // 42 / 6 = 7. The order counts too: 7 comes after 90 so that six markers already painted as
  // cleared have to turn back.
  const struct {
    int stage;
    const char* looks;
  } cases[] = {{0, "ooooooo"},  {5, "ooooooo"},  {6, "xoooooo"},  {13, "xxooooo"},
               {41, "xxxxxxo"}, {42, "xxxxxxx"}, {90, "xxxxxxx"}, {7, "xoooooo"}};
  for (const auto& c : cases) {
    engine::testing::The(GameUtils::GetPlayerData()).m_RaidProgress.m_Stage = c.stage;
    path_->Setup(&raid);
    EXPECT_EQ(Looks(), c.looks) << "stage " << c.stage;
  }
}

TEST_F(RaidPath, AClearedAreaShowsTheSkullAndTheOthersTheBossIcon) {
  const RaidDef& raid = GameUtils::GameData().GetRaidById("raid_0001");
  // Stage 6 clears exactly one area, so markers 0 and 1 stand on either side of the border.
  engine::testing::The(GameUtils::GetPlayerData()).m_RaidProgress.m_Stage = 6;
  path_->Setup(&raid);
  const RaidAreaSlotHandler& cleared = engine::testing::The(path_->m_RaidAreaSlots[0].Get());
  const RaidAreaSlotHandler& next = engine::testing::The(path_->m_RaidAreaSlots[1].Get());
  const engine::Image& clearedIcon = engine::testing::The(cleared.m_Icon.Get());
  const engine::Image& nextIcon = engine::testing::The(next.m_Icon.Get());
  EXPECT_EQ(clearedIcon.GetSprite(), cleared.m_SkullSprite);
  EXPECT_EQ(clearedIcon.GetColor(), cleared.m_CompletedColor);
  EXPECT_EQ(engine::testing::The(cleared.m_Frame.Get()).GetSprite(), cleared.m_CompletedFrame);
  EXPECT_EQ(engine::testing::The(cleared.m_Connection.Get()).GetSprite(), cleared.m_CompletedConnection);
  // Stops the test here on a missing sprite, because the next check reads through the pointer.
  ASSERT_NE(nextIcon.GetSprite(), nullptr);
  EXPECT_EQ(nextIcon.GetSprite()->name, raid.m_BossIcon);
  EXPECT_EQ(nextIcon.GetColor(), next.m_NonCompletedColor);
  EXPECT_EQ(engine::testing::The(next.m_Frame.Get()).GetSprite(), next.m_NonCompletedFrame);
  EXPECT_EQ(engine::testing::The(next.m_Connection.Get()).GetSprite(), next.m_NonCompletedConnection);
}

TEST_F(RaidPath, WithoutARaidTheUnclearedMarkersShowNoIcon) {
  // 12 / 6 = 2 clears markers 0 and 1, which makes marker 2 the first uncleared one, the one whose
  // icon is checked below.
  engine::testing::The(GameUtils::GetPlayerData()).m_RaidProgress.m_Stage = 12;
  driver_.Mark();
  path_->Setup(nullptr);
  EXPECT_EQ(Looks(), "xxooooo");
  EXPECT_EQ(engine::testing::The(engine::testing::The(path_->m_RaidAreaSlots[2].Get()).m_Icon.Get()).GetSprite(),
            nullptr);
  // The player's data is present, so the missing raid is the sole cause for a warning from Setup.
  EXPECT_EQ(driver_.Lines("fight.results").size(), 1u);
}

}  // namespace

}  // namespace fight
