// `PowerAssignationManager`: the step at the start of a raid with starter
// powers, where the player drags every offered power onto one of the
// heroes before the fight. It fills the offer of cards, sets up a panel per
// hero with its three equipped-power slots, waits for Ready (clickable only
// once every offered power sits in a slot) or a surrender, then packs each
// hero's slots so that its powers come first. The fight controller reads
// the slots as the starter power grid.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "fight/screen/draggable_power_card_handler.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace engine {
class Button;
}

namespace fight {

class EquippedPowerSlotHandler;
class FightControllerLinks;
class InputPhaseLinks;
class HeroPowersAssignationHandler;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct PowerAssignationRefs : ui::kit::Refs<PowerAssignationRefs> {
  static constexpr std::size_t kSlotsPerHero = 3;
  using SlotHandlers = std::array<engine::Ref<EquippedPowerSlotHandler>, kSlotsPerHero>;

  // The offer, one card per offered power in offer order.
  std::vector<engine::Ref<DraggablePowerCardHandler>> m_PowerCards;
  // One panel per hero position of the line-up.
  std::vector<engine::Ref<HeroPowersAssignationHandler>> m_HeroHandlers;
  SlotHandlers m_PowersHero1;
  SlotHandlers m_PowersHero2;
  SlotHandlers m_PowersHero3;
  engine::Ref<engine::Button> m_ReadyButton;
};

// What the step uses of the fight, handed in by the fight screen's build.
struct PowerAssignationServices : ui::kit::Services<PowerAssignationServices> {
  // The fight controller while a fight runs: the line-up's heroes.
  Slot<FightControllerLinks>* m_Controller = nullptr;
  // The round input: a surrender ends the wait for Ready.
  Slot<InputPhaseLinks>* m_InputPhase = nullptr;
  // Handed on to the offer's cards.
  DraggablePowerCardServices m_Cards;
};

class PowerAssignationManager : public engine::Component, public PowerAssignationRefs, public PowerAssignationServices {
 public:
  // A hero's power ids, slot by slot; an empty slot holds none.
  using Slots = std::array<std::optional<std::string>, kSlotsPerHero>;

  // Registers "OnConfirmButtonClicked", which the Ready button calls.
  explicit PowerAssignationManager(const PowerAssignationServices& services = {});
  PowerAssignationManager(const PowerAssignationManager&) = default;

  bool m_WaitingForConfirmation = false;
  // Offered powers not yet in a slot; Ready becomes clickable at 0.
  int m_PowersLeftToAssign = 0;
  // A card is being dragged, by the pointer that began the last drag.
  bool m_DraggingCard = false;
  int m_MainPointerId = -1;

  // The slots of the hero at `position` (0, 1, any other: the third).
  SlotHandlers& SlotHandlersOf(int position);
  // The power ids those slots hold.
  Slots SlotsOfHero(int position) const;

  engine::Task SetPowersAtBeginningOfRaid(std::vector<std::string> powerIds);
  // Puts the power in the hero's first empty slot; false when it is full.
  bool AddPowerToHero(int position, const std::string& powerId);
  // Shows the power again as a card of the offer.
  void AddPowerToOffer(const std::string& powerId);
  void OnConfirmButtonClicked();
  // Slot i gets id i when ids are given and i is within them, else it is
  // emptied.
  void SetupHero(int position, const std::vector<std::string>* powerIds);

 private:
  void SetupOffer(const std::vector<std::string>& powerIds, int matchLevel);
  static void CompactSlots(SlotHandlers& slots);
  bool IsWaitingForConfirmation() const;
  void SetReadyClickable(bool clickable);
  std::string HeroIdAt(int position) const;
};

}  // namespace fight
