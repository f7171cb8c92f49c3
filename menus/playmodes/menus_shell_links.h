// `MenusShellLinks`: what the menus' play modes, home and progression road
// ask of the menus shell (its header bar, home screen and tutorial, the
// refusal banner, the back action, the sections it shows, the home's 3D
// arena, the header's avatar count). The shell fills
// the engine's slot while it lives, so these rooms reach it without naming
// its class; an empty slot is "no menus".
#pragma once

#include <string>

#include "core/slots/slot.h"
#include "engine/core/task.h"
#include "menus/playmodes/play_mode.h"

namespace engine {
class Engine;
}  // namespace engine

class TutorialMenusManager;

namespace menus {

class HomeHandler;
class MainMenuHeaderManager;

class MenusShellLinks {
 public:
  // The banner's time for a refused action, in seconds.
  static constexpr float kMessageSeconds = 2.5f;

  virtual ~MenusShellLinks() = default;

  // The header bar, the home screen and the menus tutorial; null while none.
  virtual MainMenuHeaderManager* HeaderBar() const = 0;
  virtual HomeHandler* HomeScreen() const = 0;
  virtual TutorialMenusManager* MenusTutorial() const = 0;
  // Whether the menus' own tutorial runs, and one step of it further.
  virtual bool IsTutorialRunning() const = 0;
  virtual void ProgressTutorial() = 0;

  // The refusal banner with the text of `textId`, or with `text` itself.
  virtual void ShowRefusal(const std::string& textId, float seconds = kMessageSeconds) = 0;
  virtual void ShowRefusalText(const std::string& text, float seconds = kMessageSeconds) = 0;
  // The menus' back action.
  virtual void OnGoBack() = 0;
  // ---- the sections it shows ----
  virtual void SetCharacterSelectionSection(PlayMode mode) = 0;
  virtual engine::Task SetRaidEntrySection() = 0;
  virtual void OpenTrainingGrounds() = 0;
  virtual engine::Task SetEventsSection() = 0;
  virtual void SetGuildSection() = 0;
  virtual void SetProgressionSection() = 0;
  virtual void SetBattlepassSection() = 0;
  virtual void SetChestSection() = 0;
  // The home's arena in 3D behind the menus, or not.
  virtual void Show3DArena(bool shown) = 0;
  // Re-fills the header's profile overview from the current player data.
  virtual void UpdateNumberAvatarsToClaim() = 0;

 protected:
  MenusShellLinks() = default;
  MenusShellLinks(const MenusShellLinks&) = default;
  MenusShellLinks& operator=(const MenusShellLinks&) = default;
};

Slot<MenusShellLinks>& MenusShellSlot(engine::Engine& engine);

// The menus shell of the current engine, or null.
MenusShellLinks* CurrentMenusShell();

}  // namespace menus
