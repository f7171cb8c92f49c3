// What the chest-room tutorial reads of the chest room and of the skill
// details popup, the screens it leads the player through. The chest room
// fills `TreasureRoomTutorialManager::m_ChestRoom`; the skill details
// popup's handler implements `SkillDetailsTutorialView` on the popup's
// object. Until those screens exist, the tests' stand-ins in menus/testing
// stand in for them.
#pragma once

#include "engine/ui/rect_node.h"

namespace tutorials {

class ChestRoomTutorialView {
 public:
  virtual ~ChestRoomTutorialView() = default;
  // The button that opens the chest's loot.
  virtual const engine::RectNode* OpenLootButton() const = 0;
  // The main button that pages through and then claims the loot.
  virtual const engine::RectNode* ClaimButton() const = 0;
  // The room's own tutorial message on or off.
  virtual void ShowTutorialMessage(bool show) = 0;
  // The number of loot items of the chest being opened; -1 while no chest
  // is known.
  virtual int LootItemCount() const = 0;
  // The card of loot item `index` once its text shows; null before, or when
  // there is no such item.
  virtual const engine::RectNode* ShownLootCard(int index) const = 0;
};

class SkillDetailsTutorialView {
 public:
  virtual ~SkillDetailsTutorialView() = default;
  // The upgrade panel's tutorial message on or off.
  virtual void ShowUpgradeTutorialMessage(bool show) = 0;
  // The upgrade button of the next level's description.
  virtual const engine::RectNode* UpgradeButton() const = 0;
  virtual const engine::RectNode* CloseButton() const = 0;
};

}  // namespace tutorials
