/*
 * Starts a task on each enable, which either loops the source already on the object or makes one,
 * waits for the persistent scene and then fetches the clip from the audio manager.
 */
#include "core/scene/sound_while_on_scene.h"

#include "core/scene/audio_routing.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"

void SoundWhileOnScene::OnEnabled() { engine::StartTask(*this, SetUpAndPlay()); }

engine::Task SoundWhileOnScene::SetUpAndPlay() {
  m_AudioSource = GetObject().Get<engine::AudioPlayer>();
  if (engine::AudioPlayer* own = m_AudioSource.Get()) {
    if (AudioPlayback* audio = SceneAudio::RequireAudioManager("SoundWhileOnScene")) {
      audio->PlayAudioSource(own, true, own->clip, false);
    }
    co_return;
  }
  m_AudioSource = SceneAudio::AddSpatialSource(GetObject(), true);
  co_await SceneAudio::PersistentSceneLoaded();
  // The source may have been destroyed during the wait, so the reference is read again and tested
  // before use.
  engine::AudioPlayer* player = m_AudioSource.Get();
  AudioPlayback* audio = SceneAudio::RequireAudioManager("SoundWhileOnScene");
  if (player == nullptr || audio == nullptr) co_return;
  SceneAudio::RouteToSfx(*player, audio);
  player->clip = audio->GetSound(m_Sound);
  audio->PlayAudioSource(player, true, player->clip, false);
}
