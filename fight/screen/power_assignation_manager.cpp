/*
 * Runs the placement of starter powers as a coroutine: SetPowersAtBeginningOfRaid fills the offer,
 * shows the screen and suspends until the confirm call or a surrender. Meanwhile AddPowerToHero
 * and AddPowerToOffer move ids between the cards and the slots and keep m_PowersLeftToAssign in
 * step, which decides when Ready can be clicked. The slot handlers themselves hold the placed ids,
 * so SlotsOfHero reads the result straight from them; it is packed once the wait is over.
 */
#include "fight/screen/power_assignation_manager.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "fight/cards/offered_power.h"
#include "fight/cards/power_journal.h"
#include "fight/links/character_views_links.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/input_phase_links.h"
#include "fight/scene/character_handler.h"
#include "fight/screen/draggable_power_card_handler.h"
#include "fight/screen/equipped_power_slot_handler.h"
#include "fight/screen/hero_powers_assignation_handler.h"
#include "sim/combat/character.h"
#include "sim/match/simulator.h"

namespace fight {

PowerAssignationManager::PowerAssignationManager(const PowerAssignationServices& services)
    : PowerAssignationServices(services) {
  RegisterCall("OnConfirmButtonClicked", &PowerAssignationManager::OnConfirmButtonClicked);
}

PowerAssignationManager::SlotHandlers& PowerAssignationManager::SlotHandlersOf(int position) {
  if (position == 0) return m_PowersHero1;
  if (position == 1) return m_PowersHero2;
  return m_PowersHero3;
}

// Gaps keep their index: slots holding A, nothing and C give {A, nullopt, C}. The choice of array
// must match SlotHandlersOf.
PowerAssignationManager::Slots PowerAssignationManager::SlotsOfHero(int position) const {
  const SlotHandlers& handlers = position == 0 ? m_PowersHero1 : position == 1 ? m_PowersHero2 : m_PowersHero3;
  Slots ids;
  for (std::size_t i = 0; i < handlers.size(); ++i) {
    const EquippedPowerSlotHandler* slot = handlers[i].Get();
    if (slot != nullptr && !slot->IsEmpty()) ids[i] = slot->m_PowerId;
  }
  return ids;
}

void PowerAssignationManager::SetReadyClickable(bool clickable) {
  if (engine::Button* ready = m_ReadyButton.Get()) ready->SetInteractable(clickable);
}

// Names the hero for the journal. Without a panel or a variant id it falls back to the number, so
// position 2 gives "2"; a negative position turns into a huge index and takes the same way out.
std::string PowerAssignationManager::HeroIdAt(int position) const {
  const auto index = static_cast<std::size_t>(position);
  const HeroPowersAssignationHandler* panel = index < m_HeroHandlers.size() ? m_HeroHandlers[index].Get() : nullptr;
  return panel != nullptr && !panel->m_HeroVariantId.empty() ? panel->m_HeroVariantId : std::to_string(position);
}

// The ids come by value so that the coroutine frame owns them, whenever the task gets to run.
engine::Task PowerAssignationManager::SetPowersAtBeginningOfRaid(std::vector<std::string> powerIds) {
  // Has to be set before the wait below, which would otherwise end at its first check.
  m_WaitingForConfirmation = true;
  SetReadyClickable(false);
  SetupOffer(powerIds, fight::PowerLevelOfMatch(ui::kit::Seated(m_Controller)));
  GetObject().SetActive(true);
  co_await engine::Until([this] { return !IsWaitingForConfirmation(); });
  CompactSlots(m_PowersHero1);
  CompactSlots(m_PowersHero2);
  CompactSlots(m_PowersHero3);
  GetObject().SetActive(false);
}

bool PowerAssignationManager::IsWaitingForConfirmation() const {
  const fight::InputPhaseLinks* phase = ui::kit::Seated(m_InputPhase);
  // A surrender ends the wait without touching the flag. With no input phase seated, the confirm
  // call is the one way out.
  return m_WaitingForConfirmation && (phase == nullptr || !phase->IsSurrendering());
}

void PowerAssignationManager::SetupOffer(const std::vector<std::string>& powerIds, int matchLevel) {
  m_PowersLeftToAssign = 0;
  for (std::size_t i = 0; i < m_PowerCards.size(); ++i) {
    DraggablePowerCardHandler* card = m_PowerCards[i].Get();
    if (card == nullptr) continue;
    if (i < powerIds.size()) {
      ++m_PowersLeftToAssign;
      card->Setup(powerIds[i], matchLevel);
    } else {
      card->GetObject().SetActive(false);
    }
  }
  // The line-up's heroes: their views when the battle shows them, else the
  // simulator's player characters, in the same order.
  std::vector<std::string> variants;
  const fight::FightControllerLinks* game = ui::kit::Seated(m_Controller);
  if (const CharacterViewsLinks* characters = game != nullptr ? game->FightCharacters() : nullptr) {
    for (const CharacterView& view : characters->PlayerViews()) {
      const CharacterHandler* handler = view.handler.Get();
      // An empty id holds the place of a view without a handler, so that later heroes still match
      // their panels by index.
      variants.push_back(handler != nullptr ? handler->m_DefId : std::string());
    }
  } else if (game != nullptr && game->MatchSimulator() != nullptr) {
    for (const Raid::CharacterPtr& character : game->MatchSimulator()->m_StageCharacters) {
      // Enemies are passed over, so the index counts heroes: a stage of enemy, hero, hero fills
      // panels 0 and 1.
      if (character != nullptr && character->m_IsPlayer) variants.push_back(character->m_VariantDefId.value_or(""));
    }
  }
  for (std::size_t i = 0; i < variants.size() && i < m_HeroHandlers.size(); ++i) {
    if (HeroPowersAssignationHandler* panel = m_HeroHandlers[i].Get()) {
      panel->SetupHero(static_cast<int>(i), variants[i]);
    }
  }
  // Empties the slots of all three positions even when the line-up is shorter, so nothing stays
  // from an earlier offer.
  for (int position = 0; position < 3; ++position) SetupHero(position, nullptr);
}

// Leaves m_PowersLeftToAssign alone; a caller that fills slots through here has to account for the
// counter itself.
void PowerAssignationManager::SetupHero(int position, const std::vector<std::string>* powerIds) {
  SlotHandlers& slots = SlotHandlersOf(position);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    EquippedPowerSlotHandler* slot = slots[i].Get();
    if (slot == nullptr) continue;
    if (powerIds != nullptr && i < powerIds->size()) {
      slot->Setup((*powerIds)[i]);
    } else {
      slot->Setup(std::nullopt);
    }
  }
}

bool PowerAssignationManager::AddPowerToHero(int position, const std::string& powerId) {
  SlotHandlers& slots = SlotHandlersOf(position);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    EquippedPowerSlotHandler* slot = slots[i].Get();
    if (slot == nullptr || !slot->IsEmpty()) continue;
    slot->Setup(powerId);
    fight::JournalPowers(
        GetEngine(), "starter place power=" + powerId + " hero=" + HeroIdAt(position) + " slot=" + std::to_string(i));
    // Compares the count before the decrement: with 2 left the first placement leaves 1 and Ready
    // stays off, the second sees 1, leaves 0 and turns it on.
    if (m_PowersLeftToAssign-- == 1) SetReadyClickable(true);
    return true;
  }
  fight::JournalPowers(GetEngine(), "starter return power=" + powerId + " reason=hero-full");
  return false;
}

// Reuses the first hidden card, whichever power it showed before, so a returned power can turn up
// at another place in the offer.
void PowerAssignationManager::AddPowerToOffer(const std::string& powerId) {
  for (const engine::Ref<DraggablePowerCardHandler>& entry : m_PowerCards) {
    DraggablePowerCardHandler* card = entry.Get();
    if (card == nullptr || card->GetObject().ActiveInTree()) continue;
    SetReadyClickable(false);
    ++m_PowersLeftToAssign;
    card->Setup(powerId, fight::PowerLevelOfMatch(ui::kit::Seated(m_Controller)));
    fight::JournalPowers(GetEngine(), "starter return power=" + powerId + " reason=removed");
    return;
  }
}

// Only flips the flag; packing and hiding happen when the suspended coroutine next checks its
// condition.
void PowerAssignationManager::OnConfirmButtonClicked() { m_WaitingForConfirmation = false; }

// Fills each gap with the next filled slot after it, which keeps the order: {-, B, C} becomes {B,
// -, C} and then {B, C, -}.
void PowerAssignationManager::CompactSlots(SlotHandlers& slots) {
  for (std::size_t i = 0; i + 1 < slots.size(); ++i) {
    EquippedPowerSlotHandler* slot = slots[i].Get();
    if (slot == nullptr || !slot->IsEmpty()) continue;
    for (std::size_t j = i + 1; j < slots.size(); ++j) {
      EquippedPowerSlotHandler* later = slots[j].Get();
      if (later == nullptr || later->IsEmpty()) continue;
      // Only the ids move; the screen is hidden right after.
      slot->m_PowerId = later->m_PowerId;
      // Emptying the source keeps the id from showing twice and lets a later pass of the outer
      // loop see the new gap.
      later->m_PowerId.reset();
      break;
    }
  }
}

}  // namespace fight
