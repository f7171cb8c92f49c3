// The fight screen's side of the playback: the speed and debug buttons,
// the speech bubble over a character and the souls of dropped chests.
#include <exception>
#include <sstream>
#include <string>

#include "content/database/addressable_manager.h"
#include "content/defs/chest_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/utils/geometry.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "fight/hud/combat_bubble_text_handler.h"
#include "fight/hud/drop_soul_controller.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/screen_controller_links.h"
#include "fight/scene/character_handler.h"
#include "fight/screen/raid_ui_manager.h"
#include "shell/root/persistent_managers.h"
#include "ui/kit/controls.h"

namespace fight {

namespace {

// The running fight's playback: none without a fight.
fight::FightPlaybackLinks* Playback() {
  // The controller is checked first, so the playback is not even looked up when no fight runs.
  // Callers must handle null.
  return fight::CurrentFightController() != nullptr ? fight::CurrentFightPlayback() : nullptr;
}

// The no-visuals button's look: tinted and finer while the switch is on.
constexpr float kNoVisualsPixelsPerUnit = 0.4f;

}  // namespace

void RaidUIManager::OnSpeedClicked() {
  // The controller steps the playback's speed cycle.
  if (fight::ScreenControllerLinks* game = fight::CurrentScreenController()) game->OnSpeedIncreased();
  // Read back from the playback after the step, so the label shows the speed actually in force and
  // not one worked out here.
  RefreshSpeedText();
}

// Besides ending the stage, this puts the no-visuals button back to its plain look, the same white
// and 1.0 that a click uses for off. That happens even when there is no playback.
void RaidUIManager::OnNextStageFinished() {
  if (fight::FightPlaybackLinks* playback = Playback()) playback->OnForceNextStageEnded();
  if (engine::Image* image = m_DebugNoVisualsImage.Get()) {
    image->SetColor(engine::Color::White());
    image->SetPixelsPerUnitMultiplier(1.0f);
  }
  // Ending a stage can change the speed as well, so the label is read anew.
  RefreshSpeedText();
}

void RaidUIManager::OnDebugNoVisualsClicked() {
  fight::FightPlaybackLinks* playback = Playback();
  if (playback == nullptr) return;
  playback->OnDebugNoVisuals();
  if (engine::Image* image = m_DebugNoVisualsImage.Get()) {
    // Asked after the switch was flipped, so the look follows the playback's own state; the screen
    // keeps no copy that could drift from it.
    const bool on = playback->IsNoVisuals();
    image->SetColor(on ? m_AutoButtonColor : engine::Color::White());
    image->SetPixelsPerUnitMultiplier(on ? kNoVisualsPixelsPerUnit : 1.0f);
  }
}

// Without a playback the label keeps its last text.
void RaidUIManager::RefreshSpeedText() {
  const fight::FightPlaybackLinks* playback = Playback();
  if (playback == nullptr) return;
  // The float's shortest form: x1.25, x2, x10.
  std::ostringstream text;
  text << 'x' << playback->PlaySpeed();
  ui::kit::SetText(m_SpeedButtonTextfield, text.str());
}

// The head position is converted once, at the call; nothing here moves the bubble if the character
// walks on.
void RaidUIManager::ShowBubbleTextOverCharacter(const fight::CharacterHandler& view, const std::string& text) {
  fight::CombatBubbleTextHandler* bubble = m_BubbleText.Get();
  if (bubble == nullptr) return;
  bubble->SetBubbleText(GameUtils::WorldToUIWorldPoint(view.GetWorldPointAboveHead()), text);
}

void RaidUIManager::HideBubbleText() {
  if (fight::CombatBubbleTextHandler* bubble = m_BubbleText.Get()) bubble->Hide();
}

// The soul is made asynchronously by one of two routes, the addressable manager if there is one
// and the engine's assets otherwise. Both end in the same callback, which places the soul and
// starts its flight.
void RaidUIManager::SpawnDrop(const std::string& chestId, engine::Vec3 worldPosition) {
  const ChestDef* chest = nullptr;
  // An unknown chest id throws in the lookup. It is caught here, so the fight goes on with a
  // journal warning and no soul.
  try {
    chest = &GameUtils::GameData().GetChestById(chestId);
  } catch (const std::exception&) {
    GetEngine().GetJournal().Warning("fight.screen", "no drop", {{"chest", chestId}});
    return;
  }
  engine::Canvas* canvas = m_Canvas.Get();
  if (canvas == nullptr) return;
  // Copied out now because the callback runs later; it then needs nothing from the chest
  // definition.
  const Raid::RarityType rarity = chest->m_Rarity;
  // The screen may be gone by the time the soul is made.
  const engine::Ref<RaidUIManager> self(this);
  // Everything is captured by value, since SpawnDrop may have returned long before the soul
  // exists.
  const auto land = [self, worldPosition, rarity](engine::Object& soul) {
    RaidUIManager* screen = self.Get();
    if (screen == nullptr) return;
    soul.GetTransform().SetPosition(GameUtils::WorldToUIWorldPoint(worldPosition));
    fight::DropSoulController* flight = soul.GetInChildren<fight::DropSoulController>(true);
    if (flight == nullptr) return;
    // Set before SetUp, so the flight knows its screen from the start.
    flight->m_RaidUIManager = screen;
    const engine::Object* target = screen->m_DropTarget.Get();
    // With no drop target the flight is sent to the origin.
    flight->SetUp(target != nullptr ? target->GetTransform().Position() : engine::Vec3{}, rarity);
  };
  shell::PersistentManagers* root = shell::PersistentManagers::Instance();
  // A missing root and a missing manager both come out as null here and lead to the fallback
  // below.
  if (AddressableManager* assets = root != nullptr ? root->m_AddressableManager.Get() : nullptr) {
    assets->InstantiateAsset(chest->m_PrefabReference, &canvas->GetObject(), land);
    return;
  }
  const engine::Handle<engine::Object> handle =
      GetEngine().Facility<engine::Assets>().InstantiateAsync(chest->m_PrefabReference, &canvas->GetObject());
  handle.OnCompleted([land](const engine::Handle<engine::Object>& done) {
    // A failed load, or one without an object, ends quietly: no soul appears.
    if (done.Succeeded() && done.Result() != nullptr) land(*done.Result());
  });
}

}  // namespace fight
