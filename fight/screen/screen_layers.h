// `ScreenLayers`: the fight screen's layers and panels. It shows and hides
// the whole interface, the in-game widgets, the hands and the main
// gameplay canvas, fades the dimming background in, puts the hands behind
// it, and opens the combat log, the tab summary, a hero's perks and the
// settings popup.
#pragma once

#include "engine/core/task.h"
#include "fight/screen/screen_part.h"

namespace Raid {
class Character;
}

namespace engine {
class Object;
}

namespace fight {

class ScreenLayers : public ScreenPart {
 public:
  using ScreenPart::ScreenPart;

  // ---- layers ----
  void ShowUI(bool show);
  bool IsUIActive() const;
  void HideInGameUI(bool hide);
  void HideHandUI(bool hide);
  void HideMainGameplayCanvas(bool hide);
  void ShowBackground(bool show);
  bool IsBackgroundFading() const { return m_BackgroundFade.IsRunning(); }
  void HideHandsBehindBackground(bool behind);
  void SetButtonsInteractable(bool interactable);

  // ---- panels ----
  void ShowCombatLog(bool show);
  void ToggleCombatLog();
  void ShowCombatLogCard(bool show);
  void AddRoundToLog(int round);
  engine::Object* GetSkillsLogContainer() const;
  void ShowTabSummary(bool show);
  void ToggleTabSummary();
  // The summary's set-up, at once or once the fight's assets are loaded.
  void SetupTab();
  void ShowPanelRaidAllPerks(const Raid::Character& character);
  void ShowSettings();
  bool IsSettingsPopupShown() const;

 private:
  engine::Task FadeInBackground();
  engine::Task SetupTabWhenLoaded();

  engine::TaskHandle m_BackgroundFade;
};

}  // namespace fight
