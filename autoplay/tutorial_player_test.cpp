/*
 * Runs the chest room's tutorial with the installed player making the taps, and checks both the
 * journal lines and the player's own move count. A second test shows that it stays idle when no
 * tutorial was launched.
 */
#include "autoplay/tutorial_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/testing/chest_room_fixture.h"

namespace {

// The chest room's stand-ins with real buttons, played by the player.
class PlayedChestRoom : public menus_testing::ChestRoomFixture {
 protected:
  PlayedChestRoom() {
    Player().m_ShowTreasureRoomChestTutorial = false;
    player_ = &autoplay::InstallTutorialPlayer(h.GetEngine());
  }

  std::vector<std::string> Taps() {
    std::vector<std::string> taps;
    for (const engine::JournalEntry& entry : h.GetJournal().Find("client", "autoplay tap ")) taps.push_back(entry.text);
    return taps;
  }

  // Points at the component on the engine's persistent object; the fixture does not own it.
  autoplay::TutorialPlayer* player_ = nullptr;
};

TEST_F(PlayedChestRoom, ThePlayerTapsWhatTheArrowPointsAtToTheEnd) {
  tutorial_->LaunchTutorial();
  // The step limit turns a tutorial that gets stuck into a failure instead of an endless loop.
  ASSERT_TRUE(h.StepUntil([this] { return !tutorial_->TutorialInProgress(); }, 600));
  EXPECT_EQ(Taps(),
            (std::vector<std::string>{"autoplay tap Canvas/OpenLoot", "autoplay tap Canvas/LootCard",
                                      "autoplay tap Canvas/PopupSkillDetails/Upgrade",
                                      "autoplay tap Canvas/PopupSkillDetails/Close", "autoplay tap Canvas/Claim"}));
  EXPECT_EQ(Events(), (std::vector<std::string>{"1M_00_00_EnterChestRoom", "1M_01_01_ClaimChest",
                                                "1M_02_02_OpenSkillDetials", "1M_03_03_UpgradeSkill",
                                                "1M_04_04_CloseSkillDetials", "1M_05_05_CloseChestRoom"}));
  EXPECT_FALSE(Player().m_ShowMenusChestTutorial);
  EXPECT_TRUE(Player().m_ShowMenusUpgradeTutorial);
  // Ten steps outlast the three settle frames, so the player has asked for another move and found
  // none.
  h.Step(10);
  EXPECT_EQ(player_->MoveCount(), 5) << "nothing more to do";
}

TEST_F(PlayedChestRoom, WithoutAnArrowThePlayerWaits) {
  // Nothing launched the tutorial, so no move may begin in these frames.
  h.Step(20);
  EXPECT_EQ(player_->MoveCount(), 0);
}

}  // namespace
