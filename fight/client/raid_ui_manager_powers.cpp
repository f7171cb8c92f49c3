// The raid screen's part of the power choice: forwarding to the item
// visualisation, and the tutorial hand that shows what to click.
#include <cstdio>
#include <string>

#include "engine/core/engine.h"
#include "fight/client/raid_ui_manager.h"
#include "fight/playback/item_visualization_manager.h"

namespace {

std::string Coordinate(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

}  // namespace

void RaidUIManager::HidePowerCards() {
  if (ItemVisualizationManager* items = m_ItemVisualizationManager.Get()) items->HidePowerCards();
}

void RaidUIManager::SetPowerCardsInteractability(bool interactable) {
  if (ItemVisualizationManager* items = m_ItemVisualizationManager.Get()) {
    items->SetPowerCardsInteractability(interactable);
  }
}

// LEAST FORM until the tutorial hand widget exists: each position the hand
// is sent to, and each hiding, is a line on "tutorial.ui".
void RaidUIManager::ShowHandClickingTarget(bool show, engine::Vec3 position) {
  if (!show) {
    GetEngine().GetJournal().Info("tutorial.ui", "hand hidden");
    return;
  }
  GetEngine().GetJournal().Info(
      "tutorial.ui", "hand click",
      {{"x", Coordinate(position.x)}, {"y", Coordinate(position.y)}, {"z", Coordinate(position.z)}});
}
