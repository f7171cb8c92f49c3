#include "menus/tutorials/treasure_room_tutorial_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/testing/chest_room_fixture.h"

namespace {

using menus_testing::StandInChestRoom;
using menus_testing::StandInSkillDetails;
using Tutorial = TreasureRoomTutorialManager;

class ChestRoomTutorial : public menus_testing::ChestRoomFixture {
 protected:
  // A few frames for the tutorial to take the step in.
  void Frames() { h.Step(3); }
};

// Presses that must be refused or ignored are mixed in between the valid ones, so the test covers
// the blocking of the controls as well as the order of the steps.
TEST_F(ChestRoomTutorial, TheVisitGoesThroughItsFiveStepsAndHandsOverToTheMenus) {
  tutorial_->LaunchTutorial();
  Frames();
  EXPECT_EQ(tutorial_->GetTutorialStage(), Tutorial::kOpenChest);
  EXPECT_TRUE(room_->tutorialMessage);

  room_->OpenLoot();
  Frames();
  EXPECT_FALSE(room_->tutorialMessage);
  EXPECT_EQ(tutorial_->GetTutorialStage(), Tutorial::kOpenSkill);
  EXPECT_FALSE(room_->PressMain()) << "the main button waits for the skill card";
  room_->OpenCard(0);
  EXPECT_EQ(tutorial_->GetTutorialStage(), Tutorial::kOpenSkill) << "another card does not count";
  room_->OpenCard(1);
  Frames();
  EXPECT_TRUE(details_->upgradeMessage);

  EXPECT_FALSE(details_->Close()) << "the details stay open until the upgrade";
  EXPECT_EQ(tutorial_->GetTutorialStage(), Tutorial::kUpgradeSkill);
  details_->Upgrade();
  Frames();
  EXPECT_FALSE(details_->upgradeMessage);
  EXPECT_TRUE(details_->Close());
  Frames();
  EXPECT_EQ(tutorial_->GetTutorialStage(), Tutorial::kLeaveRoom);
  EXPECT_TRUE(room_->PressMain());
  Frames();

  EXPECT_FALSE(tutorial_->TutorialInProgress());
  EXPECT_EQ(tutorial_->GetTutorialStage(), Tutorial::kIdle);
  // Each number is the stage reached when the step was posted, so leaving the room counts as 05,
  // one past `kLeaveRoom`. The order of the list matters too.
  EXPECT_EQ(Events(), (std::vector<std::string>{"1M_00_00_EnterChestRoom", "1M_01_01_ClaimChest",
                                                "1M_02_02_OpenSkillDetials", "1M_03_03_UpgradeSkill",
                                                "1M_04_04_CloseSkillDetials", "1M_05_05_CloseChestRoom"}));
  EXPECT_FALSE(Player().m_ShowMenusChestTutorial);
  EXPECT_TRUE(Player().m_ShowMenusUpgradeTutorial);
  EXPECT_FALSE(ArrowShown());
  EXPECT_EQ(h.GetJournal().Count("tutorial", "stage TreasureRoomTutorialManager start"), 1u);
  EXPECT_EQ(h.GetJournal().Count("tutorial", "stage TreasureRoomTutorialManager end"), 1u);
}

// The open-loot and upgrade buttons share x 960, but the arrow has to visit the card at 1200
// between them, so one that never moved would fail.
TEST_F(ChestRoomTutorial, TheArrowPointsAtEachStepsControl) {
  tutorial_->LaunchTutorial();
  Frames();
  ASSERT_TRUE(ArrowShown());
  EXPECT_FLOAT_EQ(ArrowAt().x, 960.0f) << "on the open-loot button";
  room_->OpenLoot();
  Frames();
  ASSERT_TRUE(ArrowShown());
  EXPECT_FLOAT_EQ(ArrowAt().x, 1200.0f) << "on the skill card";
  room_->OpenCard(1);
  Frames();
  ASSERT_TRUE(ArrowShown());
  EXPECT_FLOAT_EQ(ArrowAt().x, 960.0f) << "on the upgrade button";
  Snapshot("_upgrade");
  details_->Upgrade();
  Frames();
  // The closing points turn the arrow to the control's side.
  ASSERT_TRUE(ArrowShown());
  EXPECT_FLOAT_EQ(ArrowAt().x, 1700.0f) << "on the close button";
  EXPECT_FLOAT_EQ(ArrowTurn(), 270.0f);
  details_->Close();
  Frames();
  ASSERT_TRUE(ArrowShown());
  EXPECT_FLOAT_EQ(ArrowAt().x, 1500.0f) << "on the claim button";
  EXPECT_FLOAT_EQ(ArrowTurn(), 270.0f);
}

// Guards the idle check: without it -1 would become 0, which is `kOpenChest` and counts as a
// running tutorial.
TEST_F(ChestRoomTutorial, ProgressWithoutATutorialLeavesTheStageIdle) {
  tutorial_->ProgressTutorial();
  EXPECT_EQ(tutorial_->GetTutorialStage(), Tutorial::kIdle);
  EXPECT_FALSE(tutorial_->RefusesToCloseSkillDetails());
  EXPECT_TRUE(details_->Close());
}

TEST_F(ChestRoomTutorial, AChestWithoutItsSkillCardEndsTheTutorialInsteadOfWaiting) {
  // Sizes 0 and 1 are both too small for index 1. The second chest does hold the tutorial's skill,
  // but in first place, which shows that the position decides and not the id.
  const std::vector<std::vector<std::string>> chests = {{}, {"skill_0005"}};
  for (const auto& loot : chests) {
    room_->loot = loot;
    // Both rounds share one fixture, so the room, flags and journal go back to their starting
    // state. Otherwise the flag checks could pass on the first round's values, and the count of
    // one error would include the earlier one.
    room_->opened = false;
    room_->shownItems = 0;
    Player().m_ShowMenusChestTutorial = true;
    Player().m_ShowMenusUpgradeTutorial = false;
    h.GetJournal().Clear();
    tutorial_->LaunchTutorial();
    Frames();
    room_->OpenLoot();
    Frames();
    EXPECT_FALSE(tutorial_->TutorialInProgress()) << loot.size();
    EXPECT_FALSE(Player().m_ShowMenusChestTutorial);
    EXPECT_TRUE(Player().m_ShowMenusUpgradeTutorial);
    EXPECT_EQ(h.GetJournal().Count("game", "the chest-room tutorial needs its skill card second"), 1u);
    EXPECT_EQ(Events(), (std::vector<std::string>{"1M_00_00_EnterChestRoom", "1M_01_01_ClaimChest"}));
  }
}

TEST_F(ChestRoomTutorial, WithoutARoomTheTutorialWaitsAndStillMovesOnWithItsStages) {
  tutorial_->m_ChestRoom.Clear();
  tutorial_->LaunchTutorial();
  Frames();
  // Takes the place of the open-loot button, which would normally move the stage on.
  tutorial_->ProgressTutorial();
  // With no room the loot count reads as -1, so the loop neither gives up nor passes, however many
  // frames go by.
  h.Step(10);
  EXPECT_EQ(tutorial_->GetTutorialStage(), Tutorial::kOpenSkill) << "it waits for the skill card";
  EXPECT_FALSE(ArrowShown());
  tutorial_->m_ChestRoom.Fill(*room_);
  // Set directly rather than through `OpenLoot`, because the stage has already left `kOpenChest`.
  room_->opened = true;
  Frames();
  EXPECT_TRUE(ArrowShown()) << "the card is pointed at once it shows";
}

}  // namespace
