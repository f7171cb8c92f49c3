#include "testing/player/tutorial_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/testing/chest_room_stand_ins.h"
#include "menus/testing/tutorial_fixture.h"
#include "menus/tutorials/treasure_room_tutorial_manager.h"
#include "ui/popups/popups_manager.h"

namespace {

using menus_testing::StandInChestRoom;
using menus_testing::StandInSkillDetails;

// The chest room's stand-ins with real buttons, played by the player.
class PlayedChestRoom : public menus_testing::TutorialFixture {
 protected:
  // Room, popup and tutorial refer to each other, so the objects are made first and linked as they
  // appear. The buttons hang under the canvas or the popup, not under "TreasureRoom", and their
  // names form the paths that the tap test expects, such as "Canvas/PopupSkillDetails/Upgrade".
  PlayedChestRoom() {
    engine::Object& scene = h->CreateObject("TreasureRoom", canvasObject_);
    tutorial_ = &scene.Add<TreasureRoomTutorialManager>();
    tutorial_->m_HighlightArrow = arrow_;
    room_ = &scene.Add<StandInChestRoom>();
    room_->tutorial = tutorial_;
    engine::Engine& e = h.GetEngine();
    room_->openLoot =
        &menus_testing::AddButton(e, canvasObject_, "OpenLoot", {960.0f, 200.0f, 0.0f}, *room_, "OpenLoot");
    room_->claim = &menus_testing::AddButton(e, canvasObject_, "Claim", {1500.0f, 150.0f, 0.0f}, *room_, "PressMain");
    room_->lootCard =
        &menus_testing::AddButton(e, canvasObject_, "LootCard", {1200.0f, 500.0f, 0.0f}, *room_, "OpenSkillCard");
    tutorial_->m_ChestRoom.Fill(*room_);

    ui::PopupsManager& popups = h->CreateObject("Popups").Add<ui::PopupsManager>();
    engine::Object& popup = h->CreateObject("PopupSkillDetails", canvasObject_);
    details_ = &popup.Add<StandInSkillDetails>();
    details_->tutorial = tutorial_;
    details_->upgrade = &menus_testing::AddButton(e, &popup, "Upgrade", {960.0f, 300.0f, 0.0f}, *details_, "Upgrade");
    details_->close = &menus_testing::AddButton(e, &popup, "Close", {1700.0f, 950.0f, 0.0f}, *details_, "Close");
    // The popup starts hidden, so its two buttons are out of play until the room's skill card
    // opens it.
    popup.SetActive(false);
    popups.m_PopupReferencesList[ui::PopupKind::SKILL_DETAILS] = &popup;
    room_->details = details_;
    Player().m_ShowMenusChestTutorial = true;
    player_ = &testing_player::InstallTutorialPlayer(h.GetEngine());
  }

  std::vector<std::string> Taps() {
    std::vector<std::string> taps;
    // The journal keeps the taps as text, and comparing the whole list checks their order as well
    // as their targets.
    for (const engine::JournalEntry& entry : h.GetJournal().Find("client", "autoplay tap ")) taps.push_back(entry.text);
    return taps;
  }

  TreasureRoomTutorialManager* tutorial_ = nullptr;
  StandInChestRoom* room_ = nullptr;
  StandInSkillDetails* details_ = nullptr;
  testing_player::TutorialPlayer* player_ = nullptr;
};

TEST_F(PlayedChestRoom, ThePlayerTapsWhatTheArrowPointsAtToTheEnd) {
  tutorial_->LaunchTutorial();
  // The limit of 600 steps turns a tutorial that gets stuck into a failure instead of an endless
  // loop.
  ASSERT_TRUE(h.StepUntil([this] { return !tutorial_->TutorialInProgress(); }, 600));
  EXPECT_EQ(Taps(),
            (std::vector<std::string>{"autoplay tap Canvas/OpenLoot", "autoplay tap Canvas/LootCard",
                                      "autoplay tap Canvas/PopupSkillDetails/Upgrade",
                                      "autoplay tap Canvas/PopupSkillDetails/Close", "autoplay tap Canvas/Claim"}));
  // Six events stand against five taps, because entering the room is logged without a tap. The
  // names are compared letter by letter, "Detials" included.
  EXPECT_EQ(Events(), (std::vector<std::string>{"1M_00_00_EnterChestRoom", "1M_01_01_ClaimChest",
                                                "1M_02_02_OpenSkillDetials", "1M_03_03_UpgradeSkill",
                                                "1M_04_04_CloseSkillDetials", "1M_05_05_CloseChestRoom"}));
  EXPECT_FALSE(Player().m_ShowMenusChestTutorial);
  EXPECT_TRUE(Player().m_ShowMenusUpgradeTutorial);
  // Ten further steps show that the player stops with the tutorial; its count stays at the five
  // taps listed above.
  h.Step(10);
  EXPECT_EQ(player_->MoveCount(), 5) << "nothing more to do";
}

// The buttons are in place and the tutorial flag is set, but LaunchTutorial is not called, so the
// player must not tap on its own.
TEST_F(PlayedChestRoom, WithoutAnArrowThePlayerWaits) {
  h.Step(20);
  EXPECT_EQ(player_->MoveCount(), 0);
}

}  // namespace
