/*
 * Sets up the source completely and hands it to the playback before asking for the clip, so its
 * volume can be driven whether or not the clip has arrived.
 */
#include "fight/playback/card_dragging_sound.h"

#include <string>

#include "core/log/game_log.h"
#include "core/scene/audio_routing.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "fight/playback/visualization_manager.h"

namespace fight {

engine::AudioPlayer& AddCardDraggingSound(engine::Object& owner, VisualizationManager& playback) {
  using C = CardDraggingSoundControls;
  engine::Engine& engine = owner.GetEngine();
  engine::Object& object = engine.CreateObject(C::kObject, &owner);
  engine::AudioPlayer& source = object.Add<engine::AudioPlayer>();
  source.loop = true;
  // The loop plays on regardless of dragging, so volume alone decides whether it is heard.
  source.volume = 0.0f;
  SceneAudio::RouteToSfx(source, ui::kit::Seated(playback.m_Mixer));
  playback.m_CardDraggingAudioSource = &source;
  engine.Facility<engine::Assets>().Load<engine::AudioClip>(C::kClip).OnCompleted(
      engine::WhileAlive(source, [](engine::AudioPlayer& live, const engine::Handle<engine::AudioClip>& done) {
        // On failure the source stays in place without a clip, and Play is not called here.
        if (!done.Succeeded()) {
          GameUtils::GameLog::LogError(std::string("[VisualizationManager] No card-dragging sound at ") + C::kClip);
          return;
        }
        live.clip = done.Shared();
        live.Play();
      }));
  return source;
}

}  // namespace fight
