// `MenusNavigation`: the menus manager as core reaches it, with the pieces of
// the menus scene that the account screens drive: the main canvas, the home
// screen's progression button, the header bar and the profile section.
#pragma once

#include "core/slots/menus_screens.h"

class SkillInstance;

namespace engine {
class Object;
}

class MenusNavigation {
 public:
  virtual ~MenusNavigation() = default;

  static constexpr int kBattlePassSection = 6;
  static constexpr int kProfileSection = 7;

  virtual int GetCurrentSection() const = 0;
  // Frees the battle pass's assets and destroys its on-demand section.
  virtual void LeaveBattlePassSection() = 0;
  virtual void SetRuneStore() = 0;
  virtual void SetECStore() = 0;
  // The home screen's current arena (`HomeHandler::m_IndexOfLastArena`, the
  // index into the progression arenas reached by the season's trophies).
  virtual int GetLastArena() const = 0;

  // Loads the on-demand profile section, makes it current and sets it up.
  virtual void SetProfileSection() = 0;
  // The menus' back action; in the profile section it leaves only when the
  // profile's CloseProfile agrees.
  virtual void OnGoBack() = 0;
  // Releases the loaded instance of an on-demand section and forgets it.
  virtual void DestroyOnDemandSection(int section) = 0;
  // Re-fills the header's profile overview from the current player data.
  virtual void UpdateNumberAvatarsToClaim() = 0;
  // Refreshes the header's currency counters from the current player data.
  virtual void UpdateCurrencies() = 0;
  // Whether the menus' own tutorial runs.
  virtual bool IsTutorialRunning() const = 0;
  // Opens the skill book of the hero of an owned skill card.
  virtual void GoToSkill(const SkillInstance& skill) = 0;

  // `m_Canvas`: the menus' main canvas object; null while none.
  virtual engine::Object* Canvas() const = 0;
  // The home screen's `m_ProgressionButton` (it carries the button's
  // visuals); null while none.
  virtual engine::Object* ProgressionButton() const = 0;
  // `m_HeaderManager`: the main header bar; null while none.
  virtual MainMenuHeader* HeaderManager() const = 0;
  // `m_ProfileManager`: the loaded profile section's screen; null while the
  // section is not loaded.
  virtual ProfileSection* ProfileManager() const = 0;
};
