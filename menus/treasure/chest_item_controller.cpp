/*
 * Runs one reward of the opened chest, from the moment its pot is filled until it is destroyed.
 * Setup stores the loot item, creates a label under the room's canvas and attaches the reward
 * model, leaving label and model hidden. ActivateItem then reveals them and, for soft currency and
 * hero fragments, queues a flight toward the balance panel. The label is a screen object tied to a
 * world anchor, so it is projected again through the main camera on each late update. Later calls
 * read the stored loot item to decide on flights, skill details and the tutorial step.
 */
#include "menus/treasure/chest_item_controller.h"

#include <exception>

#include "content/convert/sim_data_converter.h"
#include "content/defs/hero_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/skill_card_reward_handler.h"
#include "fight/cards/skill_visuals_handler.h"
#include "menus/treasure/chest_controller.h"
#include "menus/treasure/container_chest_item_handler.h"
#include "menus/treasure/treasure_room_manager.h"
#include "menus/tutorials/treasure_room_tutorial_manager.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/currency/currency_balance_handler.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"

namespace menus {

namespace {

// The delay grows with the slot: slot 0 waits 0.3 s, slot 2 waits 0.9 s, so the badges appear one
// after another.
constexpr float kBadgeStepSeconds = 0.3f;

void SetObjectsActive(const std::vector<engine::Ref<engine::Object>>& objects, bool active) {
  for (const engine::Ref<engine::Object>& object : objects) {
    if (engine::Object* o = object.Get()) o->SetActive(active);
  }
}

// The skill's details as the popup shows them: the player's card without
// its rune, at its level, cast by its hero at the player's level.
void ShowSkillDetails(ui::PopupsManager* popups, const std::string& skillId) {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  std::optional<SkillInstance> card = player->GetSkillInstance(skillId);
  try {
    const SkillDef& def = GameUtils::GameData().GetSkillById(skillId);
    // A skill the player has no card for still gets details, from a card built out of its
    // definition.
    if (!card) card.emplace(def);
    // `card` is a local value, so dropping the rune here changes what the popup shows and not the
    // player's own card.
    card->m_RuneId.reset();
    const Raid::SkillPtr skill = SimDataConverter::CreateSkillAtLevel(def, card->m_Level);
    const HeroDef* hero = def.m_ParentHero.Get();
    // A skill without a parent hero is shown with default caster stats.
    const Raid::CharacterStats caster =
        hero != nullptr ? hero->GetStatsAtLevel(player->m_Level) : Raid::CharacterStats();
    const Raid::CharacterStats target;
    if (popups != nullptr && skill != nullptr)
      popups->Show<ui::SkillDetailsSetup>(ui::PopupKind::SKILL_DETAILS, *skill, caster, target, &*card, true, false,
                                          false);
  } catch (const std::exception& error) {
    GameUtils::GameLog::LogError("The chest's skill " + skillId + " has no details: " + error.what());
  }
}

}  // namespace

// An aspect gets no label, so the code that handles `m_ItemText` has to cope with null.
void ChestItemController::Setup(ChestController& controller, engine::Object* itemObject, engine::Vec3 offset,
                                const Raid::LootItem& lootItem, const std::string& amountText,
                                engine::Vec3 textPosition, const std::optional<std::string>& spriteTag, bool isAspect) {
  m_LootItem = lootItem;
  if (!isAspect) CreateItemText(controller, amountText, textPosition, spriteTag);
  AttachItemObject(itemObject, offset, amountText);
}

void ChestItemController::AttachItemObject(engine::Object* itemObject, engine::Vec3 offset,
                                           const std::string& amountText) {
  m_ItemObject = itemObject;
  if (itemObject == nullptr) return;
  itemObject->SetActive(false);
  engine::Transform& transform = itemObject->GetTransform();
  // The offset is added to the position the model already has, so attaching the same model twice
  // would shift it twice.
  transform.SetLocalPosition(transform.LocalPosition() + offset);
  if (const fight::SkillCardRewardHandler* card = itemObject->GetInChildren<fight::SkillCardRewardHandler>(true)) {
    const fight::SkillVisualsHandler* face = card->m_SkillVisualsHandler.Get();
    if (engine::Label* description = face != nullptr ? face->m_SkillDescription.Get() : nullptr)
      description->SetText(amountText);
  }
}

// Without a label prefab or a room canvas this returns early, leaving both the label and the text
// anchor as they were.
void ChestItemController::CreateItemText(ChestController& controller, const std::string& amountText,
                                         engine::Vec3 textPosition, const std::optional<std::string>& spriteTag) {
  const engine::Object* prefab = controller.m_ItemTextPrefab.Get();
  const TreasureRoomManager* room = ui::kit::Seated(m_Room);
  engine::Object* canvas = room != nullptr ? room->m_Canvas.Get() : nullptr;
  if (prefab == nullptr || canvas == nullptr) return;
  engine::Object& label = GetEngine().Instantiate(*prefab, canvas);
  m_ItemText = &label;
  label.SetActive(false);
  if (auto* container = label.GetInChildren<ContainerChestItemHandler>(true)) container->SetChestItemController(*this);
  // The amount is written only together with a sprite tag; without one the label keeps the
  // prefab's text.
  if (spriteTag) {
    if (engine::Label* text = label.GetInChildren<engine::Label>(true)) text->SetText(*spriteTag + amountText);
  }
  m_TextAnchor = textPosition;
}

void ChestItemController::ActivateItem() {
  // Repeated calls stop here, so one activation queues at most one flight. DeactivateItem clears
  // the flag again.
  if (m_IsActive) return;
  m_IsActive = true;
  SetObjectsActive(m_ActiveEffects, true);
  if (engine::Object* model = m_ItemObject.Get()) model->SetActive(true);
  // Comes before the flight is queued, because showing the label also places it, and the flight
  // may start from the card inside it.
  SetActivate(true);
  const bool soft = m_LootItem.m_ItemType == Raid::ItemType::SOFT_CURRENCY;
  if (!soft && m_LootItem.m_ItemType != Raid::ItemType::HERO_FRAGMENTS) return;
  ui::AnimatedFlyingItemsManager* flights = ui::kit::Seated(m_Flights);
  // Without the balance panel the currency has nowhere to fly to.
  if (flights == nullptr || flights->m_BalanceContainer.Get() == nullptr) return;
  // The anchor is the fallback start, used when there is no label or its container has no card.
  engine::Vec3 start = m_TextAnchor;
  if (const engine::Object* label = m_ItemText.Get()) {
    const auto* container = label->GetInChildren<ContainerChestItemHandler>(true);
    if (const engine::RectNode* card = container != nullptr ? container->m_CardTransform.Get() : nullptr)
      start = card->GetObject().GetTransform().Position();
  }
  flights->EnqueueItem(soft ? ui::FlyingItemType::RUNESTONES : ui::FlyingItemType::HERO_ORBS, m_LootItem.m_Amount,
                       start);
  flights->ShowBalance();
}

void ChestItemController::DeactivateItem() {
  m_IsActive = false;
  SetObjectsActive(m_ActiveEffects, false);
  SetActivate(false);
}

void ChestItemController::SetActivate(bool active) {
  ShowItemText(active);
  GetObject().SetActive(active);
}

void ChestItemController::ShowItemText(bool show) {
  engine::Object* label = m_ItemText.Get();
  if (label == nullptr) return;
  // Placed before it becomes visible, so the label doesn't first show at an outdated position.
  if (show) PlaceItemText();
  label->SetActive(show);
}

void ChestItemController::PlaceItemText() {
  engine::Object* label = m_ItemText.Get();
  const engine::Camera* camera = GameUtils::GetMainCamera();
  if (label == nullptr || camera == nullptr) return;
  const engine::Vec3 screen = camera->WorldToScreenPoint(m_TextAnchor);
  // Only x and y of the projection are kept: a screen point of (640, 360, 12) puts the label at
  // (640, 360, 0).
  label->GetTransform().SetPosition({screen.x, screen.y, 0.0f});
}

// Keeps the label over its anchor while the camera moves.
void ChestItemController::OnLateUpdate() { PlaceItemText(); }

engine::Task ChestItemController::PlayUnlockAnimation(int slot, bool chestRequiresNew) {
  const fight::SkillCardRewardHandler* card = GetSkillCardRewardHandler();
  if (card == nullptr || (!card->m_IsNew && !chestRequiresNew)) co_return;
  co_await engine::Seconds(static_cast<float>(slot + 1) * kBadgeStepSeconds);
  // Fetched again because the model may have been destroyed during the wait, which would leave the
  // earlier pointer dangling.
  card = GetSkillCardRewardHandler();
  if (engine::Object* badge = card != nullptr ? card->m_ContainerNew.Get() : nullptr) badge->SetActive(true);
}

void ChestItemController::ShowLootItemDetails() {
  std::string skillId;
  if (!ContainsSkill(skillId)) return;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Pending means the player exists and has neither flag; either flag alone is enough to skip the
  // tutorial step.
  const bool tutorialsPending = player != nullptr &&
                                !Model::HasFlag(player->m_AccountFlags, Model::AccountFlag::TUTOS_COMPLETED) &&
                                !Model::HasFlag(player->m_AccountFlags, Model::AccountFlag::TUTO_02);
  if (tutorialsPending && skillId == TreasureRoomTutorialManager::kTutorialSkillId) {
    const TreasureRoomManager* room = ui::kit::Seated(m_Room);
    if (TreasureRoomTutorialManager* tutorial = room != nullptr ? room->m_TutorialManager.Get() : nullptr)
      tutorial->ProgressTutorial();
  }
  ShowSkillDetails(m_Popups, skillId);
}

// Does nothing while the item is inactive, whichever way `on` is set.
void ChestItemController::ActivateBaseHoveredVisuals(bool on) {
  if (m_IsActive) SetObjectsActive(m_SelectionEffects, on);
}

// On false, `skillId` is cleared. On true it can still be empty, when the skill copy carries no
// reward id.
bool ChestItemController::ContainsSkill(std::string& skillId) const {
  if (m_LootItem.m_ItemType != Raid::ItemType::SKILL_COPY) {
    skillId.clear();
    return false;
  }
  skillId = m_LootItem.m_RewardDefId.value_or(std::string());
  return true;
}

// Searches the model on each call instead of caching the card, so the result is null once the
// model is gone.
fight::SkillCardRewardHandler* ChestItemController::GetSkillCardRewardHandler() const {
  const engine::Object* model = m_ItemObject.Get();
  return model != nullptr ? model->GetInChildren<fight::SkillCardRewardHandler>(true) : nullptr;
}

void ChestItemController::Destroy() {
  // The label hangs under the room's canvas, not under this object, so it has to be destroyed
  // separately.
  if (engine::Object* label = m_ItemText.Get()) GetEngine().Destroy(*label);
  GetEngine().Destroy(GetObject());
}

}  // namespace menus
