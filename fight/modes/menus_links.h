// What the screens of the modes against the environment reach of the menus
// above them, each through a slot the menus fill while they are loaded: the
// menus tutorial's step, and the section that opens the team selection.
// Filled by `TutorialMenusManager` (`menus/tutorials/`) and `MenusManager` (`menus/frame/`).
#pragma once

#include "core/slots/slot.h"

namespace engine {
class Engine;
}

namespace fight {

// The menus tutorial as the training grounds reach it.
class MenusTutorialSteps {
 public:
  virtual ~MenusTutorialSteps() = default;
  // 0 while no menus tutorial runs.
  virtual int StepCounter() const = 0;
  virtual void ProgressTutorial() = 0;
};

// The menu shell's sections as the raid entry screen opens them.
class ModeSections {
 public:
  // The menus' play mode of the raids.
  static constexpr int kRaidsPlayMode = 2;

  virtual ~ModeSections() = default;
  virtual void SetCharacterSelectionSection(int playMode) = 0;
};

Slot<MenusTutorialSteps>& MenusTutorialSlot(engine::Engine& engine);
Slot<ModeSections>& ModeSectionsSlot(engine::Engine& engine);

}  // namespace fight
