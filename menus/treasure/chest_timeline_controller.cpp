/*
 * Runs a timeline for the chest and acts on the markers it passes. Enabling subscribes to the
 * director's stop event and starts looking for the main camera; Setup then supplies the chest and
 * its visuals. Play rewinds, binds the camera tracks and waits frame by frame on m_Done, which the
 * stop event sets. While it waits, OnNotify carries out each chest marker, and at the end the
 * chest gets TimelineEnd.
 */
#include "menus/treasure/chest_timeline_controller.h"

#include <string>

#include "core/audio/sound_id.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "engine/anim/timeline_player.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "menus/treasure/chest_controller.h"
#include "menus/treasure/chest_visuals_handler.h"
#include "menus/treasure/treasure_room_journal.h"

namespace menus {

// The last case breaks to the shared return, so a value outside the enum still yields a string.
const char* ChestTimelineMarker::EventName(TimelineEvent event) {
  switch (event) {
    case TimelineEvent::DEACTIVATE_CHEST:
      return "DEACTIVATE_CHEST";
    case TimelineEvent::SPAWN_ITEMS:
      return "SPAWN_ITEMS";
    case TimelineEvent::OPENING_ANIMATION:
      return "OPENING_ANIMATION";
    case TimelineEvent::SOUND_CHEST_IDLE:
      return "SOUND_CHEST_IDLE";
    case TimelineEvent::SOUND_CHEST_OPEN:
      return "SOUND_CHEST_OPEN";
    case TimelineEvent::SOUND_CHEST_ITEMS:
      break;
  }
  return "SOUND_CHEST_ITEMS";
}

void ChestTimelineController::OnEnabled() {
  if (engine::TimelinePlayer* director = m_PlayableDirector.Get()) {
    // Registered under this, the key OnDisabled uses to remove it again.
    director->stopped.Add(this, [this](engine::TimelinePlayer& stopped) {
      if (&stopped == m_PlayableDirector.Get()) m_Done = true;
    });
  }
  engine::StartTask(*this, FindCameraBrain());
}

void ChestTimelineController::OnDisabled() {
  if (engine::TimelinePlayer* director = m_PlayableDirector.Get()) director->stopped.Remove(this);
}

// The main camera may not exist yet when the component is enabled, so this waits a frame at a time
// until it does.
engine::Task ChestTimelineController::FindCameraBrain() {
  while (GameUtils::GetMainCamera() == nullptr) co_await engine::NextFrame();
  if (engine::Camera* camera = GameUtils::GetMainCamera())
    m_MainCameraBrain = camera->GetObject().Get<engine::CameraBrain>();
}

void ChestTimelineController::Setup(ChestController& controller, ChestVisualsHandler* handler) {
  m_ChestController = &controller;
  m_ChestHandler = handler;
  m_Done = false;
}

engine::Task ChestTimelineController::Play(TimelineKey key) {
  // An earlier run leaves this true; without the reset the wait below would end at once.
  m_Done = false;
  engine::TimelinePlayer* director = m_PlayableDirector.Get();
  if (director == nullptr) co_return;
  if (key == TimelineKey::OPENING) director->SetAsset(m_Opening);
  director->SetTime(0.0);
  if (const engine::TimelineAsset* asset = director->Asset()) {
    for (const engine::TimelineTrack& track : asset->tracks) {
      // Bound on every Play, because the brain is null until FindCameraBrain has finished.
      if (track.kind == engine::TrackKind::Camera) director->Bind(track.name, m_MainCameraBrain.Get());
    }
  }
  director->Play();
  while (!m_Done && m_PlayableDirector.Get() != nullptr) co_await engine::NextFrame();
  // Reached as well when the director disappears during the wait, so the chest is not left waiting
  // for a stop event that cannot come.
  if (ChestController* chest = m_ChestController.Get()) chest->TimelineEnd(key);
}

void ChestTimelineController::OnNotify(const engine::TimelineMarker& marker) {
  const auto* chestMarker = dynamic_cast<const ChestTimelineMarker*>(&marker);
  // Markers of other kinds may share the timeline and are ignored.
  if (chestMarker == nullptr) return;
  using Event = ChestTimelineMarker::TimelineEvent;
  TreasureJournal(GetEngine(), std::string("marker ") + ChestTimelineMarker::EventName(chestMarker->Event()));
  ChestVisualsHandler* handler = m_ChestHandler.Get();
  ChestController* chest = m_ChestController.Get();
  switch (chestMarker->Event()) {
    case Event::DEACTIVATE_CHEST:
      if (handler != nullptr) handler->ShowChest(false);
      if (chest != nullptr) chest->ShowPots(false);
      return;
    case Event::SPAWN_ITEMS:
      if (chest != nullptr) chest->SpawnItems();
      return;
    case Event::OPENING_ANIMATION:
      if (handler != nullptr) handler->PlayAnimation("opening");
      GameUtils::PlaySound(SoundId::CHEST_OPEN);
      return;
    // These two are only journalled; the opening sound comes with OPENING_ANIMATION.
    case Event::SOUND_CHEST_IDLE:
    case Event::SOUND_CHEST_OPEN:
      return;
    case Event::SOUND_CHEST_ITEMS:
      GameUtils::PlaySound(SoundId::CHEST_ITEMS_FLYING);
      return;
  }
}

}  // namespace menus
