/*
 * Carries a starter card along with the pointer and, on release, either hands its power to the
 * hero panel underneath or puts the card back. Beginning a drag claims the main drag, remembers
 * the card's place and raises the manager's `m_DraggingCard`; the move and end handlers act only
 * while that flag is up. Equipped slots and hero panels read the same flag, which is how they know
 * a card is in the air. `Setup` prepares the card for a new power and undoes what an earlier drag
 * left on it.
 */
#include "fight/screen/draggable_power_card_handler.h"

#include "content/defs/power_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/power_card_handler.h"
#include "fight/cards/power_journal.h"
#include "fight/cards/skill_chosen_handler.h"
#include "fight/links/card_screen_links.h"
#include "fight/screen/hero_powers_assignation_handler.h"
#include "fight/screen/power_assignation_manager.h"
#include "fight/screen/raid_ui_manager.h"
#include "sim/values/ordered_dictionary.h"

namespace fight {

// The canvas scale is read here and kept for later drags; without a live screen it is 1, so
// pointer movement is applied unscaled.
void DraggablePowerCardHandler::InitializeReferences() {
  const fight::CardScreenLinks* screen = ui::kit::Seated(m_Screen);
  m_CanvasScaleFactor = screen != nullptr ? screen->CanvasScaleFactor() : 1.0f;
  m_RectTransform = GetObject().Get<engine::RectNode>();
  m_CanvasGroup = GetObject().Get<engine::UiGroup>();
  m_CardCanvas = GetObject().Get<engine::Canvas>();
}

void DraggablePowerCardHandler::OnStart() {
  InitializeReferences();
  m_HoveredHero = nullptr;
}

// Can run before `OnStart`, since the layout builds cards inactive and leaves these handles
// unbound; that is why missing ones are looked up first.
void DraggablePowerCardHandler::ResetCard() {
  if (m_CanvasGroup.Get() == nullptr || m_CardCanvas.Get() == nullptr) InitializeReferences();
  if (engine::UiGroup* group = m_CanvasGroup.Get()) group->SetBlocksHits(true);
  if (engine::Canvas* canvas = m_CardCanvas.Get()) canvas->SetSortingOrder(kRestOrder);
}

// The reset matters for a card used before: an accepted drop hides it while it still lets hits
// through and sorts as dragged.
void DraggablePowerCardHandler::Setup(const std::string& powerId, int matchLevel) {
  ResetCard();
  const PowerDef* power = GameUtils::GameData().FindPowerById(powerId);
  if (power == nullptr) {
    GetEngine().GetJournal().Error(fight::kPowersChannel, "no power definition '" + powerId + "' for a starter card");
    GetObject().SetActive(false);
    return;
  }
  GetObject().SetActive(true);
  if (fight::PowerCardHandler* face = m_PowerCardHandler.Get()) face->Setup(*power, false, matchLevel);
}

// Read from the face instead of being stored here, so the id given to a hero is that of the power
// on show.
std::string DraggablePowerCardHandler::PowerId() const {
  const fight::PowerCardHandler* face = m_PowerCardHandler.Get();
  return face != nullptr && face->m_PowerDef != nullptr ? face->m_PowerDef->m_Id : std::string();
}

void DraggablePowerCardHandler::OnBeginDrag(engine::PointerEvent& event) {
  PowerAssignationManager* manager = m_Manager.Get();
  // Without a manager nothing could end the drag: the main drag stays free.
  if (manager == nullptr) return;
  if (!GameUtils::TryBeginMainDrag(*this, event, false)) return;
  // Hero panels compare this id with the pointer entering them, so another finger does not light
  // them.
  manager->m_MainPointerId = event.pointerId;
  if (manager->m_DraggingCard) return;
  if (const engine::RectNode* rect = m_RectTransform.Get()) {
    const engine::Vec2 at = rect->AnchoredPosition();
    m_DragStartPosition = {at.x, at.y, 0.0f};
  }
  // While dragged, the card must not block hits, or the panel beneath could not be found on
  // release.
  if (engine::UiGroup* group = m_CanvasGroup.Get()) group->SetBlocksHits(false);
  if (engine::Canvas* canvas = m_CardCanvas.Get()) canvas->SetSortingOrder(kDraggedOrder);
  manager->m_DraggingCard = true;
}

void DraggablePowerCardHandler::OnDrag(engine::PointerEvent& event) {
  const PowerAssignationManager* manager = m_Manager.Get();
  if (manager == nullptr) return;
  // A drag whose begin no power card took moves nothing: its end would not
  // put the card back.
  if (!manager->m_DraggingCard || !GameUtils::IsMainDragEvent(*this, event, false)) return;
  if (engine::RectNode* rect = m_RectTransform.Get()) {
    // The delta is divided by the canvas scale to keep the card under the pointer: at scale 1.5 a
    // delta of 30 moves it by 20 units.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + event.delta * (1.0f / m_CanvasScaleFactor));
  }
}

void DraggablePowerCardHandler::OnEndDrag(engine::PointerEvent& event) {
  PowerAssignationManager* manager = m_Manager.Get();
  if (manager == nullptr) return;
  // An end event that does not close the main drag leaves the card in the air and the flag up.
  if (manager->m_DraggingCard && !GameUtils::EndMainDrag(*this, event, false)) return;
  if (!manager->m_DraggingCard) return;
  // Lowered before the drop is resolved, so both the accepted and the returned card leave the drag
  // finished.
  manager->m_DraggingCard = false;
  if (!FindHeroUnderPointer(event)) {
    fight::JournalPowers(GetEngine(), "starter return power=" + PowerId() + " reason=no-hero");
    ReturnToStart();
    return;
  }
  HeroPowersAssignationHandler* hero = m_HoveredHero.Get();
  // The pointer is still over the panel, so the light is put out here instead of waiting for it to
  // leave.
  hero->SetHighlight(false);
  if (manager->AddPowerToHero(hero->m_HeroSlot, PowerId())) {
    GetObject().SetActive(false);
  } else {
    ReturnToStart();
  }
  m_HoveredHero = nullptr;
}

// Reverts the three things `OnBeginDrag` changed on the card: hit blocking, position and sorting
// order.
void DraggablePowerCardHandler::ReturnToStart() {
  if (engine::UiGroup* group = m_CanvasGroup.Get()) group->SetBlocksHits(true);
  if (engine::RectNode* rect = m_RectTransform.Get())
    rect->SetAnchoredPosition({m_DragStartPosition.x, m_DragStartPosition.y});
  if (engine::Canvas* canvas = m_CardCanvas.Get()) canvas->SetSortingOrder(kRestOrder);
}

// Takes the first hit that has a panel component and lies on the drop layer. A hit on a slot or
// another object without that component is passed over, so a panel later in the list is still
// found. `m_HoveredHero` is overwritten along the way and can be relied on only after a true
// result.
bool DraggablePowerCardHandler::FindHeroUnderPointer(const engine::PointerEvent& event) {
  for (const engine::PointerHit& hit : event.hits) {
    if (hit.object == nullptr) continue;
    HeroPowersAssignationHandler* panel = hit.object->Get<HeroPowersAssignationHandler>();
    m_HoveredHero = panel;
    if (panel != nullptr && hit.object->Layer() == fight::SkillChosenHandler::kBackgroundSkillsLayer) return true;
  }
  return false;
}

}  // namespace fight
