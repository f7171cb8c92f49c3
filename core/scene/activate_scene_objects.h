// `ActivateSceneObjects`: switches a list of scene objects on or off: at
// every enabling (following `m_ActivateOnStart`), on a particle collision,
// after a delay, or on demand. An activation that blocks freezes the list
// for the life of the component.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"

class ActivateSceneObjects : public engine::Component {
 public:
  bool m_ActivateOnStart = false;
  bool m_ActivateOnParticleCollision = false;
  // No list at all is "not set": nothing is switched.
  std::optional<std::vector<engine::Ref<engine::Object>>> m_Objects;
  bool m_Activated = false;
  std::int32_t m_Id = 0;
  bool m_Blocked = false;
  std::function<void(std::int32_t)> m_OnActivated;

  void ActivateObjects(bool activate, bool block);
  // Waits `seconds` of game time, then activates and blocks. The caller
  // starts the task (on this component, so that it ends with it).
  engine::Task ActivateObjectsWithDelay(float seconds);
  bool IsActivated() const { return m_Activated; }
  void SetActivationCallback(std::int32_t id, std::function<void(std::int32_t)> callback);
  // A particle of some system hit this object.
  void OnParticleCollision(engine::Object& other);

  void OnEnabled() override;
};
