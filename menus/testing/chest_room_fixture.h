// The chest room's stand-ins laid out for the chest-room tutorial's tests:
// the room's open-loot, claim and loot-card buttons, the skill details
// popup (its upgrade and close buttons) registered as SKILL_DETAILS, the
// tutorial manager on the room, and a player who still has the chest
// tutorials to see. The buttons call the stand-ins, so a test may press
// them or call the stand-ins directly.
#pragma once

#include "engine/core/object.h"
#include "menus/testing/chest_room_stand_ins.h"
#include "menus/testing/tutorial_fixture.h"
#include "menus/tutorials/treasure_room_tutorial_manager.h"
#include "ui/popups/popups_manager.h"

namespace menus_testing {

class ChestRoomFixture : public TutorialFixture {
 protected:
  ChestRoomFixture() {
    engine::Engine& e = h.GetEngine();
    ui::PopupsManager& popups = h->CreateObject("Popups").Add<ui::PopupsManager>();
    engine::Object& scene = h->CreateObject("TreasureRoom", canvasObject_);
    TreasureRoomTutorialServices services;
    services.m_Popups = &popups;
    tutorial_ = &scene.Add<TreasureRoomTutorialManager>(services);
    tutorial_->m_HighlightArrow = arrow_;
    room_ = &scene.Add<StandInChestRoom>();
    room_->tutorial = tutorial_;
    room_->openLoot = &AddButton(e, canvasObject_, "OpenLoot", {960.0f, 200.0f, 0.0f}, *room_, "OpenLoot");
    room_->claim = &AddButton(e, canvasObject_, "Claim", {1500.0f, 150.0f, 0.0f}, *room_, "PressMain");
    room_->lootCard = &AddButton(e, canvasObject_, "LootCard", {1200.0f, 500.0f, 0.0f}, *room_, "OpenSkillCard");
    tutorial_->m_ChestRoom.Fill(*room_);

    engine::Object& popup = h->CreateObject("PopupSkillDetails", canvasObject_);
    details_ = &popup.Add<StandInSkillDetails>();
    details_->tutorial = tutorial_;
    details_->upgrade = &AddButton(e, &popup, "Upgrade", {960.0f, 300.0f, 0.0f}, *details_, "Upgrade");
    details_->close = &AddButton(e, &popup, "Close", {1700.0f, 950.0f, 0.0f}, *details_, "Close");
    popup.SetActive(false);
    popups.m_PopupReferencesList[ui::PopupKind::SKILL_DETAILS] = &popup;
    room_->details = details_;

    Player().m_ShowMenusChestTutorial = true;
    Player().m_ShowTreasureRoomChestTutorial = true;
  }

  TreasureRoomTutorialManager* tutorial_ = nullptr;
  StandInChestRoom* room_ = nullptr;
  StandInSkillDetails* details_ = nullptr;
};

}  // namespace menus_testing
