// Small components designers put on scene objects: `AvoidDestruction` keeps
// its (root) object alive across scene loads, `DeactivateOnStart` hides an
// object that stays visible in the editor for layout, `SceneArtReferencer`
// registers the scene art that popups hide while they cover the screen, and
// `TextComponentVersion` shows the application's version.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"

class AvoidDestruction : public engine::Component {
 public:
  void OnStart() override;
};

class DeactivateOnStart : public engine::Component {
 public:
  void OnStart() override;
};

// The last one enabled is the registered scene art; destroying any one of
// them clears the registration, whichever was registered.
class SceneArtReferencer : public engine::Component {
 public:
  static engine::Ref<engine::Object> s_SceneArt;

  // Shows or hides the registered scene art while the game is playing;
  // nothing when none is registered or it is gone.
  static void Show(bool show);

  void OnEnabled() override;
  void OnDestroyed() override;
};

// Sets the label on its object to "v" and the application's version.
class TextComponentVersion : public engine::Component {
 public:
  void OnStart() override;
};
