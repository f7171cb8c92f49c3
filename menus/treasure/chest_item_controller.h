// `ChestItemController`: one reward pot of an opened chest: the loot item,
// the reward model on the pot (a hero, a currency pile or a skill card),
// the amount label on the room's canvas that follows the pot, and the pot's
// effects. It is revealed once (its currency then flies to the header),
// shows a new skill card's NEW badge, and opens a skill copy's details.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "sim/records/loot.h"
#include "ui/kit/services.h"

namespace fight {
class SkillCardRewardHandler;
}  // namespace fight

namespace engine {
class Object;
}

namespace ui {
class AnimatedFlyingItemsManager;
class PopupsManager;
}  // namespace ui

namespace menus {

class ChestController;
class TreasureRoomManager;

// What a reward pot uses of the rest of the game, handed in by the room's
// templates (a pot is copied from its template, with them).
struct ChestItemServices : ui::kit::Services<ChestItemServices> {
  // The skill details a skill card opens.
  ui::PopupsManager* m_Popups = nullptr;
  // The room: its canvas for the labels and its tutorial.
  ui::kit::Source<TreasureRoomManager> m_Room;
  // The currency flights to the balance, while a screen shows them.
  ui::kit::Source<ui::AnimatedFlyingItemsManager> m_Flights;
};

class ChestItemController : public engine::Component, public ChestItemServices {
 public:
  explicit ChestItemController(const ChestItemServices& services = {}) : ChestItemServices(services) {}
  ChestItemController(const ChestItemController&) = default;

  std::vector<engine::Ref<engine::Object>> m_ActiveEffects;
  std::vector<engine::Ref<engine::Object>> m_SelectionEffects;
  Raid::LootItem m_LootItem;
  bool m_IsActive = false;
  engine::Ref<engine::Object> m_ItemObject;
  engine::Ref<engine::Object> m_ItemText;
  engine::Vec3 m_TextAnchor{};

  void Setup(ChestController& controller, engine::Object* itemObject, engine::Vec3 offset,
             const Raid::LootItem& lootItem, const std::string& amountText, engine::Vec3 textPosition,
             const std::optional<std::string>& spriteTag, bool isAspect);
  // The reward model on the pot (none: the item shows its pot and label
  // only), hidden until the reveal; a skill card's text becomes `amountText`.
  void AttachItemObject(engine::Object* itemObject, engine::Vec3 offset, const std::string& amountText);
  // The reveal; once until the item is hidden again.
  void ActivateItem();
  void DeactivateItem();
  void SetActivate(bool active);
  Raid::ItemType GetItemType() const { return m_LootItem.m_ItemType; }
  // The NEW badge of a skill card, (slot + 1) × 0.3 s after the call.
  engine::Task PlayUnlockAnimation(int slot, bool chestRequiresNew);
  // A skill copy's details; other items open nothing.
  void ShowLootItemDetails();
  void ActivateBaseHoveredVisuals(bool on);
  bool ContainsSkill(std::string& skillId) const;
  fight::SkillCardRewardHandler* GetSkillCardRewardHandler() const;
  // The label, then the pot.
  void Destroy();

  void OnLateUpdate() override;

 private:
  void CreateItemText(ChestController& controller, const std::string& amountText, engine::Vec3 textPosition,
                      const std::optional<std::string>& spriteTag);
  void ShowItemText(bool show);
  void PlaceItemText();
};

}  // namespace menus
