// `PowerOfferLinks`: what the offer's item cards, the 3D power cards, the
// fight controller and the fight screen ask of the power offer's display:
// its cards, the "choose a power" and "choose its hero" texts, a 3D card's
// picture loaded before it is set, the offer opened with its powers and
// closed again, and the 3D cards' hover, selection and interactability.
// The display fills the engine's slot while it lives, so these rooms reach
// it without naming its class; an empty slot is "no offer shown".
// Filled by `ItemVisualizationManager` (`fight/playback/`).
#pragma once

#include <cstddef>
#include <vector>

#include "core/slots/slot.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "sim/records/power.h"

namespace engine {
class Engine;
}  // namespace engine

class PowerDef;

namespace fight {

class ItemCardHandler;
class PowerCard3DHandler;

class PowerOfferLinks {
 public:
  virtual ~PowerOfferLinks() = default;

  // The offer's slots, index = slot id.
  virtual const std::vector<engine::Ref<ItemCardHandler>>& OfferedCards() const = 0;
  // The card of a slot; none past the cards the scene holds.
  virtual ItemCardHandler* Card(std::size_t slot) const = 0;
  // The texts over the offer: pick a power, then pick its hero.
  virtual void ShowChoosePowerText(bool shown) = 0;
  virtual void ShowChoosePowerTargetText(bool shown) = 0;
  // Loads the picture of a 3D card's power, then sets it.
  virtual void DelayItemCardSetup(PowerCard3DHandler& card, const PowerDef& power) = 0;

  // ---- the controller's and the screen's ----
  virtual engine::Task SetupAndShowItemCards(std::vector<Raid::Power> powers, bool tutorialSingleOffer) = 0;
  virtual void HidePowerCards() = 0;
  virtual void SetPowerCardsInteractability(bool interactable) = 0;
  // Every 3D card but `except` (none for every card) stops hovering.
  virtual void Stop3DPowersHovering(const PowerCard3DHandler* except) = 0;
  // Every selected 3D card is deselected.
  virtual void Stop3DPowersSelecting() = 0;

 protected:
  PowerOfferLinks() = default;
  PowerOfferLinks(const PowerOfferLinks&) = default;
  PowerOfferLinks& operator=(const PowerOfferLinks&) = default;
};

Slot<PowerOfferLinks>& PowerOfferSlot(engine::Engine& engine);

}  // namespace fight
