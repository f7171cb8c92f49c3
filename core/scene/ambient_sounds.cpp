/*
 * Waits for the audio manager's clip list, makes sure there is a source to play on, then runs a
 * loop that alternates silence and clips. Each stage is a task started on the component, and
 * m_Sounds and m_AudioSource carry the results from set-up to the loop. The loop works through a
 * shuffled copy and draws a new one when that runs out.
 */
#include "core/scene/ambient_sounds.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/scene/audio_routing.h"
#include "core/slots/manager_slots.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"

namespace {

// No manager and a manager without a list both give nullopt; an empty list is a value and ends the
// waiting.
std::optional<std::vector<engine::AudioClipRef>> ManagerList() {
  const AudioPlayback* audio = FindCurrent(&ManagerSlots::audio);
  const std::vector<engine::AudioClipRef>* list = audio != nullptr ? audio->GetAmbientSounds() : nullptr;
  if (list == nullptr) return std::nullopt;
  return *list;
}

}  // namespace

void AmbientSounds::OnEnabled() { engine::StartTask(*this, SetUpAudio()); }

engine::Task AmbientSounds::SetUpAudio() {
  // Warned once; the wait below then goes on quietly until a manager has
  // the map's list.
  SceneAudio::RequireAudioManager("AmbientSounds");
  m_Sounds = ManagerList();
  co_await engine::NextFrame();
  while (!m_Sounds.has_value()) {
    m_Sounds = ManagerList();
    co_await engine::NextFrame();
  }
  // A source given beforehand skips the routing. So does one made at an earlier enabling, as it is
  // still set.
  if (m_AudioSource.IsSet()) {
    StartLoopWhenThereAreClips();
    co_return;
  }
  m_AudioSource = SceneAudio::AddSpatialSource(GetObject(), false);
  co_await SceneAudio::PersistentSceneLoaded();
  if (engine::AudioPlayer* player = m_AudioSource.Get()) {
    SceneAudio::RouteToSfx(*player, FindCurrent(&ManagerSlots::audio));
  }
  StartLoopWhenThereAreClips();
}

void AmbientSounds::StartLoopWhenThereAreClips() {
  if (m_Sounds.has_value() && !m_Sounds->empty()) engine::StartTask(*this, PlayAmbientLoop());
}

// With a forced time of 2 and a maximum of 5 the silence lies between 2 and 7 seconds.
float AmbientSounds::Silence() { return m_ForcedSilentTime + GetEngine().GetRandom().Float(0.0f, m_MaxSilentTime); }

// Ends on the first frame at or past the time: at 0.5 s per frame, 2 s takes four frames and 0.7 s
// takes two.
engine::Task AmbientSounds::CountDown(float seconds) {
  while (seconds > 0.0f) {
    co_await engine::NextFrame();
    seconds -= GetEngine().GetTime().Delta();
  }
}

engine::Task AmbientSounds::PlayAmbientLoop() {
  co_await CountDown(Silence());
  std::vector<engine::AudioClipRef> playList;
  // Checked only between clips, so leaving the scene takes effect once the current wait is over.
  while (GameUtils::IsGameplaySceneLoaded()) {
    if (playList.empty()) playList = GetShuffledSounds();
    if (playList.empty()) co_return;
    engine::AudioClipRef clip = std::move(playList.front());
    playList.erase(playList.begin());
    engine::AudioPlayer* source = m_AudioSource.Get();
    if (source != nullptr) source->clip = clip;
    const float wait = m_AudioDuration + Silence();
    // Without a manager the clip is used up unplayed and the wait still follows, so the rhythm is
    // kept.
    if (AudioPlayback* audio = FindCurrent(&ManagerSlots::audio)) audio->PlayAudioSource(source, false, clip, true);
    co_await CountDown(wait);
  }
}

std::vector<engine::AudioClipRef> AmbientSounds::GetShuffledSounds() {
  if (!m_Sounds.has_value()) return {};
  struct Keyed {
    int key;
    engine::AudioClipRef clip;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(m_Sounds->size());
  engine::EngineRandom& random = GetEngine().GetRandom();
  for (const engine::AudioClipRef& clip : *m_Sounds) {
    keyed.push_back({random.Int(0, std::numeric_limits<int>::max()), clip});
  }
  // Sorting by random keys gives the order: keys 7, 3, 7 put the second clip first, then the first
  // and the third.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  std::vector<engine::AudioClipRef> shuffled;
  shuffled.reserve(keyed.size());
  for (Keyed& k : keyed) shuffled.push_back(std::move(k.clip));
  return shuffled;
}
