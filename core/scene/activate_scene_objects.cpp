/*
 * Every trigger ends in ActivateObjects, which switches the listed objects and guards the blocked
 * state. Enabling leaves the list open to later calls, while a collision or an elapsed delay
 * blocks it.
 */
#include "core/scene/activate_scene_objects.h"

#include <utility>

#include "engine/core/object.h"

void ActivateSceneObjects::ActivateObjects(bool activate, bool block) {
  // Once blocked, a call changes nothing and skips the callback as well; a delayed activation
  // meets this check only after its wait.
  if (!m_Objects.has_value() || m_Blocked) return;
  m_Activated = activate;
  m_Blocked = block;
  for (const engine::Ref<engine::Object>& ref : *m_Objects) {
    if (engine::Object* object = ref.Get()) object->SetActive(activate);
  }
  // Runs after the whole list is switched, and only for activation.
  if (activate && m_OnActivated) m_OnActivated(m_Id);
}

engine::Task ActivateSceneObjects::ActivateObjectsWithDelay(float seconds) {
  co_await engine::Seconds(seconds);
  ActivateObjects(true, true);
}

void ActivateSceneObjects::SetActivationCallback(std::int32_t id, std::function<void(std::int32_t)> callback) {
  m_Id = id;
  m_OnActivated = std::move(callback);
}

void ActivateSceneObjects::OnParticleCollision(engine::Object& /*other*/) {
  if (m_ActivateOnParticleCollision) ActivateObjects(true, true);
}

void ActivateSceneObjects::OnEnabled() { ActivateObjects(m_ActivateOnStart, false); }
