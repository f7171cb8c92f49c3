// STAND-IN for the chest room and its skill details popup, which the chest
// room's own screens will bring: the controls the chest-room tutorial
// points at, and the room's calls of the tutorial's stage at the moments
// the room makes them (open the loot, open the skill card's details,
// upgrade, close the details, the main button).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "menus/tutorials/chest_room_tutorial_view.h"
#include "menus/tutorials/treasure_room_tutorial_manager.h"
#include "ui/kit/layout_kit.h"

namespace menus_testing {

inline engine::RectNode& AddControl(engine::Engine& engine, engine::Object* parent, const char* name,
                                    engine::Vec3 position) {
  engine::Object& object = engine.CreateObject(name, parent);
  auto& rect = object.Add<engine::RectNode>();
  rect.SetSizeDelta({160.0f, 80.0f});
  rect.SetPivot({0.5f, 0.5f});
  object.GetTransform().SetPosition(position);
  // Drawn, with its name, for the pictures.
  object.Add<engine::Image>().SetColor({0.25f, 0.3f, 0.45f, 1.0f});
  engine::Object& caption = engine.CreateObject("Caption", &object);
  caption.Add<engine::RectNode>().SetSizeDelta({160.0f, 80.0f});
  caption.Add<engine::Label>().SetText(name);
  return rect;
}

// A control that calls `call` of `handler` when clicked.
inline engine::RectNode& AddButton(engine::Engine& engine, engine::Object* parent, const char* name,
                                   engine::Vec3 position, engine::Component& handler, std::string_view call) {
  engine::RectNode& rect = AddControl(engine, parent, name, position);
  ui::kit::OnClick(rect.GetObject().Add<engine::Button>(), handler, call);
  return rect;
}

class StandInSkillDetails : public engine::Component, public tutorials::SkillDetailsTutorialView {
 public:
  StandInSkillDetails() {
    RegisterCall("Upgrade", &StandInSkillDetails::Upgrade);
    RegisterCall("Close", &StandInSkillDetails::CloseClicked);
  }
  StandInSkillDetails(const StandInSkillDetails&) = default;

  void ShowUpgradeTutorialMessage(bool show) override { upgradeMessage = show; }
  const engine::RectNode* UpgradeButton() const override { return upgrade.Get(); }
  const engine::RectNode* CloseButton() const override { return close.Get(); }

  void Upgrade() { Progress(TreasureRoomTutorialManager::kUpgradeSkill); }
  void CloseClicked() { Close(); }
  // False when the tutorial keeps the popup open.
  bool Close() {
    TreasureRoomTutorialManager* t = tutorial.Get();
    if (t != nullptr && t->RefusesToCloseSkillDetails()) return false;
    GetObject().SetActive(false);
    Progress(TreasureRoomTutorialManager::kCloseSkillDetails);
    return true;
  }
  // The popup's call of the tutorial at its moment, only in that stage.
  void Progress(int stage) {
    TreasureRoomTutorialManager* t = tutorial.Get();
    if (t != nullptr && t->GetTutorialStage() == stage) t->ProgressTutorial();
  }

  engine::Ref<engine::RectNode> upgrade;
  engine::Ref<engine::RectNode> close;
  engine::Ref<TreasureRoomTutorialManager> tutorial;
  bool upgradeMessage = false;
};

class StandInChestRoom : public engine::Component, public tutorials::ChestRoomTutorialView {
 public:
  StandInChestRoom() {
    RegisterCall("OpenLoot", &StandInChestRoom::OpenLoot);
    RegisterCall("OpenSkillCard", &StandInChestRoom::OpenSkillCard);
    RegisterCall("PressMain", &StandInChestRoom::MainClicked);
  }
  StandInChestRoom(const StandInChestRoom&) = default;

  const engine::RectNode* OpenLootButton() const override { return openLoot.Get(); }
  const engine::RectNode* ClaimButton() const override { return claim.Get(); }
  void ShowTutorialMessage(bool show) override { tutorialMessage = show; }
  int LootItemCount() const override { return opened ? static_cast<int>(loot.size()) : -1; }
  const engine::RectNode* ShownLootCard(int index) const override {
    if (!opened || index < 0 || index >= static_cast<int>(loot.size()) || index >= shownItems) return nullptr;
    return lootCard.Get();
  }

  // The open-loot button: the chest opens and its items show one a frame.
  void OpenLoot() {
    Progress(TreasureRoomTutorialManager::kOpenChest);
    opened = true;
  }
  // The details of loot item `index`.
  void OpenCard(int index) {
    if (index < 0 || index >= static_cast<int>(loot.size())) return;
    if (loot[static_cast<std::size_t>(index)] == TreasureRoomTutorialManager::kTutorialSkillId)
      Progress(TreasureRoomTutorialManager::kOpenSkill);
    if (StandInSkillDetails* popup = details.Get()) popup->GetObject().SetActive(true);
  }
  void OpenSkillCard() { OpenCard(TreasureRoomTutorialManager::kTutorialSkillLootIndex); }
  void MainClicked() { PressMain(); }
  // The main button; false when the tutorial keeps it from acting.
  bool PressMain() {
    TreasureRoomTutorialManager* t = tutorial.Get();
    if (t != nullptr && t->GetTutorialStage() == TreasureRoomTutorialManager::kOpenSkill) return false;
    Progress(TreasureRoomTutorialManager::kLeaveRoom);
    return true;
  }
  void Progress(int stage) {
    TreasureRoomTutorialManager* t = tutorial.Get();
    if (t != nullptr && t->GetTutorialStage() == stage) t->ProgressTutorial();
  }

  void OnUpdate() override {
    if (opened && shownItems < static_cast<int>(loot.size())) ++shownItems;
  }

  std::vector<std::string> loot{"skill_0001", "skill_0005"};
  engine::Ref<engine::RectNode> openLoot;
  engine::Ref<engine::RectNode> claim;
  engine::Ref<engine::RectNode> lootCard;
  engine::Ref<TreasureRoomTutorialManager> tutorial;
  engine::Ref<StandInSkillDetails> details;
  bool tutorialMessage = false;
  bool opened = false;
  int shownItems = 0;
};

}  // namespace menus_testing
