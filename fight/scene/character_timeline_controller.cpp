/*
 * Plays a camera timeline on the view's director as a task, with the main camera's brain bound to
 * its camera track. Enabling subscribes to the director's stop, points the cameras at the
 * character and starts the search for the brain. StartTimeline relies on what that left behind:
 * the stop sets the flag its loop watches, and the brain is bound only if it was already found.
 */
#include "fight/scene/character_timeline_controller.h"

#include "core/utils/manager_access.h"
#include "engine/anim/timeline_player.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "fight/scene/scene_speed.h"

namespace fight {

void CharacterTimelineController::SetCharacterRoot(engine::Object* root) {
  m_CharacterRoot = root;
  for (const engine::Ref<engine::VirtualCamera>& camera : m_FollowCameras) {
    if (engine::VirtualCamera* c = camera.Get()) c->follow = root;
  }
  for (const engine::Ref<engine::VirtualCamera>& camera : m_AimCameras) {
    if (engine::VirtualCamera* c = camera.Get()) c->lookAt = root;
  }
}

void CharacterTimelineController::OnEnabled() {
  if (engine::TimelinePlayer* director = m_Director.Get()) {
    director->stopped.Add(this, [this](engine::TimelinePlayer& stopped) {
      if (&stopped == m_Director.Get()) m_DirectorStopped = true;
    });
  }
  SetCharacterRoot(m_CharacterRoot.Get());
  if (engine::Object* holder = m_CameraHolder.Get()) holder->SetActive(false);
  engine::StartTask(*this, FindCameraBrain());
}

void CharacterTimelineController::OnDisabled() {
  if (engine::TimelinePlayer* director = m_Director.Get()) director->stopped.Remove(this);
}

engine::Task CharacterTimelineController::FindCameraBrain() {
  co_await engine::Until([] { return GameUtils::GetMainCamera() != nullptr; });
  if (engine::Camera* camera = GameUtils::GetMainCamera())
    m_MainCameraBrain = camera->GetObject().Get<engine::CameraBrain>();
}

double CharacterTimelineController::GetTimelineLength(CharacterTimelineType kind) const {
  const auto found = m_TimelinesDictionary.find(kind);
  return found != m_TimelinesDictionary.end() && found->second != nullptr ? found->second->duration : 0.0;
}

engine::Task CharacterTimelineController::StartTimeline(CharacterTimelineType kind, float animationLength) {
  if (engine::Object* holder = m_CameraHolder.Get()) holder->SetActive(true);
  const auto found = m_TimelinesDictionary.find(kind);
  engine::TimelinePlayer* director = m_Director.Get();
  // With no timeline for the kind, or no director, the holder goes straight off again and the task
  // still takes one frame. Otherwise a 2.0 s timeline for a 0.8 s animation gets the factor 2.5; a
  // zero animation length gives 1.0 instead of a division by zero.
  if (found != m_TimelinesDictionary.end() && found->second != nullptr && director != nullptr) {
    director->SetAsset(found->second);
    if (engine::CameraBrain* brain = m_MainCameraBrain.Get()) director->BindKind(engine::TrackKind::Camera, brain);
    // The timeline lasts as long as the skill's animation.
    speedFactor_ = animationLength != 0.0f ? found->second->duration / static_cast<double>(animationLength) : 1.0;
    director->Play();
    // Cleared after Play, so a stop reported earlier does not end the loop before its first frame.
    m_DirectorStopped = false;
    // The director is looked up anew after each wait, because it may be destroyed between frames.
    while (!m_DirectorStopped && m_Director.Get() != nullptr) {
      // Set every frame so a change of play speed takes hold mid-timeline: factor 2.5 at scene
      // speed 2 runs the director at 5.
      m_Director.Get()->SetSpeed(speedFactor_ * static_cast<double>(fight::SceneSpeed(GetEngine())));
      co_await engine::NextFrame();
    }
  }
  if (engine::Object* holder = m_CameraHolder.Get()) holder->SetActive(false);
  co_await engine::NextFrame();
}

}  // namespace fight
