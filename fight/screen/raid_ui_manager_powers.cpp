// The raid screen's part of the power choice: forwarding to the power
// offer's display.
#include "fight/links/power_offer_links.h"
#include "fight/screen/raid_ui_manager.h"

namespace fight {

namespace {

// Looked up afresh on each call and never stored, so an offer that comes or goes between calls is
// noticed. Null means no offer is up, and the forwarders below then do nothing.
fight::PowerOfferLinks* Offer(engine::Engine& engine) { return fight::PowerOfferSlot(engine).Get(); }

}  // namespace

void RaidUIManager::HidePowerCards() {
  if (fight::PowerOfferLinks* items = Offer(GetEngine())) items->HidePowerCards();
}

void RaidUIManager::SetPowerCardsInteractability(bool interactable) {
  if (fight::PowerOfferLinks* items = Offer(GetEngine())) {
    items->SetPowerCardsInteractability(interactable);
  }
}

// The exception is passed on untouched; which cards stop is decided by the offer.
void RaidUIManager::Stop3DPowersHovering(const fight::PowerCard3DHandler* except) {
  if (fight::PowerOfferLinks* items = Offer(GetEngine())) items->Stop3DPowersHovering(except);
}

void RaidUIManager::Stop3DPowersSelecting() {
  if (fight::PowerOfferLinks* items = Offer(GetEngine())) items->Stop3DPowersSelecting();
}

}  // namespace fight
