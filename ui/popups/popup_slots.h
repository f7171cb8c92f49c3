// The screens of later layers that the popups and the persistent UI layer
// call: each is a small interface held in a core `Slot`, filled at start-up
// by the layer that owns the screen and empty until it exists. An empty
// slot answers "no such screen" (its branch of a decision does not match).
#pragma once

#include <cstdint>
#include <string>

#include "core/slots/slot.h"
#include "ui/popups/popup_kind.h"

class HeroDef;

namespace engine {
class Object;
}  // namespace engine

namespace ui {

// The menus header shown inside some popups.
class PopupHeader {
 public:
  virtual ~PopupHeader() = default;
  // Shows the label upper-cased unless empty; the sub-label upper-cased or
  // cleared when empty; then refreshes from the player data.
  virtual void Setup(const std::string& label, const std::string& subLabel) = 0;
  virtual void Refresh() = 0;
};

class LoginControllerSlot {
 public:
  virtual ~LoginControllerSlot() = default;
  virtual void OnBack() = 0;
  virtual void OnEnter() = 0;
};

class AccountPopupSlot {
 public:
  virtual ~AccountPopupSlot() = default;
  virtual void OnEnter() = 0;
  virtual void OnEscape() = 0;
  virtual void SetPanelRegister() = 0;
};

class InputAskerSlot {
 public:
  virtual ~InputAskerSlot() = default;
  virtual void ClickConfirm() = 0;
};

// The fight as the back key sees it: no fight while no game manager exists.
class FightUiSlot {
 public:
  virtual ~FightUiSlot() = default;
  virtual bool IsSummaryTabShown() const = 0;
  virtual void HideSummaryTab() = 0;
  virtual bool IsDraggingSkill() const = 0;
};

class TreasureRoomSlot {
 public:
  virtual ~TreasureRoomSlot() = default;
  virtual void BackToMenu() = 0;
  virtual bool IsBackBlocked() const = 0;
  bool m_Forced = false;
};

class MenusUiSlot {
 public:
  virtual ~MenusUiSlot() = default;
  virtual bool IsHomeSection() const = 0;
  virtual void GoBack() = 0;
  virtual bool IsOptionsPanelOpen() const = 0;
  virtual void ToggleOptionsPanel() = 0;
  virtual void CloseOptionsPanel() = 0;
  virtual bool IsTutorialRunning() const = 0;
  virtual void Refresh3DHero(bool first, bool second) = 0;
  virtual void RefreshHeader() = 0;
  virtual void AfterBattlepassShown() = 0;
  // The progression road is the section shown.
  virtual bool IsShowingProgression() const = 0;
  // The server configuration's season number.
  virtual void SetSeason(std::int32_t seasonNumber) = 0;
};

// The menus' hero details object set up as the skill book (not a popup
// kind of its own); null while the menus are not there.
class SkillbookSlot {
 public:
  virtual ~SkillbookSlot() = default;
  virtual engine::Object* ShowSkillbook(const std::string& heroId, const HeroDef* hero, bool flag) = 0;
};

// The settings popup's handler.
class SettingsBaseSlot {
 public:
  virtual ~SettingsBaseSlot() = default;
  virtual void ForceCompleteClose() = 0;
  virtual bool IsShown() const = 0;
  // The popup on its options tab.
  virtual void OptionsTab() = 0;
};

// The app shell's scene manager and quit, as the popups use them.
class SceneStateSlot {
 public:
  virtual ~SceneStateSlot() = default;
  virtual PopupScene CurrentScene() const = 0;
  virtual bool IsCurrentSceneFullyLoaded() const = 0;
  virtual bool IsMemoryLoading() const = 0;
  virtual void QuitApplication() = 0;
  // Loads the menus (first flag, treasure-room return mode NORMAL).
  virtual void LoadMenusScene() = 0;
};

// The loading screen as the persistent UI layer drives it.
class PersistentUiLoadingScreen {
 public:
  virtual ~PersistentUiLoadingScreen() = default;
  virtual void TurnOnScreen(bool startUp) = 0;
  virtual void TurnOffScreen() = 0;
  virtual void SetLoadingText(const std::string& text, bool flag) = 0;
};

// The invalid-action banner.
class InvalidActionBannerSlot {
 public:
  virtual ~InvalidActionBannerSlot() = default;
  virtual void ShowMessage(const std::string& text, float seconds) = 0;
  // Hides the banner before its time is up.
  virtual void StopShowing() = 0;
};

}  // namespace ui
