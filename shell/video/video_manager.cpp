/*
 * Sets up the cinematic state once at start and undoes a video's effects on request. Every object
 * it touches may be absent and is then skipped, so StopVideo also works in a partly wired scene.
 */
#include "shell/video/video_manager.h"

#include <optional>
#include <variant>

#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/video_player.h"
#include "engine/ui/canvas.h"
#include "shell/audio/audio_manager.h"
#include "shell/input/input_manager.h"

namespace shell {

void VideoManager::OnStart() {
  const Settings* settings = FindCurrent(&ManagerSlots::settings);
  const std::optional<SettingValue> show =
      settings != nullptr ? settings->GetSettings(SettingId::SHOW_CINEMATICS) : std::nullopt;
  // Cinematics stay off unless a settings manager is found, it has a value and that value is a
  // bool; for another type get_if gives null.
  const bool* on = show.has_value() ? std::get_if<bool>(&*show) : nullptr;
  m_ShowCinematics = on != nullptr && *on;
  m_FirstCinematicSeen = GetEngine().GetPrefs().GetInt(kFirstCinematicSeenKey, 0) != 0;
  if (engine::Object* container = m_ContainerVideo.Get()) container->SetActive(false);
}

void VideoManager::StopVideo() {
  if (engine::VideoPlayer* player = m_VideoPlayer.Get()) player->Stop();
  if (engine::Canvas* canvas = m_CanvasVideo.Get()) canvas->SetSortingOrder(11);
  if (engine::Canvas* canvas = m_CanvasAlwaysVisible.Get()) canvas->SetSortingOrder(10);
  if (engine::Object* container = m_ContainerVideo.Get()) container->SetActive(false);
  // Follows Stop and the hiding of the container, so the texture is not taken from a video that is
  // still playing on screen.
  if (engine::VideoPlayer* player = m_VideoPlayer.Get()) player->ReleaseTargetTexture();
  if (InputManager* input = GetEngine().FindFirst<InputManager>()) input->BlockInput(false);
  if (AudioManager* audio = GetEngine().FindFirst<AudioManager>()) audio->EnableAudio();
}

}  // namespace shell
