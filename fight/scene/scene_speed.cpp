/*
 * Picks the speed by the loaded scene, asking the character viewer before the fight, and falls
 * through to 1 whenever the scene's own source is not there.
 */
#include "fight/scene/scene_speed.h"

#include "core/slots/engine_slot.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/fight_playback_links.h"
#include "fight/scene/character_viewer_link.h"

namespace fight {

Slot<CharacterViewerLink>& CharacterViewerSlot(engine::Engine& engine) {
  return EngineSlot<CharacterViewerLink>(engine);
}

float SceneSpeed(engine::Engine& engine) {
  if (GameUtils::IsCharacterViewerSceneLoaded()) {
    if (const CharacterViewerLink* viewer = CharacterViewerSlot(engine).Get()) return viewer->VisualizationSpeed();
  }
  if (GameUtils::IsGameplaySceneLoaded()) {
    const fight::FightControllerLinks* game = fight::CurrentFightController();
    // The playback is looked up only once a fight controller exists; with either of them null the
    // speed stays 1.
    const fight::FightPlaybackLinks* playback = game != nullptr ? fight::CurrentFightPlayback() : nullptr;
    if (playback != nullptr) return playback->PlaySpeed();
  }
  return 1.0f;
}

}  // namespace fight
