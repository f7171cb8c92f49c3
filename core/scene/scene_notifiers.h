// Components that relay engine notifications to designer events:
// `ParticleSystemStoppedNotifier` raises `m_Callback` when the particle
// system on its object has stopped. `GamepadSelectHandler` hears the
// interface's select and deselect notifications and, as it always has,
// raises neither of its events (nothing in the game listens to them).
#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"

class ParticleSystemStoppedNotifier : public engine::Component {
 public:
  engine::Signal m_Callback;

  void OnParticlesStopped() override;
};

class GamepadSelectHandler : public engine::Component {
 public:
  engine::Signal m_OnSelected;
  engine::Signal m_OnDeselected;

  void OnSelected() override {}
  void OnDeselected() override {}
};
