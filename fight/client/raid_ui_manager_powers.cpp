// The raid screen's part of the power choice: forwarding to the item
// visualisation.
#include "fight/client/raid_ui_manager.h"
#include "fight/playback/item_visualization_manager.h"

// Get() yields null while no item visualisation is set, and the call then does nothing, as in the
// other forwarders here.
void RaidUIManager::HidePowerCards() {
  if (ItemVisualizationManager* items = m_ItemVisualizationManager.Get()) items->HidePowerCards();
}

// The flag is not remembered, so a call made without an item visualisation has no later effect.
void RaidUIManager::SetPowerCardsInteractability(bool interactable) {
  if (ItemVisualizationManager* items = m_ItemVisualizationManager.Get()) {
    items->SetPowerCardsInteractability(interactable);
  }
}

void RaidUIManager::Stop3DPowersHovering(const PowerCard3DHandler* except) {
  if (ItemVisualizationManager* items = m_ItemVisualizationManager.Get()) items->Stop3DPowersHovering(except);
}

void RaidUIManager::Stop3DPowersSelecting() {
  if (ItemVisualizationManager* items = m_ItemVisualizationManager.Get()) items->Stop3DPowersSelecting();
}
