// `HeroCutscenes`: the menu shell's cutscenes on a hero's timeline, in the
// hero's scene beside the menus: a hero just unlocked (its popup closes on a
// press), a skin just unlocked (its popup closes on a press or Escape) and
// the shop's preview of a skin, whose popup takes the hero over once the
// timeline may be skipped. The menus hide meanwhile and come back through
// the hero views.
#pragma once

#include <functional>

#include "core/slots/slot.h"
#include "engine/core/task.h"
#include "ui/kit/services.h"

class HeroDef;
class HeroVariantDef;

namespace shell {
class GameSceneManager;
}  // namespace shell

namespace ui {
class PopupsManager;
}  // namespace ui

namespace menus {

class HeroTimelineLinks;
class HeroViews;
class MenusManager;

// What the cutscenes use besides their shell and its hero views.
struct HeroCutscenesServices {
  // The cutscenes' popups: the hero-unlocked, skin-unlocked and preview ones.
  ui::kit::Source<ui::PopupsManager> m_Popups;
  // The hero scene the cutscenes wait for.
  ui::kit::Source<shell::GameSceneManager> m_Scenes;
};

class HeroCutscenes {
 public:
  HeroCutscenes(MenusManager& shell, HeroViews& views, const HeroCutscenesServices& services)
      : m_Shell(shell), m_Views(views), m_Services(services) {}

  engine::Task PlayHeroUnlockedCutscene(const HeroDef& hero);
  engine::Task PrepareAndPlayShopPreviewCutscene(const HeroVariantDef& skin, bool unlock, bool fromShop,
                                                 std::function<void()> completion);

 private:
  // The cutscenes' start: the menus hide behind the loading screen while
  // `hero`'s scene loads, `background`'s picture behind it.
  engine::Task EnterHeroScene(const HeroDef& hero, const HeroVariantDef& background);
  // The prepared timeline plays, its model shows and the loading screen
  // goes; ends once the timeline may be skipped (or is gone).
  engine::Task PlayUntilSkippable(HeroTimelineLinks& prepared, const Slot<HeroTimelineLinks>& controller);

  MenusManager& m_Shell;
  HeroViews& m_Views;
  // The shell's, filled as it is created.
  const HeroCutscenesServices& m_Services;
};

}  // namespace menus
