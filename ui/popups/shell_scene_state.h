// The app shell's scenes, memory loading and quit as the popups and the
// persistent UI layer ask them: a component on the persistent root that
// answers from the root's scene manager and memory manager.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/popups/popup_slots.h"

namespace shell {
class PersistentManagers;
}

namespace ui {

class ShellSceneState : public engine::Component, public SceneStateSlot {
 public:
  engine::Ref<shell::PersistentManagers> m_Root;

  // UNDEFINED while the root or its scene manager is gone.
  PopupScene CurrentScene() const override;
  // True while the root or its scene manager is gone: nothing is loading.
  bool IsCurrentSceneFullyLoaded() const override;
  bool IsMemoryLoading() const override;
  void QuitApplication() override;
  void LoadMenusScene() override;
};

}  // namespace ui
